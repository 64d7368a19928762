/*
 * Exercises the static helpers of Func: range and wrap arithmetic, bus volume, project settings
 * and voice lookup. The helpers take no server or project argument, so a test first builds the
 * AudioServer or StoryProject that the calls work on and keeps it alive until its end.
 * PrintedLines is set up before either, and the checks read from it what was reported.
 */
#include "game/story/func.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_server.h"
#include "tests/game/story/story_project.h"

namespace vn {
namespace {

using test::PrintedLines;
using test::StoryProject;

TEST(Func, InclusiveRangesHoldBothEnds) {
    struct Case {
        double value;
        Vec2 range;
        bool inside;
    };
    // Both bounds belong to the range, so (5, 5) holds exactly 5. A reversed range such as (6, 5)
    // holds nothing, not even its own ends.
    const Case cases[] = {{5, {5, 5}, true},    {5, {3, 5}, true},    {3, {3, 5}, true},
                          {5.5, {3, 5}, false}, {2.9, {3, 5}, false}, {6, {6, 5}, false},
                          {5, {6, 5}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.value << " in (" << c.range.x << ", " << c.range.y << ")");
        EXPECT_EQ(Func::is_inside_range(c.value, c.range), c.inside);
    }
}

TEST(Func, CycleWrapsOnceIntoTheBounds) {
    struct Case {
        double value, addition, result;
    };
    // The bounds 1 and 5 span five values, and that span is applied once, not until the result
    // fits: 5 + 6 = 11 gives 6, and 1 - 7 = -6 gives -1.
    const Case cases[] = {{5, 1, 1}, {1, -1, 5}, {4, 3, 2},   {2, -3, 4},    {3, 5, 3},
                          {5, 0, 5}, {5, 6, 6},  {1, -7, -1}, {5, 0.5, 5.5}, {3, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.value << ", " << c.addition << ")");
        EXPECT_DOUBLE_EQ(Func::cycle(c.value, c.addition, 1, 5), c.result);
    }
}

TEST(Func, SetsBusLevelsAndMutesAtExactlyZero) {
    PrintedLines printed;
    AudioServer::Settings settings;
    settings.buses = {"Master", "BGM", "SFX", "Voice"};
    AudioServer server(settings);
    const int bgm = server.get_bus_index("BGM");
    struct Case {
        double value;
        double db;
        bool mute;
    };
    // Levels are linear and convert as 20 * log10(value), so 0.5 gives about -6.02 dB. Row order
    // matters: 1e-9 comes right after 0.0 and so also shows that a tiny nonzero level lifts the
    // mute again.
    const Case cases[] = {{1.0, 0.0, false},
                          {0.5, -6.0206, false},
                          {0.0, 0.0, true},
                          {1e-9, -180.0, false},
                          {0.25, -12.0412, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Func::set_audio_volume("BGM", c.value);
        EXPECT_EQ(server.is_bus_mute(bgm), c.mute);
        // The db of the muted row is a filler and is not compared.
        if (!c.mute) {
            EXPECT_NEAR(server.get_bus_volume_db(bgm), c.db, 1e-3);
        }
    }
    Func::set_audio_volume("Ambience", 0.5);
    EXPECT_TRUE(printed.has({"Audio bus Ambience does not exist"}));
}

TEST(Func, ReadsTheProjectsSettings) {
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    EXPECT_EQ(Func::get_reference_size(), Vec2(1280, 720));
    EXPECT_EQ(Func::get_cg_gallery_grid_size(), Vec2(4, 3));
    EXPECT_EQ(Func::get_save_slot_grid_size(), Vec2(3, 2));
    EXPECT_EQ(Func::get_save_slot_page_count(), 5);
    EXPECT_EQ(Func::get_dialog_log_max_count(), 10);
    EXPECT_EQ(Func::get_dialog_log_visible_count(), 4);
    EXPECT_EQ(Func::get_dialog_log_default_separation(), 12.0);
    EXPECT_EQ(Func::set_screen_size_override(), Vec2(0, 0));
    EXPECT_EQ(Func::get_file_path("data"), "user://save/%s.sav");
    EXPECT_EQ(Func::get_file_pepper("data"), "fixture-pepper");
    EXPECT_TRUE(printed.lines().empty());
}

TEST(Func, ReportsAMissingOrMistypedSettingByItsKey) {
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    EXPECT_EQ(Func::get_file_path("system"), "");
    EXPECT_TRUE(printed.has({"Project setting vn/files/system/path is missing"}));
    // The report names the key and must not carry the pepper into the output.
    EXPECT_FALSE(printed.has({"fixture-pepper"}));

    // The fixture holds 5 here; text in its place is reported with both types and reads as 0.
    project.settings().set("vn/settings/data_slot/page_count", "five");
    EXPECT_EQ(Func::get_save_slot_page_count(), 0);
    EXPECT_TRUE(printed.has({"Project setting vn/settings/data_slot/page_count is text, not int"}));
}

TEST(Func, FindsTheVoiceOfALineByChapterAndDialogId) {
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    const Ref<AudioStream> voice = Func::get_voice(1, 17);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->get_path(), "res://Audio/Voice/en/c1/d_17.ogg");
    EXPECT_NEAR(Func::get_voice_length(1, 17).to_real(), 0.25, 0.01);
    // The chapter-local index (7) and another chapter find nothing.
    EXPECT_FALSE(Func::get_voice(1, 7));
    EXPECT_FALSE(Func::get_voice(0, 17));
    // A line without a voice yields nil, not a length of 0, and nothing is printed about it.
    EXPECT_TRUE(Func::get_voice_length(1, 18).is_nil());
    EXPECT_TRUE(printed.lines().empty());
}

}  // namespace
}  // namespace vn
