/*
 * Checks how YAML text becomes values: which type each scalar gets, how maps, lists and aliases
 * are built, and what is refused. Two helpers carry most tests, one parsing a whole document and
 * one reading a single value placed under a key. A failed read gives no value, and its message
 * starts with the source name, line and column. The last two tests cover the limits on how far
 * aliases may expand the data and how deep it may nest.
 */
#include "engine/io/yaml_value_reader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vn {
namespace {

// On failure value is empty and error holds the message.
struct Parsed {
    std::optional<Variant> value;
    std::string error;
};

Parsed parse(std::string_view text) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    YamlEventStream stream("test.yaml", bytes);
    Parsed parsed;
    // No loader is passed, which is why a !res tag is an error in these tests.
    parsed.value = YamlValueReader(stream, nullptr).read_document();
    // Copied out, as the stream ends with this function.
    parsed.error = stream.error();
    return parsed;
}

Variant value_of(std::string_view yaml_value) {
    // The prefix puts the value at column 4 and makes even an empty text valid: it is read as a
    // key with a nil value.
    const Parsed parsed = parse("v: " + std::string(yaml_value));
    EXPECT_TRUE(parsed.value) << yaml_value << ": " << parsed.error;
    return parsed.value ? parsed.value->as_dictionary().get("v") : Variant();
}

struct ScalarCase {
    std::string_view yaml;
    Variant expected;
};

TEST(YamlValueReader, ScalarsFollowTheCoreSchemaAndTagsForceTheirType) {
    // Quotes make a scalar text, and so does the lone ! tag, while a tag such as !!int turns
    // quoted text back into a number. A leading zero does not mean octal: 0123 is 123, and only
    // 0o17 is read in base eight, giving 15. Words such as yes and off, and forms such as 1_000,
    // stay text. In an eight-digit colour the first pair is the alpha, here 80.
    const ScalarCase cases[] = {
        {"5", 5},
        {"-5", -5},
        {"+5", 5},
        {"0", 0},
        {"0123", 123},
        {"0x1F", 31},
        {"0o17", 15},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"5.0", 5.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {".inf", std::numeric_limits<double>::infinity()},
        {"-.Inf", -std::numeric_limits<double>::infinity()},
        {"\"5\"", "5"},
        {"'5'", "5"},
        {"\"\"", ""},
        {"~", Variant()},
        {"null", Variant()},
        {"NULL", Variant()},
        {"", Variant()},
        {"true", true},
        {"False", false},
        {"\"true\"", "true"},
        {"yes", "yes"},
        {"off", "off"},
        {"1_000", "1_000"},
        {"12:30", "12:30"},
        {"0x", "0x"},
        {"1e", "1e"},
        {"chara_mina", "chara_mina"},
        {"two words", "two words"},
        {"|\n  line one\n  line two\n", "line one\nline two\n"},
        {"!!str 5", "5"},
        {"! 5", "5"},
        {"!!int \"7\"", 7},
        {"!!float 5", 5.0},
        {"!!bool \"true\"", true},
        {"!!null ''", Variant()},
        {"!vec2 [100, 250]", Vec2(100, 250)},
        {"!vec2 [0.5, -1]", Vec2(0.5, -1)},
        {"!color \"#e07a5f\"", *Color::from_hex("e07a5f")},
        {"!color \"#80e07a5f\"", Color::from_rgba8(0xe0, 0x7a, 0x5f, 0x80)},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(std::string(c.yaml));
        const Variant value = value_of(c.yaml);
        // The type is checked on its own as well, so a mismatch between integer and real is
        // reported by type name.
        EXPECT_EQ(value.type(), c.expected.type()) << value.type_name();
        EXPECT_EQ(value, c.expected) << value.to_string();
    }
    // Kept out of the table because NaN is not equal to itself.
    EXPECT_TRUE(std::isnan(value_of(".nan").as_real()));
}

TEST(YamlValueReader, MapKeysKeepTheirTypeAndOrder) {
    const Parsed parsed =
        parse("0: int\n\"0\": text\n0.0: real\ntrue: bool\n~: null\n-3: negative\n");
    ASSERT_TRUE(parsed.value) << parsed.error;
    const Dictionary& map = parsed.value->as_dictionary();
    // Comparing the list of keys checks their order along with their types: 0, the text 0 and 0.0
    // are three different keys.
    const Array expected_keys{0, "0", 0.0, true, Variant(), -3};
    EXPECT_EQ(map.keys(), expected_keys);
    EXPECT_EQ(map.get(0), Variant("int"));
    EXPECT_EQ(map.get("0"), Variant("text"));
    EXPECT_EQ(map.get(0.0), Variant("real"));
    EXPECT_FALSE(map.has(1));
}

TEST(YamlValueReader, NestedListsAndMapsAndAliasesAreCopies) {
    const Parsed parsed = parse(
        "base: &fx {bg: 2, list: [1, [2, 3]]}\n"
        "use: *fx\n"
        "lines:\n"
        "  - {actor: 1, effects: {bg: 2}}\n"
        "  - [a, b]\n");
    ASSERT_TRUE(parsed.value) << parsed.error;
    const Dictionary& map = parsed.value->as_dictionary();
    const Dictionary base = map.get("base").as_dictionary();
    const Dictionary use = map.get("use").as_dictionary();
    EXPECT_EQ(use, base);
    // Equal content but separate storage, so changing the map read through the alias leaves the
    // anchored one as it was.
    EXPECT_FALSE(use.same_as(base));
    EXPECT_EQ(base.get("list"), Variant(Array{1, Array{2, 3}}));
    const Array lines = map.get("lines").as_array();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].as_dictionary().get("effects"), Variant(Dictionary{{"bg", 2}}));
    EXPECT_EQ(lines[1], Variant(Array{"a", "b"}));
}

struct ErrorCase {
    std::string name;
    std::string yaml;
    std::string where;     // "line:column"
    std::string fragment;  // of the message
};

TEST(YamlValueReader, ErrorsNameTheSourceLineAndColumnAndGiveNothing) {
    // A duplicate is reported where the key occurs again, not where it first stood, and a wrong
    // !vec2 or !color at its tag, column 4. With 200 opening brackets, the one at column 101 is
    // the first beyond the limit of 100.
    const ErrorCase cases[] = {
        {"duplicate key", "a: 1\nb: 2\na: 3\n", "3:1", "duplicate key 'a'"},
        {"nested duplicate", "a:\n  b: [x]\n  b: 2\n", "3:3", "duplicate key 'b'"},
        {"duplicate integer key", "0: a\n1: b\n0: c\n", "3:1", "duplicate key '0'"},
        {"vec2 of one", "v: !vec2 [1]", "1:4", "two numbers"},
        {"vec2 of text", "v: !vec2 [a, b]", "1:4", "two numbers"},
        {"vec2 scalar", "v: !vec2 12", "1:4", "list [x, y]"},
        {"bad colour", "v: !color \"#12\"", "1:4", "is not a colour"},
        {"unknown tag", "v: !bogus 1", "1:4", "unknown tag !bogus"},
        {"unknown tag on map", "v: !bogus {a: 1}", "1:4", "unknown tag !bogus on a map"},
        {"res without loader", "v: !res \"a.yaml\"", "1:4", "!res is not allowed"},
        {"integer overflow", "v: 99999999999999999999", "1:4", "within 64 bits"},
        {"real overflow", "v: 1e999", "1:4", "out of the range"},
        {"tagged int", "v: !!int abc", "1:4", "is not an integer"},
        {"list as key", "? [1, 2]\n: v\n", "1:3", "must be a single value"},
        {"unknown alias", "a: 1\nv: *nothing\n", "2:4", "unknown alias *nothing"},
        {"syntax", "a: [1, 2\nb: 3\n", "2:2", "did not find expected ','"},
        {"tab indent", "a:\n\tb: 1\n", "2:1", "a tab: YAML indents with spaces"},
        {"two documents", "a: 1\n---\nb: 2\n", "2:1", "more than one document"},
        {"empty", "", "1:1", "the file is empty"},
        {"too deep", std::string(200, '[') + std::string(200, ']'), "1:101",
         "nested deeper than 100"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = parse(c.yaml);
        EXPECT_FALSE(parsed.value.has_value());
        // The closing colon and space are part of the match, so an expected 3:1 cannot be
        // satisfied by 3:10.
        EXPECT_TRUE(parsed.error.starts_with("test.yaml:" + c.where + ": ")) << parsed.error;
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
    }
}

TEST(YamlValueReader, AliasBombsAreRefused) {
    // Each level lists the previous one ten times, so nine short lines would expand to a billion
    // scalars: 10 in a0, 100 in a1, up to 10^9 in a8. The reader has to stop during expansion,
    // before memory runs out.
    std::string yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 9; ++level) {
        yaml += "a" + std::to_string(level) + ": &a" + std::to_string(level) + " [";
        for (int i = 0; i < 10; ++i) yaml += (i ? ", *a" : "*a") + std::to_string(level - 1);
        yaml += "]\n";
    }
    const Parsed parsed = parse(yaml);
    EXPECT_FALSE(parsed.value.has_value());
    EXPECT_NE(parsed.error.find("aliases expand the data"), std::string::npos) << parsed.error;

    // Aliases that stay near the size of the data are fine.
    const Parsed modest = parse("fx: &fx {bg: 1}\nlines: [*fx, *fx, *fx, *fx]\n");
    ASSERT_TRUE(modest.value) << modest.error;
    EXPECT_EQ(modest.value->as_dictionary().get("lines").as_array().size(), 4u);
}

TEST(YamlValueReader, DepthThroughAnAliasIsCounted) {
    // Neither part is too deep as written: 60 lists under the anchor and 50 around the alias. Only
    // together, at 110, do they pass the limit, so an alias must count its content from the depth
    // at which it is used.
    const std::string deep = std::string(60, '[') + std::string(60, ']');
    const Parsed parsed = parse("a: &deep " + deep + "\nb: " + std::string(50, '[') + "*deep" +
                                std::string(50, ']') + "\n");
    EXPECT_FALSE(parsed.value.has_value());
    EXPECT_NE(parsed.error.find("nested deeper"), std::string::npos) << parsed.error;
}

}  // namespace
}  // namespace vn
