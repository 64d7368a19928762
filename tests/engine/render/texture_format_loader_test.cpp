/*
 * Loads pictures as textures through a ResourceLoader over a temporary content folder. The fixture
 * writes a real PNG of two pixels and a file with a picture's extension but other bytes, then
 * registers the format loader. The tests check the decoded texture and the message printed for the
 * bad file.
 */
#include "engine/render/texture_format_loader.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "engine/render/image_texture.h"
#include "tests/engine/render/pixels.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

// A content folder with a picture and a file that only says it is one.
class TextureFormatLoaderTest : public ::testing::Test {
protected:
    TextureFormatLoaderTest() {
        std::filesystem::create_directories(content / "Images");
        // The image encodes itself, so the test needs no picture file of its own.
        test::TemporaryFolder::write(
            content / "Images/dot.png",
            test::make_image(2, 1, {test::kRed, test::kBlue})->save_png_to_buffer());
        test::TemporaryFolder::write(content / "Images/broken.png", {'n', 'o', 'p', 'e'});
        loader.add_format_loader(std::make_unique<TextureFormatLoader>());
    }

    test::TemporaryFolder content;
    ResourceTree tree{content.path().string()};
    ResourceLoader loader{tree};
};

TEST_F(TextureFormatLoaderTest, LoadsPicturesAsTextures) {
    Ref<ImageTexture> texture = loader.load_as<ImageTexture>("res://Images/dot.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->get_size(), Vec2(2, 1));
    EXPECT_EQ(texture->get_path(), "res://Images/dot.png");
    // PNG is lossless, so the second pixel must come back exactly blue.
    EXPECT_EQ(test::pixel_top_first(*texture->get_image(), 1, 0), test::kBlue);
    EXPECT_TRUE(loader.exists("Images/dot.png"));
}

TEST_F(TextureFormatLoaderTest, NamesAFileThatIsNoPicture) {
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(loader.load("res://Images/broken.png"));
    // Comparing the whole list also proves that nothing else was printed.
    EXPECT_EQ(lines,
              std::vector<std::string>{"res://Images/broken.png: not a PNG, JPEG or WebP picture"});
}

}  // namespace
}  // namespace vn
