/*
 * Keeps the list of buses and turns their volumes and mutes into the linear gains the mixer works
 * with. Construction goes from buses to mixer to gains to output, since each step uses the one
 * before. Later, a setter checks the index, changes the bus and has update_bus_gains() send the
 * whole set again, so the mixer needs to know nothing of decibels, mutes or Master.
 */
#include "engine/audio/audio_server.h"

#include <algorithm>

#include "engine/audio/decibels.h"
#include "engine/audio/headless_audio_output.h"
#include "engine/audio/sdl_audio_output.h"
#include "engine/core/class_builder.h"
#include "engine/core/print.h"

namespace vn {

VN_CLASS_TABLE(AudioServer) {
    c.method("get_bus_count", &AudioServer::get_bus_count);
    c.method("get_bus_index", &AudioServer::get_bus_index);
    c.method("get_bus_name", &AudioServer::get_bus_name);
    c.method("set_bus_volume_db", &AudioServer::set_bus_volume_db);
    c.method("get_bus_volume_db", &AudioServer::get_bus_volume_db);
    c.method("set_bus_mute", &AudioServer::set_bus_mute);
    c.method("is_bus_mute", &AudioServer::is_bus_mute);
    c.method("get_mix_rate", &AudioServer::get_mix_rate);
    c.method("is_headless", &AudioServer::is_headless);
}

namespace {

constexpr int kMinMixRate = 8000;
constexpr int kMaxMixRate = 192000;
constexpr int kDefaultMixRate = 48000;

AudioServer* singleton = nullptr;

}  // namespace

AudioServer::AudioServer(Settings settings) {
    // Master takes index 0 before the settings are read; update_bus_gains() relies on it being at
    // the front.
    buses_.push_back(Bus{"Master"});
    for (std::string& name : settings.buses) {
        // The lookup sees the buses accepted so far, so "Music", "Music" yields one bus and one
        // message. A listed "Master" is skipped silently, as the default settings contain it.
        if (name.empty() || get_bus_index(name) >= 0) {
            if (name != "Master")
                print_line("Audio bus \"%s\" is empty or listed twice; skipped", name);
            continue;
        }
        buses_.push_back(Bus{std::move(name)});
    }

    int rate = settings.mix_rate;
    if (rate < kMinMixRate || rate > kMaxMixRate) {
        print_line("Audio mix rate %s is out of range; using %s", rate, kDefaultMixRate);
        rate = kDefaultMixRate;
    }
    mixer_ = std::make_unique<AudioMixer>(rate);
    // The mixer treats a bus without a gain as silent, so the gains are in place before an output
    // can pull frames.
    update_bus_gains();

    if (settings.output == Output::Device) {
        std::string error;
        output_ = SdlAudioOutput::open(*mixer_, &error);
        if (!output_) print_line("No audio device (%s); mixing without sound", error);
    }
    // Serves both a headless request and a device that failed to open; afterwards output_ is set,
    // which is_headless() and mix() count on.
    if (!output_) output_ = std::make_unique<HeadlessAudioOutput>(*mixer_);

    // The first server takes the slot; one made while it is taken leaves it alone, and its
    // destructor does too.
    if (!singleton) singleton = this;
}

AudioServer::~AudioServer() {
    if (singleton == this) singleton = nullptr;
    output_.reset();  // the device stops pulling before the mixer goes
}

AudioServer* AudioServer::get_singleton() {
    return singleton;
}

int AudioServer::get_bus_index(std::string_view name) const {
    const auto it = std::find_if(buses_.begin(), buses_.end(),
                                 [name](const Bus& bus) { return bus.name == name; });
    return it == buses_.end() ? -1 : static_cast<int>(it - buses_.begin());
}

// The getters answer a bad index with a neutral value (empty, 0 dB, not muted) and print nothing,
// unlike the setters, which go through check_bus().
std::string AudioServer::get_bus_name(int bus) const {
    return bus >= 0 && bus < get_bus_count() ? buses_[static_cast<size_t>(bus)].name
                                             : std::string();
}

void AudioServer::set_bus_volume_db(int bus, double db) {
    if (!check_bus(bus)) return;
    buses_[static_cast<size_t>(bus)].volume_db = db;
    update_bus_gains();
}

double AudioServer::get_bus_volume_db(int bus) const {
    return bus >= 0 && bus < get_bus_count() ? buses_[static_cast<size_t>(bus)].volume_db : 0.0;
}

void AudioServer::set_bus_mute(int bus, bool mute) {
    if (!check_bus(bus)) return;
    buses_[static_cast<size_t>(bus)].mute = mute;
    update_bus_gains();
}

bool AudioServer::is_bus_mute(int bus) const {
    return bus >= 0 && bus < get_bus_count() && buses_[static_cast<size_t>(bus)].mute;
}

bool AudioServer::check_bus(int bus) const {
    if (bus >= 0 && bus < get_bus_count()) return true;
    print_line("There is no audio bus %s", bus);
    return false;
}

// Folds Master into the gain of each other bus: with linear gains of 0.5 on both, the bus gets
// 0.25, and a muted Master brings them all to 0. Muting leaves volume_db untouched, so unmuting
// restores the level.
void AudioServer::update_bus_gains() {
    auto gain_of = [](const Bus& bus) { return bus.mute ? 0.0 : db_to_linear(bus.volume_db); };
    const double master = gain_of(buses_.front());
    std::vector<float> gains;
    gains.reserve(buses_.size());
    // Master goes in by itself, or its gain would be applied twice.
    gains.push_back(static_cast<float>(master));
    for (size_t i = 1; i < buses_.size(); ++i) {
        gains.push_back(static_cast<float>(gain_of(buses_[i]) * master));
    }
    // The gains are in the order of buses_, because a voice's bus number indexes this vector in
    // the mixer.
    mixer_->set_bus_gains(std::move(gains));
}

}  // namespace vn
