#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/core/dictionary.h"
#include "engine/core/vec2.h"

namespace vn {

class Object;
using ObjectId = uint64_t;

// A reference to an object held in a Variant. A reference-counted object is kept alive by
// it; any other object is referred to by id and reads as null once it has been freed.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(Object* object);
    ObjectRef(const ObjectRef& other);
    ObjectRef(ObjectRef&& other) noexcept;
    ObjectRef& operator=(ObjectRef other) noexcept;
    ~ObjectRef();

    Object* get() const;  // null when the object has been freed
    ObjectId id() const { return id_; }
    bool operator==(const ObjectRef& other) const { return id_ == other.id_; }

private:
    Object* object_ = nullptr;
    ObjectId id_ = 0;
    bool counted_ = false;
};

// The value type of all data: nil, bool, int64, real, text, Vec2, Color, Array, Dictionary
// or an object reference.
class Variant {
public:
    enum class Type : uint8_t { Nil, Bool, Int, Real, String, Vec2, Color, Array, Dictionary, Object };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool value) : value_(value) {}
    Variant(int value) : value_(int64_t{value}) {}
    Variant(unsigned value) : value_(int64_t{value}) {}
    Variant(long value) : value_(int64_t{value}) {}
    Variant(long long value) : value_(int64_t{value}) {}
    Variant(unsigned long value) : value_(static_cast<int64_t>(value)) {}
    Variant(double value) : value_(value) {}
    Variant(float value) : value_(double{value}) {}
    Variant(const char* value) : value_(std::string(value)) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(std::string_view value) : value_(std::string(value)) {}
    Variant(Vec2 value) : value_(value) {}
    Variant(Color value) : value_(value) {}
    Variant(Array value) : value_(std::move(value)) {}
    Variant(Dictionary value) : value_(std::move(value)) {}
    Variant(Object* object);

    Type type() const { return static_cast<Type>(value_.index()); }
    bool is_nil() const { return type() == Type::Nil; }
    bool is_bool() const { return type() == Type::Bool; }
    bool is_int() const { return type() == Type::Int; }
    bool is_real() const { return type() == Type::Real; }
    bool is_number() const { return is_int() || is_real(); }
    bool is_string() const { return type() == Type::String; }
    bool is_vec2() const { return type() == Type::Vec2; }
    bool is_color() const { return type() == Type::Color; }
    bool is_array() const { return type() == Type::Array; }
    bool is_dictionary() const { return type() == Type::Dictionary; }
    bool is_object() const { return type() == Type::Object; }

    // Typed access; the value must hold that type.
    bool as_bool() const { return std::get<bool>(value_); }
    int64_t as_int() const { return std::get<int64_t>(value_); }
    double as_real() const { return std::get<double>(value_); }
    const std::string& as_string() const { return std::get<std::string>(value_); }
    Vec2 as_vec2() const { return std::get<Vec2>(value_); }
    Color as_color() const { return std::get<Color>(value_); }
    const Array& as_array() const { return std::get<Array>(value_); }
    const Dictionary& as_dictionary() const { return std::get<Dictionary>(value_); }

    // Conversions that never fail: numbers convert between int and real (reals truncate),
    // bools to 0/1, anything else gives the type's empty value.
    bool to_bool() const;  // truthiness: nil, false, 0, "", empty containers and freed objects are false
    int64_t to_int() const;
    double to_real() const;
    std::string to_string() const;  // the readable text form used in printed lines
    Vec2 to_vec2() const;
    Color to_color() const;
    Array to_array() const;  // the shared handle itself; a new empty list for other types
    Dictionary to_dictionary() const;
    Object* to_object() const;  // null when not an object or when it has been freed
    template <class T>
    T* to_object() const;
    ObjectId object_id() const;

    static const char* type_name(Type type);
    const char* type_name() const { return type_name(type()); }

    // Strict equality: values of different types are different (1 is not 1.0 nor "1").
    bool operator==(const Variant& other) const;
    // Numeric equality across int and real, strict for everything else.
    bool equals_loosely(const Variant& other) const;
    size_t hash() const;

    Variant duplicate(bool deep) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, Color, Array, Dictionary,
                 ObjectRef>
        value_;
};

struct VariantHash {
    size_t operator()(const Variant& value) const { return value.hash(); }
};

}  // namespace vn

template <>
struct std::hash<vn::Variant> {
    size_t operator()(const vn::Variant& value) const { return value.hash(); }
};

// Object must be complete where this is instantiated.
template <class T>
T* vn::Variant::to_object() const {
    return dynamic_cast<T*>(to_object());
}
