/*
 * Compares the project settings with a fixed table and reports each mismatch as an error at its
 * place in the project file. run() first tests presence and kind, then makes two checks that look
 * further: the save path pattern and the mounting of the packs. Findings go to the report of the
 * shared context, and a bad setting does not stop the checks after it.
 */
#include "app/lint/settings_check.h"

#include "engine/core/format.h"
#include "engine/io/project_settings.h"

namespace vn {

namespace {

constexpr const char* kProjectFile = "res://project.yaml";

// The index is the number of a Kind, so the names must stay in the order of the enumerators. A
// Kind added without a name here would read past the array.
const char* kind_name(int kind) {
    constexpr const char* kNames[] = {"a text",  "a number",        "a whole number",
                                      "a !vec2", "a list of texts", "a list of numbers"};
    return kNames[kind];
}

// test points to a member such as &Variant::is_string and is called on the items in turn. An empty
// list passes; a value that is no array fails.
bool all_of(const Variant& value, bool (Variant::*test)() const) {
    if (!value.is_array()) return false;
    for (const Variant& item : value.as_array()) {
        if (!(item.*test)()) return false;
    }
    return true;
}

}  // namespace

void SettingsCheck::run() {
    static constexpr Rule kRules[] = {
        {"vn/gameplay/packs/list", Kind::TextList},
        {"vn/gameplay/data/route", Kind::Text},
        {"vn/gameplay/data/chapters", Kind::Text},
        {"vn/settings/sound/crossfade_time", Kind::Number},
        {"vn/settings/sound/min_scale", Kind::Number},
        {"vn/settings/sound/max_scale", Kind::Number},
        {"vn/settings/gallery/cg_grid", Kind::Vector},
        {"vn/settings/data_slot/data_grid", Kind::Vector},
        {"vn/settings/data_slot/page_count", Kind::Whole},
        {"vn/settings/dialog_log/max_count", Kind::Whole},
        {"vn/settings/dialog_log/visible_count", Kind::Whole},
        {"vn/settings/dialog_log/default_separation", Kind::Number},
        {"vn/test/display/screen_size_override", Kind::Vector},
        {"vn/files/setting/path", Kind::Text},
        {"vn/files/setting/pepper", Kind::Text},
        {"vn/files/system/path", Kind::Text},
        {"vn/files/system/pepper", Kind::Text},
        {"vn/files/data/path", Kind::Text},
        {"vn/files/data/pepper", Kind::Text},
        {"vn/settings/option/resolution", Kind::NumberList},
    };
    for (const Rule& rule : kRules) check(rule);
    check_slot_pattern();
    check_packs();
}

// The whole key is one step of the path, slashes included: "vn/files/data/path" is looked up as a
// single entry of the "settings" map, not as nested maps.
SourcePlace SettingsCheck::place_of(const char* key, SourceLocator::Mark mark) const {
    return context_.locator.in_document(kProjectFile, {"settings", key}, mark);
}

void SettingsCheck::check(const Rule& rule) {
    const ProjectSettings& settings = context_.content.settings();
    const char* kind = kind_name(static_cast<int>(rule.kind));
    // When the file has no such key, the locator falls back to the nearest value that would hold
    // it. The return keeps a missing setting from being reported a second time for its kind.
    if (!settings.has(rule.key)) {
        context_.report.error(
            "setting-missing", place_of(rule.key, SourceLocator::Mark::Key),
            format("setting %s is missing: the game reads it as %s", rule.key, kind));
        return;
    }
    const Variant value = settings.get(rule.key);
    bool fits = false;
    switch (rule.kind) {
        case Kind::Text:
            fits = value.is_string();
            break;
        case Kind::Number:
            fits = value.is_number();
            break;
        case Kind::Whole:
            fits = value.is_int();
            break;
        case Kind::Vector:
            fits = value.is_vec2();
            break;
        case Kind::TextList:
            fits = all_of(value, &Variant::is_string);
            break;
        case Kind::NumberList:
            fits = all_of(value, &Variant::is_number);
            break;
    }
    if (fits) return;
    context_.report.error("setting-type", place_of(rule.key, SourceLocator::Mark::Value),
                          format("setting %s is %s (%s), but the game reads it as %s", rule.key,
                                 written(value), value.type_name(), kind));
}

// Every save slot has its own file only when the pattern takes the slot number.
void SettingsCheck::check_slot_pattern() {
    constexpr const char* kKey = "vn/files/data/path";
    const Variant pattern = context_.content.settings().get(kKey);
    // A pattern that is absent or no text is passed over, because check() has already reported it
    // through the table.
    if (!pattern.is_string() || pattern.as_string().find("%s") != std::string::npos) return;
    context_.report.error(
        "setting-value", place_of(kKey, SourceLocator::Mark::Value),
        format("setting %s is '%s', which has no %%s for the slot number: every slot would be "
               "saved to the same file",
               kKey, pattern.as_string()));
}

void SettingsCheck::check_packs() {
    // pack.index is the last step of the path, so the error points at the one item of the list
    // rather than at the list.
    for (const PackMount& pack : context_.content.packs()) {
        if (pack.status.ok()) continue;
        context_.report.error(
            "pack-missing",
            context_.locator.in_document(kProjectFile, {"settings", "vn/gameplay/packs/list",
                                                        static_cast<int64_t>(pack.index)}),
            format("resource pack %s cannot be mounted: %s", pack.path, pack.status.message()));
    }
}

}  // namespace vn
