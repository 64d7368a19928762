/*
 * Compares two variants recursively and stops at the first difference, answering with a gtest
 * result that a test can assert on. Arrays, dictionaries and record data call the function again
 * on their parts, each time with a longer where, so the failure message names the place of the
 * mismatch.
 */
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/variant.h"
#include "engine/image/image.h"
#include "engine/io/dictionary_data.h"

namespace vn::test {

// Whether two values are the same down to the last bit: same types throughout, reals
// compared by their bits (so NaN and -0.0 count), dictionaries in the same insertion order,
// and records and images compared by their contents rather than by identity.
inline ::testing::AssertionResult same_value(const Variant& a, const Variant& b,
                                             const std::string& where = "value") {
    const auto differ = [&]() {
        return ::testing::AssertionFailure()
               << where << ": " << a.to_string() << " (" << a.type_name() << ") vs "
               << b.to_string() << " (" << b.type_name() << ")";
    };
    // Plain == would take 0.0 and -0.0 as equal and a NaN as unlike itself; the bit patterns tell
    // the first pair apart and let identical NaNs match.
    const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    // The cases below read b with the accessor for a's type, so the types must agree first.
    if (a.type() != b.type()) return differ();
    switch (a.type()) {
        case Variant::Type::Real:
            if (bits(a.as_real()) != bits(b.as_real())) return differ();
            break;
        case Variant::Type::Vec2:
            if (bits(a.as_vec2().x) != bits(b.as_vec2().x) ||
                bits(a.as_vec2().y) != bits(b.as_vec2().y)) {
                return differ();
            }
            break;
        case Variant::Type::Array: {
            const Array &x = a.as_array(), &y = b.as_array();
            if (x.size() != y.size()) return differ();
            for (size_t i = 0; i < x.size(); ++i) {
                // A mismatch in the third element of an array at value is reported as value[2].
                auto same = same_value(x[i], y[i], where + "[" + std::to_string(i) + "]");
                if (!same) return same;
            }
            break;
        }
        case Variant::Type::Dictionary: {
            const auto &x = a.as_dictionary().entries(), &y = b.as_dictionary().entries();
            if (x.size() != y.size()) return differ();
            // Entries are paired by position, so the same keys in another order differ: a, b
            // against b, a fails at "value entry 0 key".
            for (size_t i = 0; i < x.size(); ++i) {
                const std::string entry = where + " entry " + std::to_string(i);
                auto same = same_value(x[i].first, y[i].first, entry + " key");
                if (same) same = same_value(x[i].second, y[i].second, entry + " value");
                if (!same) return same;
            }
            break;
        }
        case Variant::Type::Object: {
            const Object *x = a.to_object(), *y = b.to_object();
            // Equal classes are what allow the static_casts of b's object below, where only a's is
            // probed with dynamic_cast.
            if (!x || !y || x->get_class() != y->get_class()) return differ();
            if (const auto* record = dynamic_cast<const DictionaryData*>(x)) {
                return same_value(record->data(), static_cast<const DictionaryData*>(y)->data(),
                                  where + ".data");
            }
            if (const auto* image = dynamic_cast<const Image*>(x)) {
                const auto* other = static_cast<const Image*>(y);
                if (image->width() != other->width() || image->height() != other->height() ||
                    image->format() != other->format() || image->data() != other->data()) {
                    return differ();
                }
                break;
            }
            // For other objects no contents are compared: only the very same object matches.
            if (x != y) return differ();
            break;
        }
        default:
            if (!(a == b)) return differ();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vn::test
