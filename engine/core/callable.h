#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/variant.h"

namespace vn {

// Something to call: a method of an object by name, or a function owned by an object.
// Two callables are equal when they name the same object and method; a callable whose
// object has been freed is no longer valid and is never called.
class Callable {
public:
    using Function = std::function<Variant(std::span<const Variant>)>;

    Callable() = default;
    Callable(Object* target, std::string method);
    // A function under a name. It dies with its owner when one is given.
    static Callable function(Object* owner, std::string name, Function function);

    bool is_valid() const;
    bool is_null() const { return method_.empty(); }
    Object* target() const;  // null for ownerless functions and freed targets
    ObjectId target_id() const { return target_; }
    const std::string& method() const { return method_; }

    Variant call(std::span<const Variant> args) const;
    Variant call() const { return call({}); }

    bool operator==(const Callable& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }

private:
    ObjectId target_ = 0;
    std::string method_;
    std::shared_ptr<const Function> function_;
};

}  // namespace vn
