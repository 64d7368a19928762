#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio_stream.h"
#include "engine/core/variant.h"

namespace vn {

// Stateless helpers shared by every part of the game: inclusive ranges, voices, bus volumes,
// the project's vn/ settings and wrapping. A vn/ setting that is missing or of the wrong kind
// is reported with its key where it is read, and reads as null (or the type's zero).
class Func {
public:
    Func() = delete;

    static bool is_inside_range(double value, Vec2 vrange);
    // A range end or id difference as a whole dialog id: truncated, held to 64 bits, and 0
    // for a value that is not a number, so that no data can make the conversion undefined.
    static int64_t to_id(double value);

    // Audio/Voice/en/c<chapter>/d_<dialog>.ogg, loaded on every call; null when absent.
    static Ref<AudioStream> get_voice(int64_t chapter, int64_t dialog);
    static Variant get_voice_length(int64_t chapter, int64_t dialog);  // seconds, or null
    static void set_audio_volume(const std::string& bus, double value);

    static Vec2 get_reference_size();
    static Vec2 get_cg_gallery_grid_size();
    static Vec2 get_save_slot_grid_size();
    static int64_t get_save_slot_page_count();
    static int64_t get_dialog_log_max_count();
    static int64_t get_dialog_log_visible_count();
    static double get_dialog_log_default_separation();
    static Vec2 set_screen_size_override();  // only reads the override
    static std::string get_file_path(const std::string& file_id);
    static std::string get_file_pepper(const std::string& file_id);

    // value + addition, wrapped once into [min_value, max_value].
    static double cycle(double value, double addition, double min_value, double max_value);

    // The project setting under key; a missing key prints a line naming it and gives null.
    static Variant get_setting(std::string_view key);
    // The same, also reporting a value that is not of the type given (and then giving null).
    static Variant get_setting(std::string_view key, Variant::Type type);
};

}  // namespace vn
