/*
 * Checks JSON text turned into Variant values and the messages given for text that cannot be read.
 * Two tests walk tables of cases, each row a text and its expected outcome, and a SCOPED_TRACE
 * names the row that fails. The last test feeds the writer's output back to the reader, so a
 * change to either side's escapes or number format shows up there.
 */
#include "engine/io/json_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/json_writer.h"

namespace vn {
namespace {

struct ReadCase {
    const char* text;
    Variant value;
};

TEST(JsonReader, ReadsValuesWithTheirTypes) {
    const ReadCase cases[] = {
        {"null", Variant()},
        {" true ", true},
        {"false", false},
        {"0", int64_t{0}},
        {"-12", int64_t{-12}},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", 9223372036854775808.0},  // past int64: a real
        {"1.0", 1.0},
        {"-2.5e3", -2500.0},
        {"1E2", 100.0},
        {"\"a\\u00e9\\ud83d\\ude00\\n\\/\"", "a\xc3\xa9\xf0\x9f\x98\x80\n/"},
        {"[1, [2], {}]", Array{1, Array{2}, Dictionary()}},
        {"{\"c1\": 0, \"a\": 1}", Dictionary{{"c1", 0}, {"a", 1}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const IoResult<Variant> result = JsonReader::parse(c.text, "test");
        ASSERT_TRUE(result.ok()) << result.message();
        EXPECT_EQ(result.value(), c.value);
        // Checked apart from the value, so that 1 read for 1.0 fails however Variant compares
        // numbers.
        EXPECT_EQ(result.value().type(), c.value.type());
    }
    // Keys keep their written order.
    const IoResult<Variant> object = JsonReader::parse("{\"z\": 1, \"a\": 2}", "test");
    EXPECT_EQ(object.value().as_dictionary().keys(), (Array{"z", "a"}));
}

struct ErrorCase {
    std::string text;
    const char* message;
};

TEST(JsonReader, RefusesBrokenTextNamingSourceLineAndColumn) {
    // Columns count from 1. In the surrogate row column 8 is the closing quote, where the second
    // half should begin; in the nesting row the 257th bracket is the first one too many, and the
    // column is the one after it.
    const ErrorCase cases[] = {
        {"", "choice: line 1, column 1: expected a value"},
        {"{\"a\": 1,\n \"a\": 2}", "choice: line 2, column 2: duplicate key \"a\""},
        {"{\"a\" 1}", "choice: line 1, column 6: expected ':'"},
        {"[1, 2", "choice: line 1, column 6: expected ',' or ']'"},
        {"{a: 1}", "choice: line 1, column 2: expected a text key"},
        {"01", "choice: line 1, column 2: unexpected text after the value"},
        {"1.", "choice: line 1, column 3: expected a digit after '.'"},
        {"1e400", "choice: line 1, column 1: number out of range"},
        {"\"abc", "choice: line 1, column 5: unterminated text"},
        {"\"a\nb\"", "choice: line 1, column 3: control character in text"},
        {"\"\\x\"", "choice: line 1, column 3: unknown escape"},
        {"\"\\ud800\"", "choice: line 1, column 8: unpaired surrogate in \\u escape"},
        {"\"\\u12g4\"", "choice: line 1, column 6: bad hex digit in \\u escape"},
        {"\"\xc3\x28\"", "choice: line 1, column 2: invalid UTF-8"},
        {"tru", "choice: line 1, column 1: expected a value"},
        {"[1] x", "choice: line 1, column 5: unexpected text after the value"},
        {std::string(300, '[') + std::string(300, ']'),
         "choice: line 1, column 258: nested deeper than 256 levels"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        const IoResult<Variant> result = JsonReader::parse(c.text, "choice");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error(), Error::ParseError);
        EXPECT_EQ(result.message(), c.message);
        // A failed parse hands back nil and no half-built value.
        EXPECT_TRUE(result.value().is_nil());
    }
}

TEST(JsonReader, ReadsBackWhatTheWriterWrites) {
    const Dictionary value{{"list", Array{1, 2.5, "x\"y", Variant(), true}},
                           {"nested", Dictionary{{"deep", Array{Dictionary{{"k", -1}}}}}}};
    for (const auto style : {JsonWriter::Style::Compact, JsonWriter::Style::Indented}) {
        const IoResult<Variant> result =
            JsonReader::parse(JsonWriter::write(value, style), "round trip");
        ASSERT_TRUE(result.ok()) << result.message();
        EXPECT_EQ(result.value(), Variant(value));
    }
}

}  // namespace
}  // namespace vn
