/*
 * Folds the effects of successive story lines, written as JSON, into an EffectState and compares
 * the state they leave as compact JSON. Plain keys keep their last value, while cg, vfx and
 * portrait follow rules of their own that depend on what is already in the state, so the order of
 * the lines matters. Chapters takes part only to say which effects are one-time ones and to turn
 * effect values into records.
 */
#include "game/story/effect_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/json_reader.h"
#include "engine/io/json_writer.h"
#include "game/story/chapters.h"
#include "tests/game/story/story_project.h"

namespace vn {
namespace {

// A parse error is recorded with EXPECT_TRUE because a fatal ASSERT cannot be used in a function
// that returns a value.
Variant json(const std::string& text) {
    const IoResult<Variant> value = JsonReader::parse(text, "case");
    EXPECT_TRUE(value.ok()) << value.message();
    return value.value();
}

// The lines are merged one after the other into a single state, and only the final state is
// compared.
struct MergeCase {
    const char* name;
    std::vector<std::string> lines;  // each line's effects, as JSON
    const char* state;               // the state after all of them, as compact JSON
};

// For portraits it matters whether the state already has the portrait key. The first portrait
// effect drops anim and leaves out portraits with no parameters left, even the key itself if none
// remain. Once the key exists a newcomer is taken whole, anim included, while new parameters for a
// portrait on stage are merged without anim. Null takes a portrait away but keeps the key, so
// {"portrait":{}} differs from having no key.
TEST(EffectState, FoldsLinesIntoTheStateTheyLeave) {
    // Repeated advances are kept as one count. After ["rain", {}] the first advance only sets the
    // action, the second adds value [2], and the fourth gives [4], so replaying the one record
    // equals replaying them all. An advance that follows another action, such as fall with value
    // [7], starts afresh without a value. Removing the last effect deletes the vfx key, and a true
    // for cg counts only while a cg is shown, without replacing its number.
    const MergeCase cases[] = {
        // Plain keys: the last value wins; name never enters.
        {"last value of every key",
         {R"({"bg": 1, "bgm": 2, "name": "x"})", R"({"bg": 4, "screen": [2, ["#fff"]]})"},
         R"({"bg":4,"bgm":2,"screen":[2,["#fff"]]})"},
        // CG.
        {"cg shown, advanced, removed",
         {R"({"cg": 3})", R"({"cg": true})", R"({"cg": false})"},
         "{}"},
        {"cg shown and advanced", {R"({"cg": 3})", R"({"cg": true})"}, R"({"cg":3})"},
        {"cg replaced", {R"({"cg": 3})", R"({"cg": 5})"}, R"({"cg":5})"},
        {"advance without a cg", {R"({"cg": true})"}, "{}"},
        // Persistent effects.
        {"created, then advanced twice",
         {R"({"vfx": ["rain", {}]})", R"({"vfx": ["rain", {"action": "advance"}]})",
          R"({"vfx": ["rain", {"action": "advance"}]})"},
         R"({"vfx":[["rain",{"action":"advance","value":[2]}]]})"},
        {"a third advance counts on",
         {R"({"vfx": ["rain", {"action": "advance"}]})",
          R"({"vfx": ["rain", {"action": "advance"}]})",
          R"({"vfx": ["rain", {"action": "advance"}]})",
          R"({"vfx": ["rain", {"action": "advance"}]})"},
         R"({"vfx":[["rain",{"action":"advance","value":[4]}]]})"},
        {"removing the last effect removes the key",
         {R"({"vfx": ["rain", {}]})", R"({"vfx": ["rain", {"action": "advance"}]})",
          R"({"vfx": ["rain", {"action": "remove"}]})"},
         "{}"},
        {"remove stops the record: no other effect takes its later parameters",
         {R"({"vfx": {"0": ["rain", {}], "1": ["snow", {"pos": 1}]}})",
          R"({"vfx": ["rain", {"action": "remove", "pos": 9}]})"},
         R"({"vfx":[["snow",{"pos":1}]]})"},
        {"another action turns into an advance and loses its value",
         {R"({"vfx": ["rain", {"action": "fall", "value": [7]}]})",
          R"({"vfx": ["rain", {"action": "advance"}]})"},
         R"({"vfx":[["rain",{"action":"advance"}]]})"},
        {"other actions are ignored, other parameters replace",
         {R"({"vfx": ["rain", {"action": "advance", "speed": 1}]})",
          R"({"vfx": ["rain", {"action": "fall", "speed": 3, "value": [5]}]})"},
         R"({"vfx":[["rain",{"action":"advance","speed":3,"value":[5]}]]})"},
        {"effects in the order they first came in, same names kept apart in one value",
         {R"({"vfx": {"0": ["rain", {}], "1": ["snow", {}]}})", R"({"vfx": ["fog", {}]})",
          R"({"vfx": ["rain", {"pos": 2}]})"},
         R"({"vfx":[["rain",{"pos":2}],["snow",{}],["fog",{}]]})"},
        {"a one-time effect is never in the state",
         {R"({"vfx": ["flash", {"action": "advance"}]})",
          R"({"vfx": {"0": ["flash", {}], "1": ["rain", {}]}})"},
         R"({"vfx":[["rain",{}]]})"},
        {"a wrapped record is appended unchanged and never merged",
         {R"({"vfx": ["rain", {}]})", R"({"vfx": [["rain", {"action": "remove"}]]})"},
         R"({"vfx":[["rain",{}],[["rain",{"action":"remove"}]]]})"},
        {"parameters that are no dictionary change nothing",
         {R"({"vfx": ["rain", {"pos": 1}]})", R"({"vfx": ["rain", null]})"},
         R"({"vfx":[["rain",{"pos":1}]]})"},
        // Portraits.
        {"the first portrait effect drops anim",
         {R"({"portrait": [1, {"pos": [3, 4], "anim": "enter"}]})"},
         R"({"portrait":{"1":[1,{"pos":[3,4]}]}})"},
        {"null removes a portrait, the key stays, a later one comes in whole",
         {R"({"portrait": [1, {"pos": 1, "anim": "enter"}]})", R"({"portrait": [1, null]})",
          R"({"portrait": [2, {"anim": "jump"}]})"},
         R"({"portrait":{"2":[2,{"anim":"jump"}]}})"},
        {"emptied portraits stay as an empty map",
         {R"({"portrait": [1, {"pos": 1}]})", R"({"portrait": [1, null]})"},
         R"({"portrait":{}})"},
        {"a bare first portrait leaves no portrait key", {R"({"portrait": 3})"}, "{}"},
        {"a first portrait with only anim leaves no portrait key",
         {R"({"portrait": {"0": [3, {"anim": "enter"}]}})"},
         "{}"},
        {"a bare portrait after another is added",
         {R"({"portrait": [1, {"pos": 1}]})", R"({"portrait": 3})"},
         R"({"portrait":{"1":[1,{"pos":1}],"3":[3,{}]}})"},
        {"later parameters merge into the portrait on stage, without anim",
         {R"({"portrait": [1, {"pos": 1, "color": "a"}]})",
          R"({"portrait": [1, {"pos": 2, "anim": "shake", "scale": 2}]})"},
         R"({"portrait":{"1":[1,{"pos":2,"color":"a","scale":2}]}})"},
        {"a null record of a portrait not on stage is not added",
         {R"({"portrait": [1, {"pos": 1}]})", R"({"portrait": [4, null]})"},
         R"({"portrait":{"1":[1,{"pos":1}]}})"},
        {"first portraits keyed by character, bare ones dropped",
         {R"({"portrait": {"0": [2, {"pos": 1}], "1": 5, "2": [6, null]}})"},
         R"({"portrait":{"2":[2,{"pos":1}]}})"},
        {"unknown forms add nothing", {R"({"portrait": "x", "vfx": true})"}, "{}"},
    };
    test::PrintedLines printed;
    // The tables are empty because merging needs no line lookups; flash is the one effect treated
    // as one-time.
    const Ref<Chapters> chapters =
        make_ref<Chapters>(make_ref<DictionaryData>(), Dictionary(), Array{"flash"});
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each case, so that nothing merged earlier decides whether a portrait or
        // effect counts as the first.
        EffectState state(*chapters);
        for (const std::string& line : c.lines) state.merge(json(line).to_dictionary());
        // The comparison is of text, so the order of effects, portraits and parameters is checked
        // as well as their values.
        EXPECT_EQ(JsonWriter::write(state.data(), JsonWriter::Style::Compact), c.state);
    }
}

TEST(EffectState, ReportsTheEffectsLoaded) {
    test::PrintedLines printed;
    // No one-time effects are named here, so rain enters the state.
    const Ref<Chapters> chapters =
        make_ref<Chapters>(make_ref<DictionaryData>(), Dictionary(), Array());
    EffectState state(*chapters);
    state.merge(json(R"({"vfx": ["rain", {}]})").to_dictionary());
    // The printed value is the list of records held in the state, hence the second pair of
    // brackets around a single record.
    EXPECT_TRUE(printed.has({"Loaded vfx value -> [[rain, {}]]"}));
}

}  // namespace
}  // namespace vn
