/*
 * Fixes the conversion, comparison and text rules of the value type that scripts and reflected
 * calls pass around. Conversions are lenient and fall back to a default, whereas equality is
 * strict about type, which keeps 1 and "1" apart as dictionary keys. Tables of cases cover truth
 * and text forms, with the text of each case traced on failure where needed. Object values and the
 * parsing of hexadecimal colours are checked last.
 */
#include "engine/core/variant.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"

namespace vn {
namespace {

TEST(Variant, KeepsItsTypeAndConvertsLeniently) {
    EXPECT_TRUE(Variant(5).is_int());
    EXPECT_TRUE(Variant(5.0).is_real());
    EXPECT_TRUE(Variant("5").is_string());
    EXPECT_TRUE(Variant().is_nil());
    EXPECT_EQ(Variant(7.9).to_int(), 7);
    EXPECT_EQ(Variant(true).to_int(), 1);
    EXPECT_DOUBLE_EQ(Variant(3).to_real(), 3.0);
    EXPECT_EQ(Variant("12").to_int(), 12);
    // A value with no sensible integer reading gives 0 rather than an error.
    EXPECT_EQ(Variant(Vec2(1, 2)).to_int(), 0);
}

TEST(Variant, StrictEqualityKeepsTypesApart) {
    EXPECT_FALSE(Variant(1) == Variant(1.0));
    EXPECT_FALSE(Variant(1) == Variant("1"));
    // Loose comparison goes by numeric value across int and real, where == also demands the same
    // type.
    EXPECT_TRUE(Variant(1).equals_loosely(Variant(1.0)));
    EXPECT_TRUE(Variant(Vec2(1, 2)) == Variant(Vec2(1, 2)));
    EXPECT_TRUE(Variant(Array{1, "a"}) == Variant(Array{1, "a"}));
    EXPECT_NE(Variant(1).hash(), Variant("1").hash());
    // 0.0 and -0.0 compare equal as floating-point numbers although their bits differ, so hashing
    // the raw bits would split equal keys.
    EXPECT_EQ(Variant(0.0).hash(), Variant(-0.0).hash());
}

TEST(Variant, Truthiness) {
    // Containers are judged by whether they are empty, not by their contents: Array{0} is true
    // although its element is false.
    const std::vector<std::pair<Variant, bool>> cases = {
        {Variant(), false},          {Variant(0), false},      {Variant(2), true},
        {Variant(""), false},        {Variant("x"), true},     {Variant(Array()), false},
        {Variant(Array{0}), true},   {Variant(0.0), false},    {Variant(Dictionary()), false},
    };
    for (const auto& [value, truth] : cases) {
        SCOPED_TRACE(value.to_string());
        EXPECT_EQ(value.to_bool(), truth);
    }
}

TEST(Variant, TextForms) {
    Dictionary dictionary;
    // Strings nested in containers print without quotes, and whole reals keep their ".0" while
    // vector components drop it.
    dictionary[0] = Array{1, 2.5, "a"};
    dictionary["k"] = Vec2(100, 250);
    const std::vector<std::pair<Variant, std::string>> cases = {
        {Variant(), "null"},
        {Variant(true), "true"},
        {Variant(-3), "-3"},
        {Variant(3.0), "3.0"},
        {Variant(0.1), "0.1"},
        {Variant("text"), "text"},
        {Variant(Vec2(1.5, -2)), "(1.5, -2)"},
        {Variant(Color(1, 0, 0, 1)), "#ff0000ff"},
        {Variant(dictionary), "{0:[1, 2.5, a], k:(100, 250)}"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.to_string(), text);
}

TEST(Variant, ObjectReferencesReadAsNullOnceFreed) {
    auto* object = new Object();
    Variant held(object);
    EXPECT_EQ(held.to_object(), object);
    // The variant does not keep the object alive. It still reports the object type afterwards, so
    // is_object() alone does not prove there is something to use.
    delete object;
    EXPECT_EQ(held.to_object(), nullptr);
    EXPECT_TRUE(held.is_object());
    EXPECT_EQ(held.to_string(), "[freed object]");
}

TEST(Color, FromHexadecimalText) {
    struct Case {
        const char* text;
        // Empty means the text must be rejected.
        std::optional<uint32_t> rgba;
    };
    // Eight digits are read with alpha first: "#80ff0000" is alpha 80 and red ff, which becomes
    // ff000080 once packed with alpha last. The leading # is optional, and other lengths or
    // non-hex digits are refused.
    const Case cases[] = {
        {"#e07a5f", 0xe07a5fffu}, {"e07a5f", 0xe07a5fffu}, {"#80ff0000", 0xff000080u},
        {"FFFFFF", 0xffffffffu},  {"#12345", std::nullopt}, {"#gg0000", std::nullopt},
        {"", std::nullopt},       {"#1234567", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color> color = Color::from_hex(c.text);
        // Has to stop the test on a mismatch, because *c.rgba below is read only on the strength
        // of color being set.
        ASSERT_EQ(color.has_value(), c.rgba.has_value());
        if (color) {
            EXPECT_EQ(color->to_rgba8(), *c.rgba);
        }
    }
}

}  // namespace
}  // namespace vn
