// Feeds arbitrary text to the expression wrapper: it must give a number or fail with nil and
// a reason, never crash or let an exception out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string names[] = {"pts", "ab"};
    const vn::Variant inputs[] = {vn::Variant(3), vn::Variant(2.5)};
    vn::Expression expression;
    const bool parsed = expression.parse(text, names) == vn::Error::Ok;
    if (!parsed && expression.get_error_text().empty()) __builtin_trap();
    const vn::Variant result = expression.execute(inputs);
    if (expression.has_execute_failed()) {
        if (!result.is_nil() || expression.get_error_text().empty()) __builtin_trap();
    } else if (!result.is_number()) {
        __builtin_trap();
    }
    return 0;
}
