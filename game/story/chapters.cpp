#include "game/story/chapters.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/io/packed_scene.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "engine/scene/node.h"
#include "game/story/effect_records.h"
#include "game/story/effect_state.h"
#include "game/story/func.h"

namespace vn {

VN_CLASS_TABLE(Chapters) {
    c.method("get_chapter_range", &Chapters::get_chapter_range);
    c.method("get_chapter_id", &Chapters::get_chapter_id);
    c.method("get_chapter_dialog_id", &Chapters::get_chapter_dialog_id);
    c.method("get_char_id", &Chapters::get_char_id);
    c.method("get_effects", &Chapters::get_effects);
    c.method("is_vfx_onetime", &Chapters::is_vfx_onetime);
    c.method("convert_effect_dic", &Chapters::convert_effect_dic, {false});
    c.method("add_log_name", &Chapters::add_log_name);
    c.method("get_prev_effects", &Chapters::get_prev_effects);
    c.property("ChapterData", &Chapters::get_chapter_data, nullptr);
    c.property("DialogData", &Chapters::get_dialog_data, nullptr);
    c.property("OneTimeEffects", &Chapters::get_one_time_effects, nullptr);
}

namespace {

constexpr const char* kEffectsDirectory = "res://Objects/VN/Effects/";

Ref<DictionaryData> load_record(ResourceLoader* loader, const Variant& path) {
    if (!loader || !path.is_string()) return {};
    return loader->load_as<DictionaryData>(path.as_string());
}

// 1. The chapter table named in the project settings.
Ref<DictionaryData> load_chapter_table() {
    const Variant path = Func::get_setting("vn/gameplay/data/chapters", Variant::Type::String);
    if (path.is_nil()) return {};
    Ref<DictionaryData> table = load_record(ResourceLoader::singleton(), path);
    if (!table) print_line("Chapter table %s could not be loaded", path);
    return table;
}

// 2. Every chapter's dialog table, under the chapter's own key.
Dictionary load_dialog_tables(const Ref<DictionaryData>& chapter_table) {
    Dictionary tables;
    if (!chapter_table) return tables;
    for (const auto& [chapter, record] : chapter_table->data()) {
        const Variant path = record.to_dictionary().get("data_path");
        if (Ref<DictionaryData> table = load_record(ResourceLoader::singleton(), path)) {
            tables.set(chapter, table);
        } else {
            print_line("Chapter %s: dialog table %s could not be loaded", chapter, path);
        }
    }
    return tables;
}

// 3. The effects whose scene root has its one_time flag set. Each scene is instanced only to
//    read the flag and freed at once; it never enters a tree.
Array learn_one_time_effects() {
    Array names;
    ResourceLoader* loader = ResourceLoader::singleton();
    if (!loader) return names;
    for (const DirEntry& entry : loader->tree().list_dir(kEffectsDirectory)) {
        const Ref<PackedScene> scene =
            loader->load_as<PackedScene>(std::string(kEffectsDirectory) + entry.name);
        if (!scene) {
            print_line("Effect %s%s is not a scene", kEffectsDirectory, entry.name);
            continue;
        }
        Node* instance = scene->instantiate();
        if (!instance) continue;
        const bool one_time = instance->get("one_time").to_bool();
        instance->free();
        if (one_time) names.push_back(entry.name.substr(0, entry.name.rfind('.')));
    }
    return names;
}

}  // namespace

Chapters::Chapters() : chapter_data_(load_chapter_table()) {
    dialog_data_ = load_dialog_tables(chapter_data_);
    one_time_effects_ = learn_one_time_effects();
}

Chapters::Chapters(Ref<DictionaryData> chapter_data, Dictionary dialog_data, Array one_time_effects)
    : chapter_data_(std::move(chapter_data)),
      dialog_data_(std::move(dialog_data)),
      one_time_effects_(std::move(one_time_effects)) {}

Vec2 Chapters::get_chapter_range(int64_t chapter_id) const {
    if (!chapter_data_) return {};
    return chapter_data_->data().get(chapter_id).to_dictionary().get("range").to_vec2();
}

int64_t Chapters::get_chapter_id(double dialog_id) const {
    if (!chapter_data_) return -1;
    for (const auto& [chapter, record] : chapter_data_->data()) {
        const Vec2 range = record.to_dictionary().get("range").to_vec2();
        if (Func::is_inside_range(dialog_id, range)) return chapter.to_int();
    }
    return -1;
}

int64_t Chapters::get_chapter_dialog_id(int64_t chapter, int64_t dialog_id) const {
    return Func::to_id(static_cast<double>(dialog_id) - get_chapter_range(chapter).x);
}

const Dictionary* Chapters::find_line(int64_t chapter_id, double first_id,
                                      int64_t dialog_id) const {
    const Variant* table_value = dialog_data_.find(chapter_id);
    const auto* table = table_value ? table_value->to_object<DictionaryData>() : nullptr;
    if (!table) return nullptr;
    const int64_t index = Func::to_id(static_cast<double>(dialog_id) - first_id);
    const Variant* line = table->data().find(index);
    return line && line->is_dictionary() ? &line->as_dictionary() : nullptr;
}

// The value under key of a line entry; null when there is no entry or no such key.
const Variant* Chapters::find_in_line(int64_t chapter_id, double first_id, int64_t dialog_id,
                                      std::string_view key) const {
    const Dictionary* line = find_line(chapter_id, first_id, dialog_id);
    return line ? line->find(key) : nullptr;
}

int64_t Chapters::get_char_id(int64_t chapter_id, int64_t dialog_id) const {
    const Variant* actor =
        find_in_line(chapter_id, get_chapter_range(chapter_id).x, dialog_id, "actor");
    return actor ? actor->to_int() : 0;
}

Dictionary Chapters::get_effects(int64_t chapter_id, int64_t dialog_id) const {
    const Variant* effects =
        find_in_line(chapter_id, get_chapter_range(chapter_id).x, dialog_id, "effects");
    if (!effects || !effects->is_dictionary()) return {};
    print_line("Effect found");
    return effects->as_dictionary();
}

bool Chapters::is_vfx_onetime(const Variant& value) const {
    return one_time_effects_.has(value);
}

// Normalises an effect value into a dictionary of effect records. Portraits (unique false)
// are keyed by character number, a later record replacing an earlier one in its place; visual
// effects (unique true) keep every record under its own key.
Dictionary Chapters::convert_effect_dic(const Variant& value, bool unique) const {
    Dictionary records;
    EffectRecords::for_each(value, !unique, [&records](const Variant& key, const Variant& record) {
        records.set(key, record);
    });
    return records;
}

// Completes rebuilt log entries in place with the speaker's character number, the line's
// name and its voice, looking the chapter up again where the entries leave its range.
Array Chapters::add_log_name(Array log_data) const {
    // 1.
    if (log_data.empty()) return log_data;
    // 2.
    int64_t chapter = get_chapter_id(log_data[0].to_dictionary().get("id").to_real());
    Vec2 range = get_chapter_range(chapter);
    // 3.
    for (const Variant& value : log_data) {
        if (!value.is_dictionary()) continue;
        Dictionary entry = value.as_dictionary();
        const Variant id = entry.get("id");
        if (!Func::is_inside_range(id.to_real(), range)) {
            chapter = get_chapter_id(id.to_real());
            range = get_chapter_range(chapter);
        }
        const Dictionary* line = find_line(chapter, range.x, id.to_int());
        if (const Variant* actor = line ? line->find("actor") : nullptr) {
            entry.set("a_id", *actor);
            const Variant name = line->get("effects").to_dictionary().get("name");
            entry.set("name", name.is_nil() ? Variant("") : name);
        }
        if (Ref<AudioStream> voice = Func::get_voice(chapter, id.to_int()))
            entry.set("voice", voice);
    }
    // 4.
    return log_data;
}

// Folds the effects of the lines before current_id along the lookup ranges, oldest first.
// current_id itself is never merged; the walk ends there or when the ranges run out.
Dictionary Chapters::get_prev_effects(int64_t current_id, const Array& lookup_range) const {
    // 1.
    EffectState state(*this);
    if (lookup_range.empty()) return state.data();
    size_t k = 0;
    int64_t d = Func::to_id(lookup_range[0].to_vec2().x);
    int64_t chapter = get_chapter_id(static_cast<double>(d));
    Vec2 range = get_chapter_range(chapter);
    // 2.
    while (d != current_id) {
        const Variant* effects = find_in_line(chapter, range.x, d, "effects");
        if (effects && effects->is_dictionary()) state.merge(effects->as_dictionary());
        if (d == INT64_MAX) break;
        ++d;
        if (!Func::is_inside_range(static_cast<double>(d), lookup_range[k].to_vec2())) {
            if (++k == lookup_range.size()) break;
            d = Func::to_id(lookup_range[k].to_vec2().x);
        }
        if (!Func::is_inside_range(static_cast<double>(d), range)) {
            chapter = get_chapter_id(static_cast<double>(d));
            range = get_chapter_range(chapter);
        }
    }
    // 3.
    return state.data();
}

}  // namespace vn
