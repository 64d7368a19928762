/*
 * Checks how GameState holds the running game's record and its quick copy. set_data() keeps the
 * caller's object itself, while saving and loading the quick copy each make a new record whose
 * plain fields are copied but whose containers stay shared. load_data() instead rewrites the
 * current record in place from a log entry. When the record an operation needs is missing, it
 * prints a line and changes nothing.
 */
#include "game/persistence/game_state.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"
#include "engine/image/image.h"
#include "tests/support/same_value.h"

namespace vn {
namespace {

using test::same_value;

// Builds new containers and a new picture at each call, so a test that finds the same object in
// two records knows it was shared and not made twice.
Ref<DictionaryData> game_at(int64_t dialog) {
    return make_ref<DictionaryData>(Dictionary{
        {"dialog", dialog},
        {"chapter", 1},
        {"choice", Dictionary{{"c0", 1}}},
        {"thumb", Image::create(4, 4)},
        {"datetime", Dictionary{{"year", 2026}}},
    });
}

Variant field(const Ref<DictionaryData>& record, const char* key) {
    return record->data().get(key);
}

TEST(GameState, HoldsTheCurrentRecordItselfUntilItIsCleared) {
    GameState state;
    EXPECT_FALSE(state.get_data());
    const Ref<DictionaryData> game = game_at(3);
    state.set_data(game);
    EXPECT_EQ(state.get_data(), game);
    // Written through the test's own reference and seen through the state, as both are one object.
    game->data().set("dialog", 4);
    EXPECT_EQ(field(state.get_data(), "dialog"), Variant(4));
    state.set_data(nullptr);
    EXPECT_FALSE(state.get_data());
}

TEST(GameState, QuickCopiesMoveApartButShareTheirContainers) {
    GameState state;
    state.set_data(game_at(10));
    EXPECT_FALSE(state.get_quick_data());
    state.save_game_quick();
    const Ref<DictionaryData> quick = state.get_quick_data();
    ASSERT_TRUE(quick);
    EXPECT_NE(quick, state.get_data());

    // The play screen moves on and answers a choice.
    state.get_data()->data().set("dialog", 11);
    state.get_data()->data().set("chapter", 2);
    // Setting a number replaces the field of one record, but this adds a key inside the dictionary
    // that both records point to, so c1 shows up in the quick copy too.
    field(state.get_data(), "choice").to_dictionary().set("c1", 0);
    EXPECT_EQ(field(quick, "dialog"), Variant(10));
    EXPECT_EQ(field(quick, "chapter"), Variant(1));
    EXPECT_TRUE(same_value(field(quick, "choice"), Dictionary{{"c0", 1}, {"c1", 0}}));
    for (const char* shared : {"choice", "datetime", "thumb"}) {
        SCOPED_TRACE(shared);
        EXPECT_TRUE(field(quick, shared) == field(state.get_data(), shared)) << "the same object";
    }
    EXPECT_TRUE(field(quick, "choice")
                    .as_dictionary()
                    .same_as(field(state.get_data(), "choice").as_dictionary()));

    // Loading twice gives the same line, and the quick copy stays as it was.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        state.load_game_quick();
        EXPECT_NE(state.get_data(), quick);
        EXPECT_EQ(field(state.get_data(), "dialog"), Variant(10));
        // If loading handed out the quick copy itself, this would write 12 into it and the second
        // load would give 12 instead of 10.
        state.get_data()->data().set("dialog", 12);
    }
    EXPECT_EQ(state.get_quick_data(), quick);
    EXPECT_EQ(field(quick, "dialog"), Variant(10));
}

// The entry's id becomes the line number (120, not the text dialog_120) and chapter becomes -1.
// choice is taken over when it is a dictionary, otherwise the answers end up empty; thumb and
// datetime keep the objects they had.
TEST(GameState, LoadDataMovesTheGameToALineOfTheLog) {
    struct Case {
        const char* what;
        Variant choice;
        Dictionary answers;
    };
    const Case cases[] = {
        {"answers given by then", Dictionary{{"c0", 0}}, Dictionary{{"c0", 0}}},
        {"no answers yet", Dictionary(), Dictionary()},
        {"answers written as a list", Array{1, 2}, Dictionary()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        const Ref<DictionaryData> game = game_at(130);
        const Variant thumb = field(game, "thumb");
        const Variant datetime = field(game, "datetime");
        state.set_data(game);
        const Dictionary entry{{"id", 120}, {"dialog", "dialog_120"}, {"choice", c.choice}};
        state.load_data(entry);

        EXPECT_EQ(state.get_data(), game) << "moved in place";
        EXPECT_EQ(field(game, "dialog"), Variant(120));
        EXPECT_EQ(field(game, "chapter"), Variant(-1));
        EXPECT_TRUE(same_value(field(game, "choice"), c.answers));
        EXPECT_TRUE(field(game, "thumb") == thumb);
        EXPECT_TRUE(field(game, "datetime").as_dictionary().same_as(datetime.as_dictionary()));

        // Answers given after the jump do not reach back into the log entry.
        field(game, "choice").to_dictionary().set("c9", 1);
        EXPECT_TRUE(same_value(entry.get("choice"), c.choice));
    }
}

TEST(GameState, OperationsThatNeedARecordSayItIsMissing) {
    std::vector<std::string> printed;
    PrintCapture capture([&](std::string_view line) { printed.emplace_back(line); });
    GameState state;
    state.load_data(Dictionary{{"id", 5}});
    state.save_game_quick();
    state.load_game_quick();
    EXPECT_FALSE(state.get_data());
    EXPECT_FALSE(state.get_quick_data());
    // In call order: the first two need a current record, the third a quick copy.
    EXPECT_EQ(printed, (std::vector<std::string>{"Save data is null", "Save data is null",
                                                 "Quick save data is null"}));
}

}  // namespace
}  // namespace vn
