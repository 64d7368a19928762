/*
 * Holds its target by object id, so a freed object is noticed when the call is made instead of
 * leaving a dangling pointer; such a call returns nil.
 */
#include "engine/core/callable.h"

#include "engine/core/object.h"
#include "engine/core/print.h"

namespace vn {

Callable::Callable(Object* target, std::string method)
    : target_(target ? target->get_instance_id() : 0), method_(std::move(method)) {}

Callable Callable::function(Object* owner, std::string name, Function function) {
    Callable callable(owner, std::move(name));
    // Copies of the callable share this one function object.
    callable.function_ = std::make_shared<const Function>(std::move(function));
    return callable;
}

bool Callable::is_valid() const {
    if (method_.empty()) return false;
    if (function_ && target_ == 0) return true;
    return ObjectDB::is_alive(target_);
}

Object* Callable::target() const { return target_ == 0 ? nullptr : ObjectDB::get(target_); }

Variant Callable::call(std::span<const Variant> args) const {
    if (function_) {
        // Checked before the call because the function may use its owner, which must still exist.
        if (target_ != 0 && !ObjectDB::is_alive(target_)) return {};
        return (*function_)(args);
    }
    Object* object = target();
    if (!object) return {};
    return object->call(method_, args);
}

}  // namespace vn
