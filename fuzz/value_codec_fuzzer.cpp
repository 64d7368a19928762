// Feeds arbitrary bytes to the value decoder in both modes: it must refuse or decode, never
// crash. What decodes must encode back to the very same bytes, since the stored form is
// canonical, and what decodes without objects must decode with them too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/io/value_codec.h"

namespace {

using Objects = vn::ValueCodec::Objects;

bool encodes_back(const vn::Variant& value, Objects objects, std::span<const uint8_t> bytes) {
    const auto encoded = vn::ValueCodec::encode(value, objects);
    return encoded.ok() && std::ranges::equal(encoded.value(), bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const auto plain = vn::ValueCodec::decode(bytes, Objects::Refused);
    const auto with_objects = vn::ValueCodec::decode(bytes, Objects::Allowed);
    if (plain.ok() && !with_objects.ok()) __builtin_trap();
    if (plain.ok() && !encodes_back(plain.value(), Objects::Refused, bytes)) __builtin_trap();
    if (with_objects.ok() && !encodes_back(with_objects.value(), Objects::Allowed, bytes)) {
        __builtin_trap();
    }
    if (!with_objects.ok() && (with_objects.message().empty() || !with_objects.value().is_nil())) {
        __builtin_trap();
    }
    return 0;
}
