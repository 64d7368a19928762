#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace vn {

// printf-style substitution over Variants: %s (the text form), %d (an integer, with width
// and zero padding as in %02d), %f (a real, with precision as in %.2f) and %%. Arguments
// missing for a placeholder leave it as written; extra arguments are ignored.
std::string vformat(std::string_view pattern, std::span<const Variant> args);

template <class... Args>
std::string format(std::string_view pattern, Args&&... args) {
    const Variant values[] = {Variant(std::forward<Args>(args))..., Variant()};
    return vformat(pattern, std::span<const Variant>(values, sizeof...(Args)));
}

}  // namespace vn
