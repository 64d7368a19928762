/*
 * Runs record files through ResourceLoader and checks both what comes back and what is printed.
 * The tests write small YAML files through the fixture, load them by path and compare the
 * resulting values, object identity or null. A failed load shows as a null Ref plus a captured
 * line, so tests clear the lines where earlier steps may have printed. A small text format stands
 * beside the YAML one to show how a format loader is chosen.
 */
#include "engine/io/resource_loader.h"

#include <gtest/gtest.h>

#include "engine/io/dictionary_data.h"
#include "tests/engine/io/resource_fixture.h"

namespace vn {
namespace {

class TextResource : public Resource {
public:
    std::string text;
};

// Claims yaml as well as txt, so it competes with the loader that already reads records and shows
// which of the two is asked first.
class TextFormatLoader : public ResourceFormatLoader {
public:
    bool handles_extension(const std::string& extension) const override {
        return extension == "txt" || extension == "yaml";
    }
    Ref<Resource> load(const std::string&, std::vector<uint8_t> bytes, ResourceLoader&) override {
        Ref<TextResource> resource = make_ref<TextResource>();
        resource->text.assign(bytes.begin(), bytes.end());
        return resource;
    }
};

class ResourceLoaderTest : public test::ResourceFixture {
protected:
    Ref<DictionaryData> load_record(std::string_view path) {
        return loader_->load_as<DictionaryData>(path);
    }
};

TEST_F(ResourceLoaderTest, LoadsRecordsWithTheirTypes) {
    write("Objects/VN/Portraits/mina.yaml", "type: DictionaryData\ndata: {pose: smile}\n");
    write("Data/Chara/mina.yaml",
          "type: DictionaryData\n"
          "data:\n"
          "  name: \"chara_mina\"                 # a comment\n"
          "  color: !color \"#e07a5f\"\n"
          "  portrait: !res \"res://Objects/VN/Portraits/mina.yaml\"\n"
          "  range: !vec2 [100, 250]\n"
          "  count: 5\n"
          "  scale: 5.0\n"
          "  none: ~\n"
          "  0: {actor: 1, effects: {bg: 2}}\n");
    const Ref<DictionaryData> record = load_record("Data/Chara/mina.yaml");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get_path(), "res://Data/Chara/mina.yaml");
    const Dictionary& data = record->data();
    EXPECT_EQ(data.get("name"), Variant("chara_mina"));
    EXPECT_EQ(data.get("color"), Variant(*Color::from_hex("#e07a5f")));
    EXPECT_EQ(data.get("range"), Variant(Vec2(100, 250)));
    EXPECT_EQ(data.get("count"), Variant(5));
    EXPECT_EQ(data.get("scale"), Variant(5.0));
    // The value is null, so has() is what shows that the key itself was kept.
    EXPECT_TRUE(data.has("none"));
    // The unquoted 0 in the file becomes an integer key, which is why the string "0" finds nothing
    // below.
    EXPECT_EQ(data.get(0), Variant(Dictionary{{"actor", 1}, {"effects", Dictionary{{"bg", 2}}}}));
    EXPECT_FALSE(data.has("0"));
    const auto* portrait = data.get("portrait").to_object<DictionaryData>();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->data().get("pose"), Variant("smile"));
    EXPECT_TRUE(lines().empty());
}

TEST_F(ResourceLoaderTest, CachesByNormalisedPathWhileTheResourceIsHeld) {
    write("Data/BG/room.yaml", "type: DictionaryData\ndata: {scene: room}\n");
    write("Data/BG/empty.yaml", "type: DictionaryData\n");
    Ref<DictionaryData> first = load_record("Data/BG/room.yaml");
    ASSERT_TRUE(first);
    EXPECT_EQ(load_record("res://Data//BG/./room.yaml").get(), first.get());
    // Data/Chara does not exist in this test, so the ".." has to be resolved in the text of the
    // path, not on disk.
    EXPECT_EQ(load_record("/Data/Chara/../BG/room.yaml").get(), first.get());

    // The id is kept instead of the pointer, because a new object may be given the address of the
    // freed one.
    const ObjectId old_id = first->get_instance_id();
    // This was the last reference. The cache must not keep the record alive by itself, so the next
    // load makes a new object.
    first = nullptr;
    const Ref<DictionaryData> again = load_record("Data/BG/room.yaml");
    ASSERT_TRUE(again);
    EXPECT_NE(again->get_instance_id(), old_id);

    // A record without a data key is valid and holds an empty map.
    const Ref<DictionaryData> empty = load_record("Data/BG/empty.yaml");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->data().empty());
}

struct NullCase {
    std::string name;
    std::string path;
    std::vector<std::string_view> line;  // fragments of the one printed line
};

TEST_F(ResourceLoaderTest, FoldersMissingFilesAndBrokenFilesGiveNullWithOneLine) {
    write("Data/BG/sub/inner.yaml", "type: DictionaryData\n");
    write("Data/readme.txt", "not a resource");
    write("Data/broken.yaml", "type: DictionaryData\ndata:\n  a: [1, 2\n  b: 3\n");
    write("Data/first_key.yaml", "data: {}\ntype: DictionaryData\n");
    write("Data/unknown_type.yaml", "type: Texture\ndata: {}\n");
    write("Data/not_a_map.yaml", "type: DictionaryData\ndata: [1, 2]\n");
    write("Data/extra_key.yaml", "type: DictionaryData\ndata: {}\nextra: 1\n");
    write("Data/list.yaml", "- 1\n- 2\n");
    write("Data/empty.yaml", "");
    // The explicit length of 12 keeps the NUL bytes; without it the string would end after the
    // first two bytes.
    write("Data/binary.yaml", std::string("\xff\xfe\x00\x01garbage\x00", 12));
    const NullCase cases[] = {
        {"folder", "Data/BG/sub", {"res://Data/BG/sub", "is a folder"}},
        {"root", "res://", {"res://", "is a folder"}},
        {"missing", "Data/BG/none.yaml", {"res://Data/BG/none.yaml", "no such file"}},
        {"missing, unknown kind", "Data/none.txt", {"res://Data/none.txt", "no such file"}},
        {"no loader", "Data/readme.txt", {"res://Data/readme.txt", "no loader"}},
        {"refused", "../outside.yaml", {"Refused path", "leaves res://"}},
        {"syntax", "Data/broken.yaml", {"res://Data/broken.yaml:4:", "did not find expected"}},
        {"type not first",
         "Data/first_key.yaml",
         {"res://Data/first_key.yaml:1:1:", "must be type"}},
        {"unknown type",
         "Data/unknown_type.yaml",
         {"unknown_type.yaml:1:7:", "unknown resource type 'Texture'"}},
        {"data not a map", "Data/not_a_map.yaml", {"not_a_map.yaml:2:7:", "data must be a map"}},
        {"extra key", "Data/extra_key.yaml", {"extra_key.yaml:3:1:", "'extra'"}},
        {"list", "Data/list.yaml", {"list.yaml:1:1:", "a map that starts with type"}},
        {"empty", "Data/empty.yaml", {"empty.yaml:1:1:", "the file is empty"}},
        {"binary", "Data/binary.yaml", {"binary.yaml:"}},
    };
    for (const NullCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must print exactly one line, so those of the case before are dropped.
        clear_lines();
        EXPECT_FALSE(loader_->load(c.path));
        // A fatal check, since the loop below reads lines()[0].
        ASSERT_EQ(lines().size(), 1u) << (lines().empty() ? "" : lines()[0]);
        for (const std::string_view fragment : c.line) {
            EXPECT_NE(lines()[0].find(fragment), std::string::npos) << lines()[0];
        }
    }
}

TEST_F(ResourceLoaderTest, ExistsAsksForALoadableFileWithoutLoadingIt) {
    write("Data/a.yaml", "type: DictionaryData\n");
    write("Data/broken.yaml", "not: [closed");
    write("Data/notes.txt", "text");
    // Makes a folder whose name ends in .yaml, so a matching extension alone is not enough for
    // exists().
    write("Data/sub.yaml/inner.yaml", "type: DictionaryData\n");
    EXPECT_TRUE(loader_->exists("Data/a.yaml"));
    EXPECT_TRUE(loader_->exists("res://Data/broken.yaml"));  // only loading finds the damage
    EXPECT_FALSE(loader_->exists("Data/missing.yaml"));
    EXPECT_FALSE(loader_->exists("Data/notes.txt"));
    EXPECT_FALSE(loader_->exists("Data/sub.yaml"));
    EXPECT_FALSE(loader_->exists("../Data/a.yaml"));
    EXPECT_TRUE(lines().empty());

    loader_->add_format_loader(std::make_unique<TextFormatLoader>());
    // The same file was not loadable a moment ago; the answer depends on the format loaders
    // registered at the time of the call.
    EXPECT_TRUE(loader_->exists("Data/notes.txt"));
}

TEST_F(ResourceLoaderTest, RegisteredFormatLoadersReadTheirFilesAndTheFirstOneWins) {
    write("Data/notes.txt", "hello");
    write("Data/a.yaml", "type: DictionaryData\n");
    loader_->add_format_loader(std::make_unique<TextFormatLoader>());
    const Ref<TextResource> text = loader_->load_as<TextResource>("Data/notes.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");
    EXPECT_EQ(text->get_path(), "res://Data/notes.txt");
    // Getting a DictionaryData means the loader present from the start was asked before
    // TextFormatLoader, which takes yaml too.
    EXPECT_TRUE(loader_->load_as<DictionaryData>("Data/a.yaml"));
}

TEST_F(ResourceLoaderTest, ReferenceCyclesGiveNullInPlaceOfTheReference) {
    write("Data/a.yaml", "type: DictionaryData\ndata: {name: a, next: !res Data/b.yaml}\n");
    write("Data/b.yaml",
          "type: DictionaryData\ndata: {name: b, next: !res \"res://Data/a.yaml\"}\n");
    write("Data/self.yaml", "type: DictionaryData\ndata: {me: !res Data/self.yaml}\n");
    write("Data/dangling.yaml",
          "type: DictionaryData\ndata: {gone: !res Data/gone.yaml, kept: 1}\n");

    // Loading a.yaml loads b.yaml, which asks for a.yaml while that is still being loaded. Only
    // this closing reference becomes null: a still holds b, and b keeps its other values.
    const Ref<DictionaryData> a = loader_->load_as<DictionaryData>("Data/a.yaml");
    ASSERT_TRUE(a);
    const auto* b = a->data().get("next").to_object<DictionaryData>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->data().get("name"), Variant("b"));
    EXPECT_TRUE(b->data().get("next").is_nil());
    EXPECT_TRUE(printed({"Cannot load res://Data/a.yaml", "refers to itself",
                         "res://Data/a.yaml -> res://Data/b.yaml -> res://Data/a.yaml"}));
    EXPECT_TRUE(printed({"res://Data/b.yaml:2:", "could not be loaded; the value is null"}));

    // The shortest cycle, a file that names itself, is cut the same way and the record itself
    // still loads.
    const Ref<DictionaryData> self = loader_->load_as<DictionaryData>("Data/self.yaml");
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->data().get("me").is_nil());

    clear_lines();
    const Ref<DictionaryData> dangling = loader_->load_as<DictionaryData>("Data/dangling.yaml");
    ASSERT_TRUE(dangling);
    EXPECT_EQ(dangling->data().get("kept"), Variant(1));
    EXPECT_TRUE(printed({"res://Data/gone.yaml", "no such file"}));
    // Two lines are expected: the loader names the missing file by its full path, and the record
    // that refers to it quotes the reference as it was written.
    EXPECT_TRUE(printed({"res://Data/dangling.yaml:2:", "'Data/gone.yaml'", "null"}));

    // A chain of references too long to follow is cut where it gets too deep.
    for (int i = 0; i < 70; ++i) {
        // Writes 0.yaml to 69.yaml, each naming the next. 70.yaml is never written, but the depth
        // limit stops the chain before that matters.
        write(
            "Chain/" + std::to_string(i) + ".yaml",
            "type: DictionaryData\ndata: {next: !res Chain/" + std::to_string(i + 1) + ".yaml}\n");
    }
    clear_lines();
    Ref<DictionaryData> link = loader_->load_as<DictionaryData>("Chain/0.yaml");
    int depth = 0;
    // Follows the next values until one is null, counting the records that were really loaded.
    while (link) {
        ++depth;
        link = Ref<DictionaryData>::from_variant(link->data().get("next"));
    }
    // 0.yaml to 63.yaml make 64 records. 64.yaml would be the 65th, so it is refused and the next
    // value in 63.yaml is null.
    EXPECT_EQ(depth, 64);
    EXPECT_TRUE(printed({"Cannot load res://Chain/64.yaml", "more than 64 files deep"}));
}

// A folder of records numbers the same way whether a scan skips every folder and tests each
// file, or skips nothing (the listing has no navigation entries) and loads everything.
TEST_F(ResourceLoaderTest, BothScanningStylesNumberAFolderOfRecordsAlike) {
    // B.yaml and b.yaml differ only in case, so the temporary directory must be on a
    // case-sensitive file system; otherwise fewer than four files would be listed.
    for (const char* name : {"c.yaml", "a.yaml", "B.yaml", "b.yaml"}) {
        write(std::string("Data/CG/") + name,
              std::string("type: DictionaryData\ndata: {id: ") + name + "}\n");
    }
    std::vector<Variant> filtered, unfiltered;
    for (const DirEntry& entry : tree_->list_dir("Data/CG")) {
        const std::string path = "Data/CG/" + entry.name;
        // Pushed before any check, null results included. A listed entry that is not a record
        // would therefore make this list longer than the filtered one.
        unfiltered.push_back(loader_->load(path));
        if (entry.is_dir || !loader_->exists(path)) continue;
        const Ref<DictionaryData> record = loader_->load_as<DictionaryData>(path);
        if (record) filtered.push_back(record);
    }
    ASSERT_EQ(filtered.size(), 4u);
    // The second load of a path can return the object cached by the first, so the lists are
    // compared as values, order included.
    EXPECT_EQ(filtered, unfiltered);
    // The listing is in byte order, where "B" (0x42) comes before "a" (0x61).
    EXPECT_EQ(filtered[0].to_object<DictionaryData>()->data().get("id"), Variant("B.yaml"));
}

}  // namespace
}  // namespace vn
