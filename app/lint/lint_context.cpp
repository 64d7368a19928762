/*
 * Turns values and id lists into the short texts that messages quote. written() chooses the form
 * by type and passes reals and vector parts through number_text(), which drops the fraction where
 * is_whole() allows it.
 */
#include "app/lint/lint_context.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/io/json_writer.h"

namespace vn {

namespace {

// The test also guards the cast: 3.0 gives "3", while fractions, infinities, NaN and magnitudes
// above 2^53 take the Variant's own text.
std::string number_text(double value) {
    return is_whole(value) ? std::to_string(static_cast<int64_t>(value))
                           : Variant(value).to_string();
}

}  // namespace

bool is_whole(double value) {
    constexpr double kLimit = 9007199254740992.0;  // 2^53: every whole double below is exact
    return std::trunc(value) == value && std::fabs(value) <= kLimit;
}

std::string written(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Nil:
            return "~";
        case Variant::Type::String:
            return value.as_string();
        case Variant::Type::Real:
            return number_text(value.as_real());
        case Variant::Type::Bool:
        case Variant::Type::Int:
            return value.to_string();
        case Variant::Type::Vec2:
            return "!vec2 [" + number_text(value.as_vec2().x) + ", " +
                   number_text(value.as_vec2().y) + "]";
        case Variant::Type::Color:
            return "!color \"" + value.as_color().to_hex_rgba() + "\"";
        default:
            return JsonWriter::write(value, JsonWriter::Style::Compact);
    }
}

std::string id_runs(const std::vector<int64_t>& ids) {
    constexpr size_t kShownRuns = 8;
    std::string text;
    size_t runs = 0;
    size_t hidden = 0;
    for (size_t i = 0; i < ids.size();) {
        size_t end = i;
        while (end + 1 < ids.size() && ids[end + 1] == ids[end] + 1) ++end;
        // Runs are limited but ids are counted: 5, 6, 7, 9 gives "5-7, 9", and a ninth run 20-22
        // adds 3 to hidden.
        if (runs++ < kShownRuns) {
            if (!text.empty()) text += ", ";
            text += end == i ? format("%s", ids[i]) : format("%s-%s", ids[i], ids[end]);
        } else {
            hidden += end - i + 1;
        }
        i = end + 1;
    }
    if (hidden > 0) text += format(" and %s more", static_cast<int64_t>(hidden));
    return text;
}

}  // namespace vn
