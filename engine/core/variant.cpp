/*
 * Implements the conversions, text form, equality and hashing of the engine's value type. Most
 * functions switch on type(), which is the index of the alternative held in value_, so the Type
 * enumerators and the alternatives must stay in the same order. A conversion that does not fit the
 * held type gives an empty value instead of failing. Text and hashes of containers are built by
 * recursing into their elements. Strict equality and hash() must change together, because equal
 * values have to hash alike.
 */
#include "engine/core/variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/object.h"

namespace vn {

namespace {

// The seed is shifted and the value is not, so the order of mixing matters: lists with the same
// elements in another order normally hash differently.
size_t mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

size_t hash_real(double value) {
    if (value == 0.0) value = 0.0;  // -0.0 equals 0.0
    return std::hash<double>{}(value);
}

// Shortest text that reads back to the same real, always with a decimal point or exponent,
// so that 3.0 shows as a real and not as the integer 3.
std::string real_text(double value) {
    // These two return early because the suffix step below would turn them into "nan.0" and
    // "inf.0".
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // 3.0 is written as "3" and becomes "3.0", while 1e20 is written as "1e+20" and stays as it
    // is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Components of vectors print without a forced decimal point: (100, 250).
std::string component_text(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// A null pointer gives nil, not an Object value. An Object value that reads as null therefore had
// an object once.
Variant::Variant(Object* object) {
    if (object) value_ = ObjectRef(object);
}

bool Variant::to_bool() const {
    switch (type()) {
        case Type::Nil: return false;
        case Type::Bool: return as_bool();
        case Type::Int: return as_int() != 0;
        case Type::Real: return as_real() != 0.0;
        // Only the length counts, so the texts "0" and "false" are both true.
        case Type::String: return !as_string().empty();
        case Type::Vec2: return as_vec2() != Vec2();
        // Only fully transparent black is false; opaque black is true.
        case Type::Color: return as_color() != Color(0, 0, 0, 0);
        case Type::Array: return !as_array().empty();
        case Type::Dictionary: return !as_dictionary().empty();
        case Type::Object: return to_object() != nullptr;
    }
    return false;
}

int64_t Variant::to_int() const {
    switch (type()) {
        case Type::Bool: return as_bool() ? 1 : 0;
        case Type::Int: return as_int();
        case Type::Real: {
            const double value = as_real();
            if (std::isnan(value)) return 0;
            // Casting a real outside the int64 range is undefined, so values are clamped first.
            // The bound lies a little below 2^63 (about 9.223e18), so reals between the two clamp
            // as well.
            if (value >= 9.2e18) return INT64_MAX;
            if (value <= -9.2e18) return INT64_MIN;
            return static_cast<int64_t>(value);
        }
        case Type::String: {
            int64_t value = 0;
            const std::string& text = as_string();
            // Reads the leading integer and ignores the rest: "12px" gives 12 and "3.9" gives 3.
            // Text that does not start with a number, has a leading space or overflows leaves the
            // 0.
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        }
        default: return 0;
    }
}

double Variant::to_real() const {
    switch (type()) {
        case Type::Bool: return as_bool() ? 1.0 : 0.0;
        case Type::Int: return static_cast<double>(as_int());
        case Type::Real: return as_real();
        case Type::String: {
            double value = 0.0;
            const std::string& text = as_string();
            // Understands fractions and exponents, so "1e3" gives 1000 here but 1 from to_int.
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        }
        default: return 0.0;
    }
}

std::string Variant::to_string() const {
    switch (type()) {
        case Type::Nil: return "null";
        case Type::Bool: return as_bool() ? "true" : "false";
        case Type::Int: return std::to_string(as_int());
        case Type::Real: return real_text(as_real());
        case Type::String: return as_string();
        case Type::Vec2:
            return "(" + component_text(as_vec2().x) + ", " + component_text(as_vec2().y) + ")";
        case Type::Color: return as_color().to_hex_rgba();
        case Type::Array: {
            std::string text = "[";
            bool first = true;
            for (const Variant& value : as_array()) {
                if (!first) text += ", ";
                // Nested texts get no quotes, so a list of the text "1" and the integer 1 prints
                // as [1, 1].
                text += value.to_string();
                first = false;
            }
            return text + "]";
        }
        case Type::Dictionary: {
            std::string text = "{";
            bool first = true;
            for (const auto& [key, value] : as_dictionary()) {
                if (!first) text += ", ";
                text += key.to_string() + ":" + value.to_string();
                first = false;
            }
            return text + "}";
        }
        case Type::Object: {
            const Object* object = to_object();
            if (!object) return "[freed object]";
            return "[" + object->get_class() + ":" + std::to_string(object->get_instance_id()) + "]";
        }
    }
    return {};
}

Vec2 Variant::to_vec2() const { return is_vec2() ? as_vec2() : Vec2(); }
Color Variant::to_color() const {
    if (is_color()) return as_color();
    // Text is read as a hex color; if it cannot be parsed, the default color is used.
    if (is_string()) return Color::from_hex(as_string()).value_or(Color());
    return Color();
}
Array Variant::to_array() const { return is_array() ? as_array() : Array(); }
Dictionary Variant::to_dictionary() const { return is_dictionary() ? as_dictionary() : Dictionary(); }

Object* Variant::to_object() const {
    const auto* ref = std::get_if<ObjectRef>(&value_);
    return ref ? ref->get() : nullptr;
}

// Unlike to_object, this still gives the id once the object has been freed.
ObjectId Variant::object_id() const {
    const auto* ref = std::get_if<ObjectRef>(&value_);
    return ref ? ref->id() : 0;
}

const char* Variant::type_name(Type type) {
    switch (type) {
        case Type::Nil: return "null";
        case Type::Bool: return "bool";
        case Type::Int: return "int";
        case Type::Real: return "real";
        case Type::String: return "text";
        case Type::Vec2: return "Vec2";
        case Type::Color: return "Color";
        case Type::Array: return "Array";
        case Type::Dictionary: return "Dictionary";
        case Type::Object: return "Object";
    }
    return "?";
}

// The variant compares the alternative's index before its value, which keeps 1 and 1.0 apart. A
// NaN is not equal even to itself.
bool Variant::operator==(const Variant& other) const { return value_ == other.value_; }

// Only an int paired with a real is compared as reals, so 1 matches 1.0. Large ints round on the
// way: 9007199254740993 matches 9007199254740992.0. Two ints are still compared exactly. Values
// equal only in this sense hash differently, so this cannot serve as the key equality of a table
// that uses hash().
bool Variant::equals_loosely(const Variant& other) const {
    if (is_number() && other.is_number() && type() != other.type()) {
        return to_real() == other.to_real();
    }
    return *this == other;
}

size_t Variant::hash() const {
    // Starting from the type makes 1, 1.0 and true hash apart, in line with strict equality.
    size_t seed = static_cast<size_t>(type());
    switch (type()) {
        case Type::Nil: return seed;
        case Type::Bool: return mix(seed, as_bool());
        case Type::Int: return mix(seed, std::hash<int64_t>{}(as_int()));
        case Type::Real: return mix(seed, hash_real(as_real()));
        case Type::String: return mix(seed, std::hash<std::string>{}(as_string()));
        case Type::Vec2: return mix(mix(seed, hash_real(as_vec2().x)), hash_real(as_vec2().y));
        case Type::Color: return mix(seed, as_color().to_rgba8());
        case Type::Array:
            for (const Variant& value : as_array()) seed = mix(seed, value.hash());
            return seed;
        case Type::Dictionary: {
            // Order-independent, as equality is.
            size_t sum = 0;
            // Each key is mixed with its own value before the sum, so swapping the values of two
            // keys normally changes the hash although the order of entries does not.
            for (const auto& [key, value] : as_dictionary()) sum += mix(key.hash(), value.hash());
            return mix(seed, sum);
        }
        // Hashes the id, as ObjectRef equality compares ids, so the hash stays the same after the
        // object is freed.
        case Type::Object: return mix(seed, std::hash<ObjectId>{}(object_id()));
    }
    return seed;
}

// Only containers are duplicated; a copied object value still refers to the same object.
Variant Variant::duplicate(bool deep) const {
    if (is_array()) return as_array().duplicate(deep);
    if (is_dictionary()) return as_dictionary().duplicate(deep);
    return *this;
}

}  // namespace vn
