#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/variant.h"

namespace vn {

class Object;
template <class T>
class ClassBuilder;

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// A method callable by name. Missing trailing arguments take the defaults.
struct MethodBind {
    std::string name;
    size_t arg_count = 0;
    std::vector<Variant> defaults;  // for the last parameters
    // Called with exactly arg_count arguments.
    std::function<Variant(Object&, std::span<const Variant>)> invoke;
};

struct PropertyBind {
    std::string name;
    std::function<Variant(const Object&)> get;
    std::function<void(Object&, const Variant&)> set;  // empty for read-only properties
};

struct SignalInfo {
    std::string name;
    std::vector<std::string> args;
};

// One class of the registry: its name, its parent and what it declares itself.
// Lookups include what the parents declare.
class ClassInfo {
public:
    template <class T>
    static const ClassInfo& create(std::string name, const ClassInfo* parent,
                                   void (*bind)(ClassBuilder<T>&));

    const std::string& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    bool is_a(std::string_view class_name) const;
    bool can_instantiate() const { return factory_ != nullptr; }
    Object* instantiate() const;  // null for abstract classes

    const MethodBind* find_method(std::string_view name) const;
    const PropertyBind* find_property(std::string_view name) const;
    const SignalInfo* find_signal(std::string_view name) const;
    // Declared names, own first, then the parents'.
    std::vector<std::string> method_names() const;
    std::vector<std::string> property_names() const;
    std::vector<std::string> signal_names() const;

    void add_method(MethodBind method);
    void add_property(PropertyBind property);
    void add_signal(SignalInfo signal);

    ClassInfo(std::string name, const ClassInfo* parent, Object* (*factory)());

private:
    std::string name_;
    const ClassInfo* parent_;
    Object* (*factory_)();
    StringMap<MethodBind> methods_;
    StringMap<PropertyBind> properties_;
    StringMap<SignalInfo> signals_;
    std::vector<std::string> method_order_, property_order_, signal_order_;
};

// Every registered class by name. Classes register the first time their class_static()
// runs; engine/register_classes.h registers the engine's classes at start-up.
namespace ClassDB {
void add(const ClassInfo* info);
const ClassInfo* find(std::string_view name);
std::vector<std::string> class_names();
}  // namespace ClassDB

}  // namespace vn
