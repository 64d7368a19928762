#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/error.h"
#include "engine/core/variant.h"

namespace vn {

class ClassInfo;
template <class T>
class ClassBuilder;

// Flags of Object::connect.
enum ConnectFlags : uint32_t {
    CONNECT_DEFERRED = 1u << 0,  // the call is queued to the end of the frame
    CONNECT_ONESHOT = 1u << 1,   // the connection is removed before its first call
};

struct Connection {
    std::string signal;
    Callable callable;
    Array binds;  // appended to the signal's arguments
    uint32_t flags = 0;
};

// Declares the class-registry entry of an Object subclass. Put it first in the class body;
// define the table with VN_CLASS_TABLE in the .cpp.
#define VN_CLASS(Self, Parent)                                                      \
public:                                                                             \
    using Super = Parent;                                                           \
    static const ::vn::ClassInfo& class_static();                                   \
    const ::vn::ClassInfo& class_info() const override { return class_static(); } \
    static void bind_members(::vn::ClassBuilder<Self>& c);                          \
                                                                                    \
private:

// Defines the class-registry entry: the body that follows lists the class's methods,
// properties and signals, e.g. VN_CLASS_TABLE(Timer) { c.method("start", &Timer::start); }
#define VN_CLASS_TABLE(Self)                                                                   \
    const ::vn::ClassInfo& Self::class_static() {                                              \
        static const ::vn::ClassInfo& info =                                                   \
            ::vn::ClassInfo::create<Self>(#Self, &Self::Super::class_static(), &Self::bind_members); \
        return info;                                                                           \
    }                                                                                          \
    void Self::bind_members([[maybe_unused]] ::vn::ClassBuilder<Self>& c)

// The root of every engine and game class: an id, a class with named methods, properties
// and signals, and the connections of its signals.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static const ClassInfo& class_static();
    virtual const ClassInfo& class_info() const { return class_static(); }

    ObjectId get_instance_id() const { return id_; }
    const std::string& get_class() const;
    bool is_class(std::string_view name) const;  // this class or one of its parents
    bool is_ref_counted() const { return ref_counted_; }

    // Calls by name, with the arguments converted to the method's parameter types. A missing
    // method or a wrong number of arguments prints a line and gives nil.
    bool has_method(std::string_view method) const;
    Variant call(std::string_view method, std::span<const Variant> args);
    template <class... Args>
    Variant call(std::string_view method, Args&&... args) {
        const Variant values[] = {Variant(std::forward<Args>(args))..., Variant()};
        return call(method, std::span<const Variant>(values, sizeof...(Args)));
    }
    // Queues the call to the end of the frame; it is skipped if this object is freed first.
    void call_deferred(std::string_view method, std::vector<Variant> args = {});

    // Properties by name. get gives nil and set false for a name the class does not have.
    bool has_property(std::string_view name) const;
    Variant get(std::string_view name) const;
    bool set(std::string_view name, const Variant& value);

    // Signals.
    bool has_signal(std::string_view signal) const;
    Error connect(std::string_view signal, Callable callable, Array binds = {}, uint32_t flags = 0);
    void disconnect(std::string_view signal, const Callable& callable);
    bool is_connected(std::string_view signal, const Callable& callable) const;
    std::vector<Connection> get_signal_connection_list(std::string_view signal) const;
    void emit_signal(std::string_view signal, std::span<const Variant> args);
    template <class... Args>
    void emit_signal(std::string_view signal, Args&&... args) {
        const Variant values[] = {Variant(std::forward<Args>(args))..., Variant()};
        emit_signal(signal, std::span<const Variant>(values, sizeof...(Args)));
    }

    static void bind_members(ClassBuilder<Object>& c);

protected:
    // Set by RefCounted: Variants and Refs then keep the object alive.
    void mark_ref_counted() { ref_counted_ = true; }

private:
    struct Signals;
    ObjectId id_;
    bool ref_counted_ = false;
    std::unique_ptr<Signals> signals_;
};

// The registry of live objects, by id. Ids are never reused, so a stale id stays stale.
namespace ObjectDB {
Object* get(ObjectId id);
inline bool is_alive(ObjectId id) { return id != 0 && get(id) != nullptr; }
size_t live_count();
}  // namespace ObjectDB

}  // namespace vn

#include "engine/core/class_info.h"
