/*
 * Checks the text JsonWriter makes from Variant values, in its compact and its indented style. A
 * table covers the compact form of many kinds of value, and a second test builds by hand the
 * layout expected when one list is too long for a line. Together they compare the output byte for
 * byte, spaces and key order included.
 */
#include "engine/io/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/ref_counted.h"
#include "engine/io/dictionary_data.h"

namespace vn {
namespace {

struct WriteCase {
    const char* name;
    Variant value;
    const char* json;
};

TEST(JsonWriter, WritesEveryValueTypeCompactly) {
    // The two records hold the same data and differ only in the path, which decides between a path
    // text and the data itself.
    Ref<DictionaryData> loaded = make_ref<DictionaryData>(Dictionary{{"a", 1}});
    loaded->set_path("res://Data/Chara/mina.yaml");
    Ref<DictionaryData> made = make_ref<DictionaryData>(Dictionary{{"a", 1}});
    Object plain;
    // A lone real keeps its point, 3.0, while a vector component drops it, so Vec2(100, 2.5) gives
    // [100,2.5].
    const WriteCase cases[] = {
        {"null", Variant(), "null"},
        {"bools", Array{true, false}, "[true,false]"},
        {"integer", int64_t{-42}, "-42"},
        {"whole real keeps a point", 3.0, "3.0"},
        {"real", 0.25, "0.25"},
        {"large real", 1e21, "1e+21"},
        {"infinity has no JSON form", std::numeric_limits<double>::infinity(), "null"},
        {"nan has no JSON form", std::nan(""), "null"},
        {"vec2 components as written", Vec2(100, 2.5), "[100,2.5]"},
        {"colour", Color::from_rgba8(0xe0, 0x7a, 0x5f, 0x80), "\"#e07a5f80\""},
        {"escapes", "a\"b\\c\n\t\x01", "\"a\\\"b\\\\c\\n\\t\\u0001\""},
        {"utf-8 passes", "caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"invalid utf-8 replaced",
         "a\xff"
         "b",
         "\"a\xef\xbf\xbd"
         "b\""},
        {"keys as text, in order", Dictionary{{2, "x"}, {"b", 1}, {Vec2(1, 2), 0}},
         "{\"2\":\"x\",\"b\":1,\"(1, 2)\":0}"},
        {"resource is its path", Variant(loaded), "\"res://Data/Chara/mina.yaml\""},
        {"record made at run time is its data", Variant(made), "{\"a\":1}"},
        {"other object is null", Variant(&plain), "null"},
        {"empty containers", Array{Array(), Dictionary()}, "[[],{}]"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonWriter::write(c.value, JsonWriter::Style::Compact), c.json);
    }
}

TEST(JsonWriter, IndentsOnlyWhatDoesNotFitOnALine) {
    Array long_list;
    // Thirty four-digit numbers with separators take 178 characters, so this list has to break
    // while its neighbours stay on one line.
    for (int i = 0; i < 30; ++i) long_list.push_back(1000 + i);
    const Dictionary value{
        {"short", Array{1, 2}}, {"nested", Dictionary{{"a", Dictionary()}}}, {"long", long_list}};
    std::string expected =
        "{\n"
        "  \"short\": [1, 2],\n"
        "  \"nested\": {\"a\": {}},\n"
        "  \"long\": [\n";
    for (int i = 0; i < 30; ++i) {
        // The last number, 1029, takes no comma.
        expected += "    " + std::to_string(1000 + i) + (i < 29 ? ",\n" : "\n");
    }
    expected += "  ]\n}";
    EXPECT_EQ(JsonWriter::write(value), expected);
    EXPECT_EQ(JsonWriter::write(Dictionary{{"a", 1}}), "{\"a\": 1}");
}

}  // namespace
}  // namespace vn
