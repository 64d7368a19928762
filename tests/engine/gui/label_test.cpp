/*
 * Covers how a label counts and reveals letters, translates its key, wraps, and chooses its font.
 * The count of visible characters and the visible share are two views of one setting, and both
 * depend on the shown, translated text. The drawing test confirms in pixels what the getters
 * report.
 */
#include "engine/gui/label.h"

#include <gtest/gtest.h>

#include "engine/io/translation_server.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;
using test::GuiFixture;

class LabelTest : public GuiFixture {
protected:
    // The translation server is shared by the whole process, so each test must leave it empty and
    // in English for the next one.
    ~LabelTest() override {
        TranslationServer::get_singleton().clear();
        TranslationServer::get_singleton().set_locale("en");
    }
};

TEST_F(LabelTest, VisibleCharactersAndPercentVisibleCountLettersOnly) {
    auto* label = add(new Label());
    label->set_text("ab cd\nefgh");  // 8 letters
    EXPECT_EQ(label->get_total_character_count(), 8);
    struct Case {
        const char* name;
        double percent;  // set when not negative
        int characters;  // set otherwise
        int expected_characters;
        double expected_percent;
    } cases[] = {
        {"half", 0.5, 0, 4, 0.5},
        {"a third, rounded down", 1.0 / 3.0, 0, 2, 1.0 / 3.0},
        {"none", 0.0, 0, 0, 0.0},
        {"all", 1.0, 0, -1, 1.0},
        {"beyond all", 2.0, 0, -1, 1.0},
        {"six letters", -1, 6, 6, 0.75},
        {"more than there are", -1, 20, 20, 1.0},
        {"every one", -1, -1, -1, 1.0},
    };
    // One label serves all cases, so each setter must also replace what the last case left. A
    // third of 8 letters is 2.67, cut to 2, yet the share reads back as 1/3 and not 2/8. A count
    // of 6 gives 6/8 = 0.75. Everything visible is stored as -1 when set by share, while a count
    // of 20 stays 20 and only its share is limited to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.percent >= 0) {
            label->set_percent_visible(c.percent);
        } else {
            label->set_visible_characters(c.characters);
        }
        EXPECT_EQ(label->get_visible_characters(), c.expected_characters);
        EXPECT_DOUBLE_EQ(label->get_percent_visible(), c.expected_percent);
    }
}

TEST_F(LabelTest, ShowsTheTranslationOfItsKeyInTheCurrentLocale) {
    TranslationServer& server = TranslationServer::get_singleton();
    ASSERT_EQ(
        server.load_po("fr", "msgid \"greeting\"\nmsgstr \"Bonjour tout le monde\"\n", "fr.po"),
        Error::Ok);
    auto* label = add(new Label());
    label->set_text("greeting");
    EXPECT_EQ(label->get_shown_text(), "greeting");  // no translation: the key itself
    const Vec2 before = label->get_combined_minimum_size();

    server.set_locale("fr");
    EXPECT_EQ(label->get_shown_text(), "Bonjour tout le monde");
    // Spaces do not count: 7 + 4 + 2 + 5 = 18.
    EXPECT_EQ(label->get_total_character_count(), 18);
    EXPECT_GT(label->get_combined_minimum_size().x, before.x);

    // Away from the tree it misses the change, and catches up when it comes back.
    root->remove_child(label);
    server.set_locale("en");
    EXPECT_EQ(label->get_shown_text(), "Bonjour tout le monde");
    root->add_child(label);
    EXPECT_EQ(label->get_shown_text(), "greeting");
}

TEST_F(LabelTest, WrappedTextTakesAnyWidthAndGrowsInHeight) {
    auto* label = add_at<Label>({0, 0, 400, 10});
    label->set_text("one two three four five six seven eight");
    const Vec2 single = label->get_combined_minimum_size();
    // Makes sure the text is too wide for the 60 pixels used below, or nothing would wrap.
    EXPECT_GT(single.x, 100);
    label->set_autowrap(true);
    // Wrapping drops the minimum width to 0, so a parent can make the label as narrow as it likes.
    EXPECT_EQ(label->get_combined_minimum_size(), Vec2(0, single.y));
    label->set_size({60, 10});
    EXPECT_GT(label->get_line_count(), 2);
    EXPECT_GT(label->get_size().y, 2 * single.y);  // grown to the wrapped height
}

TEST_F(LabelTest, AnOutlineOrSizeOfItsOwnLeavesTheSharedFontAlone) {
    auto* first = add(new Label());
    auto* second = add(new Label());
    const Ref<Font> shared = first->get_drawn_font();
    ASSERT_TRUE(shared);
    EXPECT_EQ(second->get_drawn_font(), shared);
    // From here the first label needs a font that differs from the theme's, so it must draw with
    // one of its own; changing the shared one would alter every other label.
    EXPECT_TRUE(first->set("outline_size", 3));
    first->set_font_size(24);
    EXPECT_EQ(first->get_drawn_font()->get_outline_size(), 3);
    EXPECT_EQ(first->get_drawn_font()->get_size(), 24);
    EXPECT_EQ(shared->get_outline_size(), 0);
    EXPECT_EQ(shared->get_size(), Theme::kDefaultFontSize);
    EXPECT_EQ(second->get_drawn_font(), shared);

    // A font of its own is drawn as it is, outline and all.
    Ref<Font> glow = shared->duplicate();
    // Works on a duplicate, since the shared font must keep its values.
    glow->set_outline_size(5);
    glow->set_size(20);
    second->add_font_override("font", glow);
    EXPECT_EQ(second->get_drawn_font(), glow);
    EXPECT_EQ(second->get_outline_size(), 5);
}

using LabelDrawTest = GuiDrawFixture;

TEST_F(LabelDrawTest, DrawsOnlyTheRevealedLetters) {
    auto* label = add_at<Label>({0, 0, 40, 40});
    label->set_font_color(Color(1, 1, 1));
    label->set_text("IIII");
    // Counts the columns that hold at least one bright pixel. It draws a new frame on each call,
    // so it sees the label's current setting.
    const auto lit_columns = [&] {
        const Ref<Image> image = frame();
        int columns = 0;
        for (int x = 0; x < 40; ++x) {
            bool lit = false;
            for (int y = 0; y < 40 && !lit; ++y) lit = at(image, x, y).r > 128;
            columns += lit;
        }
        return columns;
    };
    const int all = lit_columns();
    EXPECT_GT(all, 0);
    // The four letters are alike, so showing two of them must light some columns but fewer than
    // before.
    label->set_percent_visible(0.5);
    const int half = lit_columns();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, all);
    label->set_visible_characters(0);
    EXPECT_EQ(lit_columns(), 0);
}

}  // namespace
}  // namespace vn
