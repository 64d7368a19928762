/*
 * Checks the record files in the asset folders and the scenes in the effects folder. run gives
 * check_folder each folder with its way of numbering and a list of fields, where a small function
 * decides whether a field's value fits; check_effect_scenes then looks at the effects. Findings go
 * into the report of the shared context and do not stop the run, so one pass lists the problems of
 * all the folders.
 */
#include "app/lint/asset_check.h"

#include "app/lint/scene_outline.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/class_info.h"
#include "engine/core/format.h"
#include "engine/io/dictionary_data.h"

namespace vn {

namespace {

// The cast gives null for a value that does not hold a scene, so a wrong type fails the test
// without a separate check.
bool is_scene(const Variant& value) {
    return value.to_object<PackedScene>() != nullptr;
}
bool is_stream(const Variant& value) {
    return value.to_object<AudioStream>() != nullptr;
}
bool is_text(const Variant& value) {
    return value.is_string();
}
// Used for a character's name, the one field in run's lists that may be nil.
bool is_text_or_null(const Variant& value) {
    return value.is_string() || value.is_nil();
}
bool is_colour(const Variant& value) {
    return value.is_color();
}

}  // namespace

void AssetCheck::run() {
    const ProjectContent& content = context_.content;
    // The Numbering given must match how the game counts the folder, since it decides both the
    // number in messages and what is said about an entry that is no record.
    check_folder(content.backgrounds(), Numbering::PlayScreen, "background",
                 {{"scene", "a scene (!res \"res://....scene\")", is_scene}});
    check_folder(content.characters(), Numbering::PlayScreen, "character",
                 {{"name", "a text key, or ~ for no name plate", is_text_or_null},
                  {"color", "a colour (!color \"#rrggbb\")", is_colour}});
    check_folder(content.cgs(), Numbering::PlayScreen, "CG",
                 {{"scene", "a scene (!res \"res://....scene\")", is_scene}});
    check_folder(content.music(), Numbering::Filtered, "music",
                 {{"title", "a text key", is_text},
                  {"stream", "an audio stream (!res \"res://....ogg\")", is_stream}});
    check_folder(content.language_records(), Numbering::Filtered, "language",
                 {{"id", "a locale code", is_text}, {"name", "a text", is_text}});
    check_effect_scenes();
}

void AssetCheck::check_folder(const AssetFolder& folder, Numbering numbering, const char* what,
                              std::initializer_list<Field> fields) {
    const std::string relative = SourceLocator::relative(folder.path);
    // i counts every entry and filtered only the records. With a.yaml, notes.txt and b.yaml, the
    // last is number 2 on the play screen but 1 in a filtered list.
    size_t filtered = 0;
    for (size_t i = 0; i < folder.entries.size(); ++i) {
        const DirEntry& entry = folder.entries[i];
        const std::string path = folder.path + entry.name;
        // entries and unfiltered run parallel, so one index gives an entry and the object loaded
        // from it. The cast is null when that object is no record.
        const auto* record = folder.unfiltered[i].to_object<DictionaryData>();
        if (record) {
            for (const Field& field : fields) {
                const Variant value = record->data().get(field.name);
                if (field.fits(value)) continue;
                // A field that is present is marked at its value, an absent one by its key. The
                // loop continues afterwards, so a record with two bad fields gets two errors.
                context_.report.error(
                    "record-field",
                    context_.locator.in_record(path, {field.name},
                                               record->data().has(field.name)
                                                   ? SourceLocator::Mark::Value
                                                   : SourceLocator::Mark::Key),
                    format("%s %s %s: %s is %s, not %s", what,
                           static_cast<int64_t>(numbering == Numbering::PlayScreen ? i : filtered),
                           relative + entry.name, field.name, written(value), field.kind));
            }
            // A record with bad fields still takes up a number, so the count goes up whatever the
            // loop above reported.
            ++filtered;
            continue;
        }
        // A folder whose name ends in .yaml is not meant as a record, so no load error is looked
        // up for it.
        const bool looks_like_a_record = !entry.is_dir && path.ends_with(".yaml");
        if (looks_like_a_record) {
            const SourceLocator::LoadProblem problem = context_.locator.load_problem(path);
            context_.report.error("record-unreadable", problem.place,
                                  format("%s record %s cannot be loaded: %s", what,
                                         relative + entry.name, problem.message));
        }
        // Filtered folders are finished here: a broken .yaml file has had its error above, and
        // anything else gets a warning. In a play screen folder a broken .yaml file goes on and
        // gets the numbering finding too.
        if (numbering == Numbering::Filtered) {
            if (looks_like_a_record) continue;
            context_.report.warning(
                "record-skipped", SourceLocator::at_line(path, 1),
                format("%s%s is no %s record and is skipped: keep %s to record files", relative,
                       entry.name, what, relative));
            continue;
        }
        // The play screen gives the entry a number with nothing behind it; the gallery and
        // VNAssets skip it, so from here on their numbers run one behind.
        context_.report.add(
            {SourceLocator::at_line(path, 1),
             numbering == Numbering::PlayScreen && folder.path.ends_with("CG/") ? Severity::Error
                                                                                : Severity::Warning,
             "record-numbering",
             format("%s%s is no record, yet the play screen numbers it %s %s while the other "
                    "lists skip it: every later %s number means a different record in them",
                    relative, entry.name, what, static_cast<int64_t>(i), what),
             {}});
    }
}

void AssetCheck::check_effect_scenes() {
    for (const EffectScene& effect : context_.content.effects()) {
        const SourcePlace place = SourceLocator::at_line(effect.path, 1);
        // Without a scene there is no root to look at, so the entry gets the reason for the failed
        // load and the loop moves on.
        if (!effect.scene) {
            const SourceLocator::LoadProblem problem =
                context_.locator.load_problem(effect.path, "PackedScene");
            context_.report.error(
                "effect-scene-broken", problem.place,
                format("effect %s: %s is no effect scene (%s), but the game instances every entry "
                       "of Objects/VN/Effects/",
                       effect.name, SourceLocator::relative(effect.path), problem.message));
            continue;
        }
        const SceneOutline outline(*effect.scene);
        const std::string type = outline.type_of(outline.root());
        const ClassInfo* info = ClassDB::find(type);
        // is_a also accepts types derived from VNEffect. A type that ClassDB does not know gives
        // null and so ends in the warning too.
        if (info && info->is_a("VNEffect")) continue;
        context_.report.warning(
            "effect-scene-root", SourceLocator::at_line(effect.path, effect.scene->root().line),
            format("effect %s: the root of %s is a %s, not a VNEffect or VNProps, so it has no "
                   "one_time flag and no effect parameters",
                   effect.name, SourceLocator::relative(effect.path),
                   type.empty() ? std::string("node") : type));
    }
}

}  // namespace vn
