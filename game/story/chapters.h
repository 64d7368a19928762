#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/ref_counted.h"
#include "engine/io/dictionary_data.h"

namespace vn {

// The chapter table, every chapter's dialog table and the names of the one-time visual
// effects, all loaded at creation and only read afterwards. Answers lookups by dialog id and
// rebuilds the effect state in force at a line (get_prev_effects).
class Chapters : public RefCounted {
    VN_CLASS(Chapters, RefCounted)

public:
    // Loads the table named by vn/gameplay/data/chapters, its dialog tables, and learns the
    // one-time effects from the scenes in Objects/VN/Effects/.
    Chapters();
    // From tables already in memory: dialog_data maps each chapter id to its DictionaryData.
    Chapters(Ref<DictionaryData> chapter_data, Dictionary dialog_data, Array one_time_effects);

    Vec2 get_chapter_range(int64_t chapter_id) const;
    int64_t get_chapter_id(double dialog_id) const;
    int64_t get_chapter_dialog_id(int64_t chapter, int64_t dialog_id) const;
    int64_t get_char_id(int64_t chapter_id, int64_t dialog_id) const;
    Dictionary get_effects(int64_t chapter_id, int64_t dialog_id) const;
    bool is_vfx_onetime(const Variant& value) const;
    Dictionary convert_effect_dic(const Variant& value, bool unique = false) const;
    Array add_log_name(Array log_data) const;
    Dictionary get_prev_effects(int64_t current_id, const Array& lookup_range) const;

    const Ref<DictionaryData>& get_chapter_data() const { return chapter_data_; }
    const Dictionary& get_dialog_data() const { return dialog_data_; }
    const Array& get_one_time_effects() const { return one_time_effects_; }

private:
    // The line entry of a dialog id in a chapter whose range starts at first_id, in the table
    // itself; null when the table has none.
    const Dictionary* find_line(int64_t chapter_id, double first_id, int64_t dialog_id) const;
    const Variant* find_in_line(int64_t chapter_id, double first_id, int64_t dialog_id,
                                std::string_view key) const;

    Ref<DictionaryData> chapter_data_;
    Dictionary dialog_data_;
    Array one_time_effects_;
};

}  // namespace vn
