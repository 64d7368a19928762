#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace vn {

// An object that is freed when the last Ref (or Variant) to it goes away.
class RefCounted : public Object {
    VN_CLASS(RefCounted, Object)

public:
    RefCounted() { mark_ref_counted(); }

    void reference() { count_.fetch_add(1, std::memory_order_relaxed); }
    // True when this was the last reference; the caller then deletes the object.
    bool unreference() { return count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    int reference_count() const { return count_.load(std::memory_order_relaxed); }

private:
    std::atomic<int> count_{0};
};

// A counted reference to a RefCounted object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* object) { reset(object); }
    Ref(const Ref& other) { reset(other.object_); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { reset(other.get()); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() { reset(nullptr); }

    // A reference to the object that value holds, when it is a T.
    static Ref from_variant(const Variant& value) { return Ref(value.to_object<T>()); }
    operator Variant() const { return Variant(static_cast<Object*>(object_)); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool is_null() const { return object_ == nullptr; }
    bool operator==(const Ref& other) const { return object_ == other.object_; }

    void reset(T* object) {
        if (object) object->reference();
        T* old = std::exchange(object_, object);
        if (old && old->unreference()) delete old;
    }

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make_ref(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace vn
