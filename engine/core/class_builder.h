#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/variant_traits.h"

namespace vn {

namespace detail {

template <class T, class C, class R, class... A, size_t... I>
Variant invoke_member(R (C::*fn)(A...), Object& self, std::span<const Variant> args,
                      std::index_sequence<I...>) {
    T& object = static_cast<T&>(self);
    if constexpr (std::is_void_v<R>) {
        (object.*fn)(from_variant<A>(args[I])...);
        return {};
    } else {
        return to_variant((object.*fn)(from_variant<A>(args[I])...));
    }
}

template <class T, class C, class R, class... A, size_t... I>
Variant invoke_member(R (C::*fn)(A...) const, Object& self, std::span<const Variant> args,
                      std::index_sequence<I...>) {
    const T& object = static_cast<const T&>(self);
    if constexpr (std::is_void_v<R>) {
        (object.*fn)(from_variant<A>(args[I])...);
        return {};
    } else {
        return to_variant((object.*fn)(from_variant<A>(args[I])...));
    }
}

}  // namespace detail

// Fills the registry entry of class T: the table in VN_CLASS_TABLE is written with it.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // A method callable by name; defaults fill the last parameters.
    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...), std::vector<Variant> defaults = {}) {
        static_assert(std::is_base_of_v<C, T>);
        add(std::move(name), sizeof...(A), std::move(defaults),
            [fn](Object& self, std::span<const Variant> args) {
                return detail::invoke_member<T>(fn, self, args, std::index_sequence_for<A...>{});
            });
        return *this;
    }
    template <class C, class R, class... A>
    ClassBuilder& method(std::string name, R (C::*fn)(A...) const,
                         std::vector<Variant> defaults = {}) {
        static_assert(std::is_base_of_v<C, T>);
        add(std::move(name), sizeof...(A), std::move(defaults),
            [fn](Object& self, std::span<const Variant> args) {
                return detail::invoke_member<T>(fn, self, args, std::index_sequence_for<A...>{});
            });
        return *this;
    }

    // A property with a getter and a setter (or only a getter).
    template <class G, class S>
    ClassBuilder& property(std::string name, G getter, S setter) {
        PropertyBind bind{std::move(name), getter_of(getter), {}};
        if constexpr (!std::is_null_pointer_v<S>) {
            bind.set = [setter](Object& self, const Variant& value) {
                detail::invoke_member<T>(setter, self, std::span<const Variant>(&value, 1),
                                         std::index_sequence<0>{});
            };
        }
        info_.add_property(std::move(bind));
        return *this;
    }
    // A property that is a plain data member.
    template <class C, class M>
    ClassBuilder& property(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.add_property(PropertyBind{
            std::move(name),
            [member](const Object& self) { return to_variant(static_cast<const T&>(self).*member); },
            [member](Object& self, const Variant& value) {
                static_cast<T&>(self).*member = from_variant<M>(value);
            }});
        return *this;
    }

    ClassBuilder& signal(std::string name, std::vector<std::string> args = {}) {
        info_.add_signal(SignalInfo{std::move(name), std::move(args)});
        return *this;
    }

private:
    template <class G>
    static std::function<Variant(const Object&)> getter_of(G getter) {
        return [getter](const Object& self) {
            return detail::invoke_member<T>(getter, const_cast<Object&>(self), {},
                                            std::index_sequence<>{});
        };
    }

    void add(std::string name, size_t arg_count, std::vector<Variant> defaults,
             std::function<Variant(Object&, std::span<const Variant>)> invoke) {
        info_.add_method(MethodBind{std::move(name), arg_count, std::move(defaults), std::move(invoke)});
    }

    ClassInfo& info_;
};

template <class T>
const ClassInfo& ClassInfo::create(std::string name, const ClassInfo* parent,
                                   void (*bind)(ClassBuilder<T>&)) {
    Object* (*factory)() = nullptr;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        factory = []() -> Object* { return new T(); };
    }
    auto* info = new ClassInfo(std::move(name), parent, factory);  // lives for the whole run
    ClassBuilder<T> builder(*info);
    bind(builder);
    ClassDB::add(info);
    return *info;
}

}  // namespace vn
