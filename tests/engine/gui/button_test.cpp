/*
 * Checks what a text button draws and how its label determines its size. The drawing test gives
 * each state its own flat colour and reads back pixels from rendered frames, so a wrong style
 * shows as a wrong colour. The text test loads a small translation and switches locale, then
 * compares minimum sizes and the shown text without stepping a frame.
 */
#include "engine/gui/button.h"

#include <gtest/gtest.h>

#include "engine/gui/style_box_flat.h"
#include "engine/io/translation_server.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

using test::GuiDrawFixture;
using test::Rgba;

class ButtonTest : public GuiDrawFixture {
protected:
    // Translations and locale live in a singleton that outlasts the test, so they are put back
    // here, even after a failed assertion, or later tests would see German text.
    ~ButtonTest() override {
        TranslationServer::get_singleton().clear();
        TranslationServer::get_singleton().set_locale("en");
    }
};

TEST_F(ButtonTest, DrawsTheStyleOfItsStateAndTheFocusOverIt) {
    auto* button = add_at<Button>({0, 0, 40, 40});
    const auto solid = [](Color color) {
        Ref<StyleBoxFlat> style = make_ref<StyleBoxFlat>();
        style->set_bg_color(color);
        return style;
    };
    button->add_stylebox_override("normal", solid(Color(1, 0, 0)));
    button->add_stylebox_override("hover", solid(Color(0, 1, 0)));
    button->add_stylebox_override("pressed", solid(Color(0, 0, 1)));
    button->add_stylebox_override("disabled", solid(Color(0, 0, 0)));
    Ref<StyleBoxFlat> focus = make_ref<StyleBoxFlat>();
    // With the centre left out, the focus style adds only a 2-pixel border. Pixel (20, 20)
    // therefore keeps showing the state's colour while (0, 0) shows the focus.
    focus->set_draw_center(false);
    focus->set_border_width_all(2);
    focus->set_border_color(Color(1, 1, 1));
    button->add_stylebox_override("focus", focus);

    EXPECT_EQ(at(frame(), 20, 20), test::kRed);
    move({20, 20});
    EXPECT_EQ(at(frame(), 20, 20), test::kGreen);
    press({20, 20});  // hover and pressed: no "hover_pressed" style, so "pressed"
    const Ref<Image> pressed = frame();
    EXPECT_EQ(at(pressed, 20, 20), test::kBlue);
    EXPECT_EQ(at(pressed, 0, 0), test::kWhite);  // it took the focus
    // Ends the hold before disabling, so the last check sees the disabled style and no unfinished
    // press.
    release({20, 20});
    button->set_disabled(true);
    EXPECT_EQ(at(frame(), 20, 20), test::kBlack);
}

TEST_F(ButtonTest, ItsTextIsATranslatedKeyThatSizesIt) {
    TranslationServer& server = TranslationServer::get_singleton();
    // The key is "btn_yes" and must exist in "de" before the locale changes; a failed load ends
    // the test here.
    ASSERT_EQ(server.load_po("de", "msgid \"btn_yes\"\nmsgstr \"Jawohl\"\n", "de.po"), Error::Ok);
    auto* button = add(new Button());
    const Vec2 empty = button->get_combined_minimum_size();
    // Measured without text, so this is the margins alone and a base for the comparison below.
    EXPECT_EQ(empty, Vec2(16, 8));  // the built-in style's margins
    EXPECT_TRUE(button->set("text", "btn_yes"));
    const Vec2 english = button->get_combined_minimum_size();
    EXPECT_GT(english.x, empty.x);
    server.set_locale("de");
    EXPECT_EQ(button->get_shown_text(), "Jawohl");
    // The size must be measured anew from the translated text; a width kept from before the locale
    // change would still be equal.
    EXPECT_NE(button->get_combined_minimum_size().x, english.x);
}

}  // namespace
}  // namespace vn
