/*
 * Builds a small content project in a temporary folder, puts the singletons VNData and Audio into
 * a tree and gives the tests a clock to drive them. The constructor works in a fixed order:
 * content files, project, class registration, then the nodes, since loading the scene needs both
 * the files and the registered classes. Tests then call Audio and move time on with run(), which
 * advances the mixer and the tree by the same frame. If the scene cannot be loaded or
 * instantiated, the constructor stops early and the node pointers it has not reached stay null.
 */
#include "tests/game/audio/audio_fixture.h"

#include <filesystem>

#include "engine/audio/audio_stream_player.h"
#include "engine/audio/decibels.h"
#include "engine/audio/sound_library.h"
#include "engine/io/packed_scene.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "engine/scene/tween.h"
#include "game/audio/register_audio_classes.h"
#include "game/persistence/register_persistence_classes.h"
#include "tests/engine/audio/audio_test_streams.h"
#include "tests/engine/audio/ogg_test_encoder.h"

namespace vn::test {

namespace {

constexpr int kRate = 22050;
constexpr const char* kTracks[] = {"dawn", "rain", "road", "dusk"};

// Content paths lie several folders deep, so the parents are made first; create_directories does
// nothing where they already exist.
void write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    TemporaryFolder::write(path, bytes);
}

// Encoded once: every test writes the same bytes under the names of its tracks.
const std::vector<uint8_t>& track_bytes() {
    // 6.0 s at 22050 samples per second makes 132300 samples of one channel.
    static const std::vector<uint8_t> bytes = encode_ogg(
        sine_wave(1, kRate, static_cast<int64_t>(AudioFixture::kTrackSeconds * kRate)), 1, kRate);
    return bytes;
}

}  // namespace

AudioFixture::AudioFixture() {
    const std::filesystem::path content = folder / "content";
    write(content / "project.yaml", bytes_of(R"(
application: {name: audio, id: vn-audio-test}
audio: {buses: [Master, BGM, SFX, Voice]}
settings:
  vn/settings/sound/crossfade_time: 2.0
  vn/settings/sound/min_scale: 0
  vn/settings/sound/max_scale: 100
  vn/files/system/path: "user://system.sav"
  vn/files/system/pepper: "system pepper"
)"));
    for (size_t i = 0; i < std::size(kTracks); ++i) {
        const std::string name = kTracks[i];
        // The number in front fixes the order of the records: 0_dawn, 1_rain, 2_road, 3_dusk. By
        // bare name dusk would sort before rain, and the indices used by the tests would no longer
        // fit.
        write(content / ("Data/BGM/" + std::to_string(i) + "_" + name + ".yaml"),
              bytes_of("type: DictionaryData\ndata:\n  title: \"track_" + name +
                       "\"\n  stream: !res \"res://Audio/BGM/" + name + ".ogg\"\n"));
        write(content / ("Audio/BGM/" + name + ".ogg"), track_bytes());
    }
    std::filesystem::copy_file(VN_CONTENT_DIR "/Scenes/Singletons/audio.scene",
                               content / "audio.scene");

    project = std::make_unique<StoryProject>(content.string());
    EXPECT_TRUE(ResourceTree::singleton()->set_user_dir((folder / "user").string()).ok());
    register_persistence_classes();
    register_audio_classes();
    // The engine's classes that the scene makes.
    AudioStreamPlayer::class_static();
    SoundLibrary::class_static();
    Tween::class_static();

    data = new VNData();
    data->set_name("VNData");
    tree.get_root()->add_child(data);
    const Ref<PackedScene> scene = project->loader().load_as<PackedScene>("res://audio.scene");
    EXPECT_TRUE(scene);
    if (!scene) return;
    audio = dynamic_cast<Audio*>(scene->instantiate());
    EXPECT_TRUE(audio);
    if (!audio) return;
    tree.get_root()->add_child(audio);
    bgm = dynamic_cast<AudioStreamPlayer*>(audio->get_node_or_null("BGM"));
    bgm2 = dynamic_cast<AudioStreamPlayer*>(audio->get_node_or_null("BGM2"));
    sfx = dynamic_cast<AudioStreamPlayer*>(audio->get_node_or_null("SFX"));
}

void AudioFixture::run(double seconds) {
    // Rounded, not cut off: 1.9 - 1.0 is slightly below 0.9 in binary, so the quotient falls just
    // short of 9 and a plain cast would run 8 frames.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        server.mix(kFrame);
        tree.step(kFrame);
    }
}

void AudioFixture::add_effect(const std::string& name, double seconds) {
    auto* library = dynamic_cast<SoundLibrary*>(audio->get_node_or_null("SFXRes"));
    ASSERT_TRUE(library);
    library->add_sound(name, sine_stream(kRate, 1, static_cast<int64_t>(seconds * kRate)));
}

double AudioFixture::level(const AudioStreamPlayer* player) {
    return db_to_linear(player->get_volume_db());
}

}  // namespace vn::test
