/*
 * Loads fonts through a ResourceLoader that reads a temporary content folder. The fixture fills
 * the folder with a copy of the default face and five bytes that are no font, then hands the
 * loader a FontFormatLoader. One test follows the good file to a usable Font, the other checks
 * both the empty result and the printed message.
 */
#include "engine/render/font_format_loader.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "engine/render/font.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

// A content folder with a font and a file that only says it is one.
class FontFormatLoaderTest : public ::testing::Test {
protected:
    FontFormatLoaderTest() {
        std::filesystem::create_directories(content / "Fonts");
        test::TemporaryFolder::write(content / "Fonts/face.ttf",
                                     test::TemporaryFolder::read(Font::kDefaultPath));
        test::TemporaryFolder::write(content / "Fonts/broken.otf", {0, 1, 0, 0, 7});
        loader.add_format_loader(std::make_unique<FontFormatLoader>());
    }

    test::TemporaryFolder content;
    // Members are built in this order, each from the one before, and all before the constructor
    // body writes the files.
    ResourceTree tree{content.path().string()};
    ResourceLoader loader{tree};
};

TEST_F(FontFormatLoaderTest, LoadsFonts) {
    Ref<Font> font = loader.load_as<Font>("Fonts/face.ttf");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->get_path(), "res://Fonts/face.ttf");
    EXPECT_EQ(font->get_size(), FontFormatLoader::kDefaultSize);
    EXPECT_TRUE(font->render_line("Hi", false));
}

TEST_F(FontFormatLoaderTest, NamesAFileThatIsNoFont) {
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(loader.load("res://Fonts/broken.otf"));
    ASSERT_EQ(lines.size(), 1u);
    // Searching from position 0 backwards matches at the start only, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(lines[0].rfind("Cannot read font res://Fonts/broken.otf", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace vn
