/*
 * Checks that reading YAML can record where each key and value was written, so that later messages
 * can point into the source. The reader fills the map while it parses, and places are then looked
 * up by a path of keys and list indices. The second half goes through the format loader, where
 * paths start inside the record's data while lines and columns still count from the top of the
 * file.
 */
#include "engine/io/yaml_source_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/dictionary_data.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "engine/io/yaml_format_loader.h"
#include "engine/io/yaml_value_reader.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

// Only a view: the text must outlive every reader of these bytes.
std::span<const uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

struct PlaceCase {
    std::vector<Variant> path;
    YamlMark key;
    YamlMark value;
};

TEST(YamlSourceMap, NotesWhereEveryKeyAndValueIsWritten) {
    const std::string_view text =
        "nodes:\n"                                   // 1
        "  intro: {type: 0, value: !vec2 [0, 4]}\n"  // 2
        "  0: plain\n"                               // 3
        "  \"0\": quoted\n"                          // 4
        "list:\n"                                    // 5
        "  - first\n"                                // 6
        "  - [a, {deep: true}]\n";                   // 7
    YamlEventStream stream("test.yaml", bytes_of(text));
    YamlValueReader reader(stream, nullptr);
    YamlSourceMap sources;
    // Attached before reading, because places are noted as the document is parsed.
    reader.set_source_map(&sources);
    ASSERT_TRUE(reader.read_document()) << stream.error();

    // Lines and columns count from 1. A list element has no key, so both marks are the same. A
    // tagged value starts at its tag, hence column 27 for !vec2, and the numbers inside it keep
    // places of their own. The integer key 0 and the text key 0 are separate paths.
    const PlaceCase cases[] = {
        {{}, {1, 1}, {1, 1}},
        {{"nodes"}, {1, 1}, {2, 3}},
        {{"nodes", "intro"}, {2, 3}, {2, 10}},
        {{"nodes", "intro", "type"}, {2, 11}, {2, 17}},
        {{"nodes", "intro", "value"}, {2, 20}, {2, 27}},
        {{"nodes", "intro", "value", 1}, {2, 37}, {2, 37}},
        {{"nodes", 0}, {3, 3}, {3, 6}},
        {{"nodes", "0"}, {4, 3}, {4, 8}},
        {{"list", 0}, {6, 5}, {6, 5}},
        {{"list", 1, 1, "deep"}, {7, 10}, {7, 16}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(Variant(Array(c.path)).to_string());
        const YamlSourceMap::Place* place = sources.find(c.path);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->key.line, c.key.line);
        EXPECT_EQ(place->key.column, c.key.column);
        EXPECT_EQ(place->value.line, c.value.line);
        EXPECT_EQ(place->value.column, c.value.column);
    }
    EXPECT_EQ(sources.find({"nodes", "missing"}), nullptr);
    EXPECT_EQ(sources.find({"nodes", 1}), nullptr);
}

TEST(YamlSourceMap, TextsThatLookLikeSeveralStepsAreOnePath) {
    YamlSourceMap sources;
    sources.add(std::vector<Variant>{"a1:b"}, {{1, 1}, {1, 2}});
    EXPECT_NE(sources.find({"a1:b"}), nullptr);
    // Steps must stay distinct however the map stores a path; simply joining their texts could
    // make one key look like two.
    EXPECT_EQ(sources.find({"a", "b"}), nullptr);
    EXPECT_EQ(sources.find({"a1", "b"}), nullptr);
}

class YamlFormatLoaderRead : public ::testing::Test {
protected:
    // Each member is built from the one before it, so this order of declaration must stay.
    test::TemporaryFolder folder;
    ResourceTree tree{folder.path().string()};
    ResourceLoader loader{tree};
};

TEST_F(YamlFormatLoaderRead, NotesThePlacesOfARecordsDataByTheirPathInsideData) {
    const std::string_view text =
        "type: DictionaryData\n"
        "data:\n"
        "  3: {actor: 1, effects: {bg: 9}}\n";
    std::string error;
    YamlSourceMap sources;
    const Ref<Resource> record =
        YamlFormatLoader::read("res://c0.yaml", bytes_of(text), loader, &error, &sources);
    ASSERT_TRUE(record) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(Ref<DictionaryData>::from_variant(record)->data().get(3).to_dictionary().size(), 2u);
    const YamlSourceMap::Place* bg = sources.find({3, "effects", "bg"});
    ASSERT_NE(bg, nullptr);
    // The path starts at data, but the mark is that of the file: the 9 stands on its third line,
    // at column 31.
    EXPECT_EQ(bg->value.line, 3);
    EXPECT_EQ(bg->value.column, 31);
    EXPECT_EQ(sources.find({"data"}), nullptr);  // places are inside data, not of the file
}

TEST_F(YamlFormatLoaderRead, GivesTheErrorInsteadOfPrintingIt) {
    std::string error;
    // The source map is left out here, so it is optional. The error points at the second a, at
    // column 14.
    const Ref<Resource> record = YamlFormatLoader::read(
        "res://c0.yaml", bytes_of("type: DictionaryData\ndata: {a: 1, a: 2}\n"), loader, &error);
    EXPECT_FALSE(record);
    EXPECT_EQ(error, "res://c0.yaml:2:14: duplicate key 'a'");
}

}  // namespace
}  // namespace vn
