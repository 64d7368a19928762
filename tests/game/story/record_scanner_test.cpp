/*
 * Compares the two scan styles of RecordScanner on the same folders. The describe helper flattens
 * a scan result into one string, so that order, gaps and kinds of entry are compared at once. The
 * first test uses a fixture folder on which both styles agree, the second writes a mixed folder on
 * which they differ.
 */
#include "game/story/record_scanner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/dictionary_data.h"
#include "tests/game/story/story_project.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::PrintedLines;
using test::StoryProject;
using test::TemporaryFolder;

// What each entry of a scanned list is: the record's name, "-" for null, or the class.
std::string describe(const Array& records) {
    std::string text;
    for (const Variant& entry : records) {
        // The record test comes first because a record is an Object too and would otherwise be
        // shown by its class.
        if (const auto* record = entry.to_object<DictionaryData>()) {
            text += record->data().get("name").to_string() + " ";
        } else if (const Object* object = entry.to_object()) {
            text += object->get_class() + " ";
        } else {
            text += "- ";
        }
    }
    return text;
}

void write(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    TemporaryFolder::write(path, test::bytes_of(text));
}

TEST(RecordScanner, BothStylesNumberAFolderOfRecordsAlike) {
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    // Here "null" is what the first record's name prints as; a null entry would show as "-".
    EXPECT_EQ(describe(RecordScanner::scan_filtered("Data/Chara/")),
              "null chara_mina chara_guest ");
    EXPECT_EQ(describe(RecordScanner::scan_unfiltered("res://Data/Chara")),
              "null chara_mina chara_guest ");
    EXPECT_TRUE(RecordScanner::scan_filtered("Data/Missing/").empty());
    EXPECT_TRUE(RecordScanner::scan_unfiltered("Data/Missing/").empty());
}

TEST(RecordScanner, OnlyTheUnfilteredStyleNumbersWhatIsNoRecord) {
    TemporaryFolder folder;
    const auto record = [](const char* name) {
        return std::string("type: DictionaryData\ndata: {name: ") + name + "}\n";
    };
    write(folder / "project.yaml", "application: {name: scan, id: scan}\n");
    write(folder / "Data/CG/a.yaml", record("a"));
    write(folder / "Data/CG/b/inner.yaml", record("inner"));
    write(folder / "Data/CG/c.txt", "not a record");
    write(folder / "Data/CG/d.scene", "type: PackedScene\nroot: {type: Node, name: d}\n");
    write(folder / "Data/CG/e.yaml", "type: DictionaryData\ndata: {name: [unclosed\n");
    write(folder / "Data/CG/f.yaml", record("f"));
    PrintedLines printed;
    StoryProject project(folder.path().string());
    EXPECT_EQ(describe(RecordScanner::scan_filtered("Data/CG/")), "a f ");
    // The unfiltered list keeps a place for what is no record: the subfolder b, c.txt and the
    // unparsable e.yaml become null, and d.scene keeps its class. So f has index 5 here but index
    // 1 in the filtered list. Neither style descends into b.
    EXPECT_EQ(describe(RecordScanner::scan_unfiltered("Data/CG/")), "a - - PackedScene - f ");
    EXPECT_TRUE(printed.has({"e.yaml"}));
}

}  // namespace
}  // namespace vn
