/*
 * Checks how a theme is built from project settings: given values replace the built-in looks, the
 * rest stays, and a font that fails to load is reported. The last test covers the default theme,
 * which is shared by the process and made on demand, so it has to be cleared around each check.
 */
#include "engine/gui/theme.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"
#include "engine/gui/style_box_flat.h"
#include "engine/io/project_settings.h"
#include "tests/engine/gui/gui_fixture.h"

namespace vn {
namespace {

TEST(ThemeTest, TakesTheLooksOfTheProjectSettings) {
    ProjectSettings settings;
    settings.set("gui/theme/font_size", 22);
    settings.set("gui/theme/font_color", Color(1, 0, 0));
    // The button_hover group becomes the "hover" style box of "Button".
    settings.set("gui/theme/button_hover/bg_color", Color(0, 1, 0));
    settings.set("gui/theme/button_hover/border_width", 3);
    settings.set("gui/theme/button_hover/content_margin_left", 9);
    settings.set("gui/theme/panel/draw_center", false);
    const Ref<Theme> theme = Theme::create_from_settings(settings);

    EXPECT_EQ(theme->get_default_font_size(), 22);
    EXPECT_EQ(theme->get_default_font()->get_size(), 22);
    EXPECT_EQ(*theme->find_color("font_color", ""), Color(1, 0, 0));
    auto* hover = dynamic_cast<StyleBoxFlat*>(theme->find_stylebox("hover", "Button").get());
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->get_bg_color(), Color(0, 1, 0));
    EXPECT_EQ(hover->get_border_width(SIDE_TOP), 3);
    // Only the left side has a content margin; the right falls back to the border width.
    EXPECT_EQ(hover->get_margin(SIDE_LEFT), 9);
    EXPECT_EQ(hover->get_margin(SIDE_RIGHT), 3);  // the border
    auto* panel = dynamic_cast<StyleBoxFlat*>(theme->find_stylebox("panel", "").get());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->is_center_drawn());
    // Left as built in.
    EXPECT_TRUE(theme->find_stylebox("normal", "Button"));
}

TEST(ThemeTest, AFontThatCannotBeLoadedIsReportedAndTheBuiltInOneStays) {
    ProjectSettings settings;
    settings.set("gui/theme/font", "res://Fonts/missing.ttf");
    // Declared before the capture, whose callback refers to it, so it is destroyed after it.
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    const Ref<Theme> theme = Theme::create_from_settings(settings);
    // Exactly one report, checked before lines[0] is read.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("res://Fonts/missing.ttf"), std::string::npos);
    EXPECT_TRUE(theme->get_default_font());
}

TEST(ThemeTest, TheDefaultThemeComesFromTheSettingsAlive) {
    // Drops any theme left by an earlier test; otherwise get_default() would not look at the
    // settings below.
    Theme::set_default({});
    {
        // The inner scope ends the life of these settings before the second half of the test.
        ProjectSettings settings;
        settings.set("gui/theme/font_size", 30);
        EXPECT_EQ(Theme::get_default()->get_default_font_size(), 30);
    }
    // The theme made above would otherwise remain the default, still with size 30.
    Theme::set_default({});
    EXPECT_EQ(Theme::get_default()->get_default_font_size(), Theme::kDefaultFontSize);
    // Leaves nothing behind for later tests.
    Theme::set_default({});
}

}  // namespace
}  // namespace vn
