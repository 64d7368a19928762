/*
 * Checks Chapters on small tables built in memory and then on the two_chapters project read
 * through StoryProject. A line is found in two steps: its id selects the chapter whose range holds
 * it, and the id less the first id of that range is its key in the chapter's table. On top of
 * these lookups come the conversion of effect values into records, the rebuilding of the effects
 * that led up to a line, and the completion of log entries. Results often share the tables' own
 * dictionaries, so several tests check what is shared and what is copied.
 */
#include "game/story/chapters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/class_builder.h"
#include "engine/io/json_writer.h"
#include "game/stage/vn_props.h"
#include "tests/game/story/story_project.h"

namespace vn {
namespace {

using test::PrintedLines;
using test::StoryProject;

// Nested results are compared as one text, which also fixes the order of their keys.
std::string compact(const Variant& value) {
    return JsonWriter::write(value, JsonWriter::Style::Compact);
}

// Chapters (0, 99) and (100, 250); line 130 has effects but no actor.
Ref<Chapters> two_chapters() {
    const Ref<DictionaryData> table = make_ref<DictionaryData>(
        Dictionary{{0, Dictionary{{"data_path", "c0"}, {"range", Vec2(0, 99)}}},
                   {1, Dictionary{{"data_path", "c1"}, {"range", Vec2(100, 250)}}}});
    const Ref<DictionaryData> c0 = make_ref<DictionaryData>(
        Dictionary{{5, Dictionary{{"actor", 2}, {"effects", Dictionary{{"bg", 1}}}}}});
    const Ref<DictionaryData> c1 = make_ref<DictionaryData>(Dictionary{
        {30, Dictionary{{"effects", Dictionary{{"bg", 3}}}}}, {31, Dictionary{{"actor", 4}}}});
    return make_ref<Chapters>(table, Dictionary{{0, c0}, {1, c1}}, Array{"flash"});
}

TEST(Chapters, LooksUpChaptersAndLines) {
    PrintedLines printed;
    const Ref<Chapters> chapters = two_chapters();
    // Ids may be reals. Both ends of a range belong to it, and 99.5 falls between 99 and 100, so
    // it has no chapter and gives -1.
    const std::pair<double, int64_t> chapter_of[] = {{100, 1},  {99.0, 0}, {0, 0},    {250, 1},
                                                     {251, -1}, {-1, -1},  {99.5, -1}};
    for (const auto& [id, chapter] : chapter_of) {
        SCOPED_TRACE(id);
        EXPECT_EQ(chapters->get_chapter_id(id), chapter);
    }
    EXPECT_EQ(chapters->get_chapter_range(1), Vec2(100, 250));
    // An unknown chapter gives an empty range and not an error.
    EXPECT_EQ(chapters->get_chapter_range(7), Vec2(0, 0));
    // 130 less the chapter's first id 100 is 30.
    EXPECT_EQ(chapters->get_chapter_dialog_id(1, 130), 30);

    EXPECT_EQ(chapters->get_char_id(0, 5), 2);
    EXPECT_EQ(chapters->get_char_id(1, 131), 4);
    EXPECT_EQ(chapters->get_char_id(1, 130), 0);  // effects but no actor
    EXPECT_EQ(chapters->get_char_id(1, 140), 0);  // no entry
    EXPECT_EQ(chapters->get_char_id(7, 5), 0);    // no such chapter

    EXPECT_TRUE(chapters->is_vfx_onetime("flash"));
    EXPECT_FALSE(chapters->is_vfx_onetime("rain"));
}

TEST(Chapters, GivesTheLinesOwnEffectsDictionary) {
    PrintedLines printed;
    const Ref<Chapters> chapters = two_chapters();
    // The result is the dictionary held by the table itself and not a copy, so writing to it would
    // change the story data.
    const Dictionary effects = chapters->get_effects(1, 130);
    const auto* table = chapters->get_dialog_data().get(1).to_object<DictionaryData>();
    EXPECT_TRUE(
        effects.same_as(table->data().get(30).as_dictionary().get("effects").as_dictionary()));
    EXPECT_TRUE(printed.has({"Effect found"}));

    printed.clear();
    Dictionary none = chapters->get_effects(1, 131);
    EXPECT_TRUE(none.empty());
    none.set("x", 1);  // a new dictionary of the caller's own
    EXPECT_TRUE(chapters->get_effects(1, 131).empty());
    EXPECT_FALSE(printed.has({"Effect found"}));
}

TEST(Chapters, ConvertsEffectValuesIntoRecords) {
    struct Case {
        const char* name;
        Variant value;
        const char* portraits;  // unique false
        const char* effects;    // unique true
    };
    const Dictionary parameters{{"pos", 1}};
    // Without unique a record is filed under its first element, the character, so a second record
    // of character 1 replaces the first but keeps its place in the order. With unique, records are
    // numbered from 0 and both survive. A lone integer is the exception: 3 gets the key 3 either
    // way. Integers become a record with empty parameters, while a record's own null parameters
    // stay null.
    const Case cases[] = {
        {"integer", 3, R"({"3":[3,{}]})", R"({"3":[3,{}]})"},
        {"one record", Array{2, parameters}, R"({"2":[2,{"pos":1}]})", R"({"0":[2,{"pos":1}]})"},
        {"dictionary of integers and records", Dictionary{{0, 1}, {1, Array{4, Variant()}}},
         R"({"1":[1,{}],"4":[4,null]})", R"({"0":[1,{}],"1":[4,null]})"},
        {"one character twice: the later record in the earlier place",
         Dictionary{
             {0, Array{1, Dictionary{{"a", 1}}}}, {1, 2}, {2, Array{1, Dictionary{{"b", 2}}}}},
         R"({"1":[1,{"b":2}],"2":[2,{}]})", R"({"0":[1,{"a":1}],"1":[2,{}],"2":[1,{"b":2}]})"},
        {"text", "rain", "{}", "{}"},
        {"boolean", true, "{}", "{}"},
        {"real", 3.0, "{}", "{}"},
        {"empty list", Array{}, "{}", "{}"},
    };
    PrintedLines printed;
    const Ref<Chapters> chapters = two_chapters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compact(chapters->convert_effect_dic(c.value)), c.portraits);
        EXPECT_EQ(compact(chapters->convert_effect_dic(c.value, true)), c.effects);
    }
    // Records are the value's own lists.
    const Array record{2, parameters};
    EXPECT_TRUE(chapters->convert_effect_dic(record).get(2).as_array().same_as(record));
    EXPECT_TRUE(chapters->convert_effect_dic(Dictionary{{5, record}}, true)
                    .get(5)
                    .as_array()
                    .same_as(record));
}

// One line per id of chapter 1 (100..250) whose effects name it: {"k<id>": id, "bg": id}.
Ref<Chapters> numbered_lines() {
    Dictionary lines;
    for (int64_t id = 100; id <= 250; ++id) {
        lines.set(id - 100, Dictionary{{"effects",
                                        Dictionary{{"bg", id}, {"k" + std::to_string(id), true}}}});
    }
    const Ref<DictionaryData> table = make_ref<DictionaryData>(Dictionary{
        {0, Dictionary{{"range", Vec2(0, 99)}}}, {1, Dictionary{{"range", Vec2(100, 250)}}}});
    // Chapter 0 has a range but no table of lines.
    return make_ref<Chapters>(table, Dictionary{{1, make_ref<DictionaryData>(lines)}}, Array());
}

// Lists the ids in the order they were merged, turning k100 and k101 into "100 101 ". The key bg
// is skipped, as it carries no id in its name.
std::string merged_lines(const Dictionary& state) {
    std::string ids;
    for (const auto& [key, value] : state) {
        if (key != Variant("bg")) ids += key.as_string().substr(1) + " ";
    }
    return ids;
}

TEST(Chapters, RebuildsTheEffectsOfTheLinesBeforeTheCurrentOne) {
    struct Case {
        const char* name;
        int64_t current;
        Array lookup;
        std::string merged;
        int64_t bg;  // -1: none
    };
    std::string first_stretch;
    for (int id = 100; id <= 120; ++id) first_stretch += std::to_string(id) + " ";
    std::string second_stretch;
    for (int id = 150; id <= 159; ++id) second_stretch += std::to_string(id) + " ";
    // Ranges are walked in turn, ends included, until the current line is met, and that line is
    // left out. For 160 the walk reads 100 to 120, jumps to 150 and stops after 159, which is
    // therefore the last bg. If the current line is never met, as with 200 after (100, 101), the
    // walk ends with the last range.
    const Case cases[] = {
        {"one stretch", 104, Array{Vec2(100, 104)}, "100 101 102 103 ", 103},
        {"two stretches", 160, Array{Vec2(100, 120), Vec2(150, 160)},
         first_stretch + second_stretch, 159},
        {"the first line of the stretch: nothing", 100, Array{Vec2(100, 104)}, "", -1},
        {"stops where it meets the line, in any stretch", 102,
         Array{Vec2(100, 104), Vec2(150, 151)}, "100 101 ", 101},
        {"ranges used up first: what was built", 200, Array{Vec2(100, 101)}, "100 101 ", 101},
        {"no ranges: nothing", 105, Array{}, "", -1},
    };
    PrintedLines printed;
    const Ref<Chapters> chapters = numbered_lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Dictionary state = chapters->get_prev_effects(c.current, c.lookup);
        EXPECT_EQ(merged_lines(state), c.merged);
        // The default of -1 stands for a state without bg, which a walk that merged nothing leaves
        // behind.
        EXPECT_EQ(state.get("bg", -1), Variant(c.bg));
    }
}

TEST(Chapters, AbsurdRangesEndTheWalkWithoutOverflow) {
    PrintedLines printed;
    // NaN and 1e300 have no int64_t value, and in C++ converting them directly is undefined
    // behaviour, so bounds of this kind have to be handled before they become line ids.
    const Ref<DictionaryData> table =
        make_ref<DictionaryData>(Dictionary{{0, Dictionary{{"range", Vec2(std::nan(""), 1e300)}}}});
    const Ref<Chapters> chapters = make_ref<Chapters>(table, Dictionary(), Array());
    // The extremes press on the arithmetic of the walk: with INT64_MIN as the current line there
    // is no smaller integer to step back to, and counting past the largest one would overflow.
    // Each case must end with an empty state.
    const std::pair<Array, int64_t> cases[] = {
        {Array{Vec2(1e300, 1e300)}, 5},
        {Array{Vec2(-1e300, -1e300)}, INT64_MIN},
        {Array{Vec2(std::nan(""), 3)}, 2},
    };
    for (const auto& [lookup, current] : cases) {
        SCOPED_TRACE(Variant(lookup).to_string());
        EXPECT_TRUE(chapters->get_prev_effects(current, lookup).empty());
    }
    EXPECT_EQ(chapters->get_chapter_dialog_id(0, 5), 0);  // NaN first id: index 0
}

TEST(Chapters, RebuildingLeavesTheTablesUnchanged) {
    PrintedLines printed;
    const Ref<DictionaryData> table =
        make_ref<DictionaryData>(Dictionary{{0, Dictionary{{"range", Vec2(0, 9)}}}});
    const Ref<DictionaryData> lines = make_ref<DictionaryData>(Dictionary{
        {0, Dictionary{{"effects", Dictionary{{"vfx", Array{"rain", Dictionary()}},
                                              {"portrait",
                                               Array{1, Dictionary{{"pos", 1}, {"anim", "a"}}}}}}}},
        {1, Dictionary{
                {"effects", Dictionary{{"vfx", Array{"rain", Dictionary{{"action", "advance"}}}},
                                       {"portrait", Array{1, Dictionary{{"pos", 2}}}}}}}}});
    // The text of the table before the walk, to be compared once the result has been altered.
    const std::string before = compact(lines->data());
    const Ref<Chapters> chapters = make_ref<Chapters>(table, Dictionary{{0, lines}}, Array());
    const Dictionary state = chapters->get_prev_effects(2, Array{Vec2(0, 2)});
    EXPECT_EQ(compact(state),
              R"({"vfx":[["rain",{"action":"advance"}]],"portrait":{"1":[1,{"pos":2}]}})");
    // Reaches the innermost dictionary of the result, the parameters of rain. Changing it must not
    // show in the table, so copying only the outer levels would not be enough.
    Dictionary rain = state.get("vfx").as_array()[0].as_array()[1].as_dictionary();
    rain.set("changed", true);
    EXPECT_EQ(compact(lines->data()), before);
}

TEST(Chapters, LoadsEveryTableAndLearnsTheOneTimeEffects) {
    VNProps::class_static();  // the effect scenes' root classes, of which the scan reads the flag
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    // Without arguments the constructor reads its tables from the project, so the StoryProject has
    // to be in place first.
    const Ref<Chapters> chapters = make_ref<Chapters>();
    EXPECT_EQ(printed.lines(), std::vector<std::string>{}) << "nothing to report";
    EXPECT_EQ(chapters->get_one_time_effects(), Array{"flash"});
    EXPECT_EQ(chapters->get_dialog_data().keys(), (Array{0, 1}));
    EXPECT_EQ(chapters->get_chapter_id(12), 1);
    EXPECT_EQ(chapters->get_char_id(1, 12), 1);
    EXPECT_EQ(chapters->get_char_id(0, 4), 2);
    EXPECT_EQ(compact(chapters->get_effects(1, 17)),
              R"({"cg":true,"screen":1,"name":"chara_mystery"})");
}

TEST(Chapters, CompletesLogEntriesAcrossChapters) {
    PrintedLines printed;
    StoryProject project(StoryProject::fixture("two_chapters"));
    const Ref<Chapters> chapters = make_ref<Chapters>();
    Array log;
    // The log runs from the newest line to the oldest and crosses from chapter 1 into chapter 0 on
    // the way.
    for (int64_t id : {17, 12, 11, 9, 6, 4}) log.push_back(Dictionary{{"id", id}});
    const Array completed = chapters->add_log_name(log);
    // Entries are completed in place: the array returned is the one passed in.
    EXPECT_TRUE(completed.same_as(log));
    EXPECT_EQ(
        compact(log),
        R"([{"id":17,"a_id":1,"name":"chara_mystery","voice":"res://Audio/Voice/en/c1/d_17.ogg"},)"
        R"({"id":12,"a_id":1,"name":""},{"id":11,"a_id":2,"name":""},{"id":9,"a_id":0,"name":""},)"
        R"({"id":6},{"id":4,"a_id":2,"name":"chara_stranger"}])");
    EXPECT_TRUE(chapters->add_log_name(Array()).empty());
}

}  // namespace
}  // namespace vn
