/*
 * Converts between C++ types and Variant, chosen at compile time: from_variant and to_variant
 * strip const and references from the type and pass the value to the matching VariantTraits
 * specialization. The primary template has no body, so a type that matches none of them fails to
 * compile. Families of types (integers, enums, floating point, Object pointers) are selected by
 * enable_if conditions, which must not overlap, or the choice becomes ambiguous.
 */
#pragma once

#include <string>
#include <vector>
#include <type_traits>

#include "engine/core/ref_counted.h"
#include "engine/core/variant.h"

namespace vn {

// How a C++ type crosses a call by name: from(Variant) for parameters, to(T) for results.
// Conversions are lenient (see Variant::to_*), so a call with a near type still works.
template <class T, class = void>
struct VariantTraits;

template <>
struct VariantTraits<Variant> {
    // Hands back the caller's own Variant, so the reference is good only as long as the argument
    // lives.
    static const Variant& from(const Variant& v) { return v; }
    static Variant to(Variant v) { return v; }
};
template <>
struct VariantTraits<bool> {
    static bool from(const Variant& v) { return v.to_bool(); }
    static Variant to(bool v) { return v; }
};
template <class T>
struct VariantTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // The cast has no range check: 300 read as a uint8_t becomes 44.
    static T from(const Variant& v) { return static_cast<T>(v.to_int()); }
    static Variant to(T v) { return Variant(static_cast<int64_t>(v)); }
};
template <class T>
struct VariantTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    // The number is not compared with the enumerators, so a setter bound by name can receive a
    // value outside its enum.
    static T from(const Variant& v) { return static_cast<T>(v.to_int()); }
    static Variant to(T v) { return Variant(static_cast<int64_t>(v)); }
};
template <class T>
struct VariantTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T from(const Variant& v) { return static_cast<T>(v.to_real()); }
    static Variant to(T v) { return Variant(static_cast<double>(v)); }
};
template <>
struct VariantTraits<std::string> {
    static std::string from(const Variant& v) { return v.is_string() ? v.as_string() : v.to_string(); }
    static Variant to(std::string v) { return v; }
};
// A view into the argument itself, which outlives the call; non-text arguments give "".
template <>
struct VariantTraits<std::string_view> {
    static std::string_view from(const Variant& v) {
        return v.is_string() ? std::string_view(v.as_string()) : std::string_view();
    }
    static Variant to(std::string_view v) { return v; }
};
template <>
struct VariantTraits<Vec2> {
    static Vec2 from(const Variant& v) { return v.to_vec2(); }
    static Variant to(Vec2 v) { return v; }
};
template <>
struct VariantTraits<Color> {
    static Color from(const Variant& v) { return v.to_color(); }
    static Variant to(Color v) { return v; }
};
template <>
struct VariantTraits<Array> {
    static Array from(const Variant& v) { return v.to_array(); }
    static Variant to(Array v) { return v; }
};
template <>
struct VariantTraits<Dictionary> {
    static Dictionary from(const Variant& v) { return v.to_dictionary(); }
    static Variant to(Dictionary v) { return v; }
};
template <>
struct VariantTraits<std::vector<Variant>> {
    static std::vector<Variant> from(const Variant& v) { return v.to_array().values(); }
    static Variant to(std::vector<Variant> v) { return Array(std::move(v)); }
};
template <class T>
struct VariantTraits<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static T* from(const Variant& v) { return v.to_object<T>(); }
    static Variant to(T* v) { return Variant(static_cast<Object*>(v)); }
};
template <class T>
struct VariantTraits<Ref<T>> {
    static Ref<T> from(const Variant& v) { return Ref<T>::from_variant(v); }
    static Variant to(const Ref<T>& v) { return v; }
};

// decltype(auto) keeps the reference that the Variant specialization returns; plain auto would
// copy it.
template <class T>
decltype(auto) from_variant(const Variant& v) {
    return VariantTraits<std::remove_cvref_t<T>>::from(v);
}
// An lvalue deduces T as a reference, hence remove_cvref_t. Forwarding lets a temporary string or
// Array move into the by-value parameter of to. A string literal matches no specialization here,
// since its type is a char array.
template <class T>
Variant to_variant(T&& v) {
    return VariantTraits<std::remove_cvref_t<T>>::to(std::forward<T>(v));
}

}  // namespace vn
