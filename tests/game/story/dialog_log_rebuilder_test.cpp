/*
 * Rebuilds a dialogue log backwards from a line of the two_chapters project and compares it as
 * JSON. The Route is first resumed at the line with the choices made, then DialogLogRebuilder
 * combines it with the lines of Chapters and the scanned character records.
 */
#include "game/story/dialog_log_rebuilder.h"

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/io/json_writer.h"
#include "game/story/chapters.h"
#include "game/story/record_scanner.h"
#include "game/story/route.h"
#include "tests/game/story/story_project.h"

namespace vn {
namespace {

using test::PrintedLines;
using test::StoryProject;

TEST(DialogLogRebuilder, RebuildsNamesColoursAndVoicesAcrossAChoiceAndAChapter) {
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    const Ref<Route> route = make_ref<Route>();
    const Ref<Chapters> chapters = make_ref<Chapters>();
    const Dictionary choice{{"c0", 0}};
    ASSERT_TRUE(route->resume(18, choice).reached());
    // Ten entries are asked for. They begin with 17, the line before 18, and reach back to 4; ids
    // 13 to 16 do not appear.
    const Array log = DialogLogRebuilder::build(
        *route, *chapters, RecordScanner::scan_unfiltered("Data/Chara/"), 18, choice, 10);
    // Writes the part common to the entries; rest brings its own leading comma, so an empty rest
    // still gives valid JSON.
    const auto entry = [](int id, const char* choice_text, const char* rest) {
        return format(R"({"id":%s,"dialog":"dialog_%s","choice":%s%s})", id, id, choice_text, rest);
    };
    const char* c0 = R"({"c0":0})";
    const char* mina = R"(,"a_id":1,"name":"chara_mina","color":"#e07a5fff")";
    // Entry 4 has no choice yet while those from 5 on carry c0, so each entry shows the choices as
    // they stood at its line.
    const std::string expected =
        "[" +
        entry(
            17, c0,
            R"(,"a_id":1,"name":"chara_mystery","voice":"res://Audio/Voice/en/c1/d_17.ogg","color":"#e07a5fff")") +
        "," + entry(12, c0, mina) + "," +
        entry(11, c0, R"(,"a_id":2,"name":"chara_guest","color":"#3d405bff")") + "," +
        entry(10, c0, mina) + "," + entry(9, c0, R"(,"a_id":0,"name":null,"color":"#ffffff00")") +
        "," + entry(8, c0, "") + "," + entry(7, c0, "") + "," + entry(6, c0, "") + "," +
        entry(5, c0, mina) + "," +
        entry(4, "{}", R"(,"a_id":2,"name":"chara_stranger","color":"#3d405bff")") + "]";
    EXPECT_EQ(JsonWriter::write(log, JsonWriter::Style::Compact), expected);
}

TEST(DialogLogRebuilder, ASpeakerWithoutARecordKeepsItsNameWithoutColour) {
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    const Ref<Route> route = make_ref<Route>();
    const Ref<Chapters> chapters = make_ref<Chapters>();
    ASSERT_TRUE(route->resume(3, {}).reached());
    const Array narrator_only{RecordScanner::scan_unfiltered("Data/Chara/")[0]};
    const Array log = DialogLogRebuilder::build(*route, *chapters, narrator_only, 3, {}, 1);
    EXPECT_EQ(
        JsonWriter::write(log, JsonWriter::Style::Compact),
        R"([{"id":2,"dialog":"dialog_2","choice":{},"a_id":1,"name":"","color":"#ffffff00"}])");
    EXPECT_TRUE(printed.has({"line 2 is spoken by character 1, which has no record"}));
}

}  // namespace
}  // namespace vn
