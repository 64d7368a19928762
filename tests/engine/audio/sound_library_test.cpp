/*
 * Exercises a name-to-stream table of sound effects, first through direct calls and then through
 * its scriptable "sounds" property. Short sine streams serve as effects, and lookups must give
 * back the stream that was added. The property test also captures printed lines, because refused
 * entries are reported there and not through a return value.
 */
#include "engine/audio/sound_library.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"
#include "tests/engine/audio/audio_test_streams.h"

namespace vn {
namespace {

TEST(SoundLibrary, LooksEffectsUpByName) {
    const Ref<AudioStream> accept = test::sine_stream(48000, 1, 480);
    const Ref<AudioStream> back = test::sine_stream(22050, 1, 480);
    SoundLibrary library;
    // "ui_back" goes in before "ui_accept", so the name list expected below shows that names do
    // not come back in insertion order.
    library.add_sound("ui_back", back);
    library.add_sound("ui_accept", accept);

    EXPECT_TRUE(library.has_sound("ui_accept"));
    EXPECT_EQ(library.get_sound("ui_accept"), accept);
    EXPECT_EQ(library.get_sound("ui_back"), back);
    EXPECT_FALSE(library.has_sound("ui_cancel"));
    EXPECT_FALSE(library.get_sound("ui_cancel"));
    EXPECT_EQ(library.get_sound_names(), (std::vector<std::string>{"ui_accept", "ui_back"}));
    EXPECT_EQ(library.call("has_sound", "ui_back"), Variant(true));
}

TEST(SoundLibrary, TakesItsEffectsFromASceneDictionarySkippingBadEntries) {
    const Ref<AudioStream> accept = test::sine_stream(48000, 1, 480);
    SoundLibrary library;
    library.set_name("SFXRes");
    library.add_sound("old", accept);
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    // Assigning the property replaces the contents: "old" is gone afterwards. A bad value or key
    // drops just its own entry.
    library.set("sounds",
                Dictionary{{"ui_accept", accept}, {"ui_back", "Audio/back.ogg"}, {7, accept}});

    EXPECT_EQ(library.get_sound_names(), std::vector<std::string>{"ui_accept"});
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Sound library SFXRes: \"ui_back\" is not an audio stream; skipped",
                         "Sound library SFXRes: the name 7 is not text; skipped"}));
    EXPECT_EQ(library.get("sounds"), Variant(Dictionary{{"ui_accept", accept}}));
}

}  // namespace
}  // namespace vn
