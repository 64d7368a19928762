#pragma once

#include <string_view>

#include "engine/core/variant.h"
#include "engine/io/io_result.h"

namespace vn {

// Reads JSON text (RFC 8259) into Variants: objects become Dictionaries with text keys in
// their written order, numbers without a fraction or exponent that fit in 64 bits become
// integers and all others reals. Outside input is read strictly: a syntax error, a
// duplicate key, invalid UTF-8 or nesting deeper than 256 levels fails with a message that
// names the source, the line and the column.
class JsonReader {
public:
    static IoResult<Variant> parse(std::string_view text, std::string_view source_name);
};

}  // namespace vn
