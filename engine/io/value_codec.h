#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/io_result.h"

namespace vn {

// The binary form in which values are kept in files: versioned, tagged, little-endian.
//
//   stream := 'V' 'N' 'V' version:u8 value        version 1; nothing may follow the value
//   value  := tag:u8 body
//     0x00 nil             -
//     0x01 false           -
//     0x02 true            -
//     0x03 integer         i64
//     0x04 real            f64 (IEEE 754 bits)
//     0x05 text            size:u32, size bytes
//     0x06 Vec2            x:f64, y:f64
//     0x07 Color           r:f32, g:f32, b:f32, a:f32
//     0x08 Array           count:u32, count values
//     0x09 Dictionary      count:u32, count pairs of key value and value, in insertion order;
//                          keys keep their type (1, 1.0 and "1" are three keys) and are unique
//     0x0A DictionaryData  a Dictionary body (count:u32, pairs): the record's data
//     0x0B Image           width:u32, height:u32, format:u8 (0 RGBA8, 1 DXT1, 2 DXT5),
//                          size:u32, size bytes of pixel data
//
// Objects are stored only when the caller allows them, and then only these two kinds, which
// hold data and nothing that runs. Arrays and dictionaries are stored by value: two handles to
// one list come back as two lists.
//
// Decoding trusts nothing: every count and size is checked against the bytes that are left
// before anything is allocated, containers (lists, dictionaries, records) nest at most
// kMaxDepth deep, images are at most kMaxImageSide a side with exactly the data their format
// needs, and an unknown tag, a duplicate key, a wrong version or a byte after the value is an
// error. The result is the whole value or an error saying what is wrong at which byte, never
// part of a value.
class ValueCodec {
public:
    enum class Objects : uint8_t { Refused, Allowed };

    static constexpr uint8_t kVersion = 1;
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxImageSide = 16384;

    // Fails for an object the mode refuses, an object of another class, a freed object, text
    // or a container too large for its size field, and nesting deeper than kMaxDepth (which
    // is how a list that holds itself is caught).
    static IoResult<std::vector<uint8_t>> encode(const Variant& value, Objects objects);
    static IoResult<Variant> decode(std::span<const uint8_t> bytes, Objects objects);
};

}  // namespace vn
