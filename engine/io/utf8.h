#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vn::utf8 {

// Length of the well-formed UTF-8 sequence that starts at text[i] (1 to 4), or 0 when the
// bytes there are not one: a stray continuation byte, a truncated or overlong sequence, a
// surrogate or a code point past U+10FFFF.
size_t sequence_length(std::string_view text, size_t i);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogates).
void append(uint32_t code, std::string& out);

}  // namespace vn::utf8
