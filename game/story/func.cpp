/*
 * Reads settings, voices and audio buses from the engine's singletons on each call and keeps
 * nothing in between. The vn/ readers go through get_setting, whose typed form puts a type check
 * on top of the plain one, and then turn its null into a zero or an empty string. Where a
 * singleton is absent, the helpers give null or a zero, or do nothing.
 */
#include "game/story/func.h"

#include "engine/audio/audio_server.h"
#include "engine/audio/decibels.h"
#include "engine/core/format.h"
#include "engine/core/print.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"

namespace vn {

bool Func::is_inside_range(double value, Vec2 vrange) {
    return vrange.x <= value && value <= vrange.y;
}

int64_t Func::to_id(double value) {
    return Variant(value).to_int();
}

Ref<AudioStream> Func::get_voice(int64_t chapter, int64_t dialog) {
    ResourceLoader* loader = ResourceLoader::singleton();
    if (!loader) return {};
    const std::string path = format("res://Audio/Voice/en/c%s/d_%s.ogg", chapter, dialog);
    // A line without a recording ends here, before a load is tried, and gives the same null as a
    // failed load.
    if (!loader->exists(path)) return {};
    return loader->load_as<AudioStream>(path);
}

Variant Func::get_voice_length(int64_t chapter, int64_t dialog) {
    const Ref<AudioStream> voice = get_voice(chapter, dialog);
    // Null keeps "no voice" apart from a voice of length 0, so callers must test for it before
    // using the number.
    if (!voice) return {};
    return voice->get_length();
}

// The level is 20 log10(value) dB; exactly 0 mutes the bus instead, since that level is
// minus infinity.
void Func::set_audio_volume(const std::string& bus, double value) {
    AudioServer* server = AudioServer::get_singleton();
    if (!server) return;
    const int index = server->get_bus_index(bus);
    if (index < 0) {
        print_line("Audio bus %s does not exist", bus);
        return;
    }
    server->set_bus_volume_db(index, linear_to_db(value));
    // Mute is written on every call, so the next value other than 0 lifts it again: 0.5 sets about
    // -6 dB and unmutes.
    server->set_bus_mute(index, value == 0.0);
}

Vec2 Func::get_reference_size() {
    const ProjectSettings* settings = ProjectSettings::singleton();
    return settings ? settings->design_size() : Vec2();
}

Vec2 Func::get_cg_gallery_grid_size() {
    return get_setting("vn/settings/gallery/cg_grid", Variant::Type::Vec2).to_vec2();
}

Vec2 Func::get_save_slot_grid_size() {
    return get_setting("vn/settings/data_slot/data_grid", Variant::Type::Vec2).to_vec2();
}

int64_t Func::get_save_slot_page_count() {
    // Only reals get a conversion in get_setting: a page count stored as 4.0 is reported as the
    // wrong type and reads as 0.
    return get_setting("vn/settings/data_slot/page_count", Variant::Type::Int).to_int();
}

int64_t Func::get_dialog_log_max_count() {
    return get_setting("vn/settings/dialog_log/max_count", Variant::Type::Int).to_int();
}

int64_t Func::get_dialog_log_visible_count() {
    return get_setting("vn/settings/dialog_log/visible_count", Variant::Type::Int).to_int();
}

double Func::get_dialog_log_default_separation() {
    return get_setting("vn/settings/dialog_log/default_separation", Variant::Type::Real).to_real();
}

Vec2 Func::set_screen_size_override() {
    return get_setting("vn/test/display/screen_size_override", Variant::Type::Vec2).to_vec2();
}

std::string Func::get_file_path(const std::string& file_id) {
    const Variant path = get_setting(format("vn/files/%s/path", file_id), Variant::Type::String);
    return path.is_string() ? path.as_string() : std::string();
}

std::string Func::get_file_pepper(const std::string& file_id) {
    const Variant pepper =
        get_setting(format("vn/files/%s/pepper", file_id), Variant::Type::String);
    return pepper.is_string() ? pepper.as_string() : std::string();
}

// 1. r = value + addition. 2. Above the top, r continues from one below the bottom.
// 3. Then, below the bottom, r continues from one above the top. Once, no more.
double Func::cycle(double value, double addition, double min_value, double max_value) {
    double r = value + addition;
    // Both ends count as positions, hence the 1. In [0, 3], 3 + 1 = 4 gives -1 + 1 = 0, and 0 - 1
    // = -1 gives 4 - 1 = 3 on the next line. A step longer than the range can still end outside
    // it: 0 + 9 gives -1 + 6 = 5.
    if (r > max_value) r = (min_value - 1) + (r - max_value);
    if (r < min_value) r = (max_value + 1) - (min_value - r);
    return r;
}

Variant Func::get_setting(std::string_view key) {
    const ProjectSettings* settings = ProjectSettings::singleton();
    // Nothing remembers that a key was reported, so a missing one prints its line at each read.
    if (!settings || !settings->has(key)) {
        print_line("Project setting %s is missing", key);
        return {};
    }
    return settings->get(key);
}

Variant Func::get_setting(std::string_view key, Variant::Type type) {
    Variant value = get_setting(key);
    // A missing key has been reported by the call above; returning here avoids a second line about
    // its type. A key that is present but holds null also leaves here, without a report.
    if (value.is_nil()) return value;
    // A whole number serves where a real is asked for.
    if (type == Variant::Type::Real && value.is_int()) return value.to_real();
    if (value.type() != type) {
        print_line("Project setting %s is %s, not %s", key, value.type_name(),
                   Variant::type_name(type));
        return {};
    }
    return value;
}

}  // namespace vn
