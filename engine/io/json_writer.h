#pragma once

#include <string>

#include "engine/core/variant.h"

namespace vn {

// Writes Variants as JSON text for tools and reports. Integers stay integers, reals always
// show a decimal point or an exponent (non-finite reals, which JSON cannot hold, become
// null), Vec2 is [x, y], a colour is "#rrggbbaa", a resource is its path (a record made at
// run time, which has none, is written as its data) and any other object is null.
// Dictionary keys are written as text; invalid UTF-8 in texts becomes U+FFFD.
class JsonWriter {
public:
    enum class Style {
        Compact,   // one line, no spaces
        Indented,  // two spaces a level; a list or object that fits in 100 columns stays on one
                   // line
    };

    static std::string write(const Variant& value, Style style = Style::Indented);
};

}  // namespace vn
