#include "engine/audio/audio_stream_format_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_stream.h"
#include "engine/core/print.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "tests/engine/audio/ogg_test_encoder.h"

namespace vn {
namespace {

class AudioStreamFormatLoaderTest : public testing::Test {
protected:
    AudioStreamFormatLoaderTest() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests that run at the same time in separate
        // folders. The folder is cleared first in case an earlier run with the same id left files
        // behind.
        root_ = std::filesystem::temp_directory_path() /
                (std::string("vn_audio_loader_") + info->name() + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        // 33075 frames at 22050 Hz last exactly 1.5 s, the length the first test expects.
        write("Audio/Voice/en/c3/d_120.ogg",
              test::encode_ogg(test::sine_wave(1, 22050, 33075), 1, 22050));
        // Starts with the Ogg capture pattern but ends after 8 bytes, so a check of the first four
        // letters alone would not catch it.
        write("Audio/SFX/broken.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0});
        tree_ = std::make_unique<ResourceTree>(root_.string());
        loader_ = std::make_unique<ResourceLoader>(*tree_);
        loader_->add_format_loader(std::make_unique<AudioStreamFormatLoader>());
    }
    ~AudioStreamFormatLoaderTest() override {
        // The loader was built on a reference to the tree, so it has to go first; the folder is
        // deleted once both are gone.
        loader_.reset();
        tree_.reset();
        std::filesystem::remove_all(root_);
    }

    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary ofstream closes at the end of this statement, so the bytes are in the file
        // before write returns.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path root_;
    std::unique_ptr<ResourceTree> tree_;
    std::unique_ptr<ResourceLoader> loader_;
};

TEST_F(AudioStreamFormatLoaderTest, LoadsOggFilesFromTheResourceTreeAsStreams) {
    EXPECT_TRUE(loader_->exists("Audio/Voice/en/c3/d_120.ogg"));
    const Ref<AudioStream> voice = loader_->load_as<AudioStream>("Audio/Voice/en/c3/d_120.ogg");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->get_path(), "res://Audio/Voice/en/c3/d_120.ogg");
    EXPECT_DOUBLE_EQ(voice->get_length(), 1.5);
    EXPECT_EQ(loader_->load_as<AudioStream>("res://Audio/Voice/en/c3/d_120.ogg"), voice);
}

TEST_F(AudioStreamFormatLoaderTest, ABrokenFileGivesNullWithALineNamingIt) {
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(loader_->load("Audio/SFX/broken.ogg"));
    EXPECT_EQ(lines,
              std::vector<std::string>{
                  "Cannot load audio stream res://Audio/SFX/broken.ogg: not an Ogg Vorbis stream"});
}

}  // namespace
}  // namespace vn
