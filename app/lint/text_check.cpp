/*
 * Checks that the game's texts are translated and that its voice files belong to dialog lines.
 * run() first collects the ranges of dialog ids in lines_ and the text keys with their places in
 * keys_, while known_ keeps out repeated keys. check_language() then tests both lists against one
 * language at a time, and check_voices() walks the voice folders and closes with a summary
 * measured against lines_. Collecting has to come first, as the later steps would otherwise find
 * these lists empty.
 */
#include "app/lint/text_check.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/packed_scene.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"
#include "game/story/chapters.h"

namespace vn {

namespace {

constexpr const char* kVoiceFolder = "res://Audio/Voice/";
constexpr const char* kPlayedVoices = "en";  // the game plays these in every language

// The texts that the game's windows name themselves.
constexpr const char* kInterfaceKeys[] = {
    "title_save", "title_load",    "title_conf",  "conf_quit",  "btn_yes",
    "btn_no",     "conf_log",      "conf_owrite", "conf_load",  "conf_qsave",
    "conf_qload", "volume_main",   "volume_bgm",  "volume_sfx", "volume_voice",
    "display",    "window_border", "frame_rate",  "resolution", "language",
};
// Options whose selector labels come from vn/settings/option/<key>.
constexpr const char* kLabelledOptions[] = {"volume_main",  "volume_bgm", "volume_sfx",
                                            "volume_voice", "display",    "window_border",
                                            "frame_rate"};

// The number after prefix in name, up to suffix ("d_12.ogg" with "d_" and ".ogg" gives 12).
std::optional<int64_t> number_in(std::string_view name, std::string_view prefix,
                                 std::string_view suffix) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int64_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole middle part must be a number: "d_.ogg", "d_12b.ogg" and a value too large for
    // int64_t all give nothing.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

void TextCheck::run() {
    const Languages& languages = context_.content.languages();
    // The run goes on after this error; the loop over the languages below then has no turns.
    if (languages.empty()) {
        context_.report.error(
            "languages-missing",
            SourceLocator::at_line(context_.content.language_records().path, 1),
            "the game has no language: Data/Langs/ holds no language record with an id");
    }
    collect_data_keys();
    collect_scene_keys("res://");
    // Reading errors are reported once per file, before any language is checked. An entry left out
    // here can show up again below as a missing translation.
    for (const Languages::PoFile& file : languages.po_files()) {
        for (const Languages::PoProblem& problem : file.problems) {
            context_.report.error("po-syntax", SourceLocator::at_line(file.path, problem.line),
                                  format("%s cannot be read here (%s); the entry is left out",
                                         SourceLocator::relative(file.path), problem.message));
        }
    }
    for (size_t i = 0; i < languages.list().size(); ++i) check_language(i);
    // check_language() leaves its language selected in the shared Languages object, so the first
    // one is selected again for whatever runs next.
    languages.select(0);
    check_voices();
}

// The first place wins: a text used in several places is one key, and is reported at most once per
// language, where it was first collected. insert() must copy the key, because the next line moves
// it away.
void TextCheck::add_key(std::string key, SourcePlace place) {
    if (!known_.insert(key).second) return;
    keys_.push_back({std::move(key), std::move(place)});
}

// Runs before the scenes are collected, so a text found both in the data and in a scene is
// reported at its place in the data. Within this method the order of the blocks decides in the
// same way.
void TextCheck::collect_data_keys() {
    const ProjectContent& content = context_.content;
    for (const RouteGraph::Node& node : graph_.nodes()) {
        const std::optional<Vec2> range = RouteGraph::dialog_range(node);
        // Nodes that are not declared, have no dialog range or span kMaxCheckedIds or more are
        // left out, which bounds the later loops over single ids. lines_ keeps a pointer to the
        // node, so the graph must outlive it.
        if (node.declared && range && range->y - range->x < kMaxCheckedIds) {
            lines_.push_back({&node, *range});
        }
    }
    if (const Ref<DictionaryData>& table = content.chapters()->get_chapter_data()) {
        for (const auto& [chapter, record] : table->data()) {
            if (!chapter.is_int()) continue;
            // Chapter 3 gives the key "chapter_title_3". That text is made up here and stands
            // nowhere in the table, so the finding points at the key of the chapter's row.
            add_key(
                format("chapter_title_%s", chapter.as_int()),
                context_.locator.in_record(table->get_path(), {chapter}, SourceLocator::Mark::Key));
        }
        for (const auto& [chapter, lines] : content.chapters()->get_dialog_data()) {
            const auto* dialog = lines.to_object<DictionaryData>();
            for (const auto& [index, entry] : dialog->data()) {
                // The steps of this lookup and of the path given to the locator below must stay
                // the same, or the finding would point at some enclosing value.
                const Variant name =
                    entry.to_dictionary().get("effects").to_dictionary().get("name");
                if (!name.is_string()) continue;
                add_key(name.as_string(),
                        context_.locator.in_record(dialog->get_path(), {index, "effects", "name"}));
            }
        }
    }
    // Entries that are no DictionaryData, or whose field is no text, add no key. The field's name
    // serves both to read the value and to locate it.
    const auto record_keys = [&](const Array& records, const char* field) {
        for (const Variant& entry : records) {
            const auto* record = entry.to_object<DictionaryData>();
            const Variant key = record ? record->data().get(field) : Variant();
            if (!key.is_string()) continue;
            add_key(key.as_string(), context_.locator.in_record(record->get_path(), {field}));
        }
    };
    record_keys(content.characters().unfiltered, "name");
    record_keys(content.music().filtered, "title");
    // These keys are written in no data file, so they get an empty place, which check_language()
    // takes as the sign to point at the translation file instead.
    for (const char* key : kInterfaceKeys) add_key(key, {});
    for (const char* option : kLabelledOptions) {
        const std::string setting = format("vn/settings/option/%s", option);
        const Array labels = content.settings().get(setting).to_array();
        // Labels that are no text are skipped but still counted in i, so the index in the path
        // matches the item's position in the file.
        for (size_t i = 0; i < labels.size(); ++i) {
            if (!labels[i].is_string()) continue;
            add_key(labels[i].as_string(),
                    context_.locator.in_document("res://project.yaml",
                                                 {"settings", setting, static_cast<int64_t>(i)}));
        }
    }
}

// The text of every node of every scene is a key, through the scenes it instances.
void TextCheck::collect_scene_keys(const std::string& folder) {
    ResourceLoader& loader = context_.content.loader();
    for (const DirEntry& entry : loader.tree().list_dir(folder)) {
        const std::string path = folder + entry.name;
        if (entry.is_dir) {
            collect_scene_keys(path + "/");
            continue;
        }
        if (!path.ends_with(".scene")) continue;
        const Ref<PackedScene> scene = loader.load_as<PackedScene>(path);
        // A scene that does not load is passed over here without a finding.
        if (!scene) continue;
        // The nodes still to visit wait on this list instead of in recursive calls. Its pointers
        // lead into the scene's templates, which the scene reference keeps alive until the loop is
        // done.
        std::vector<const SceneNodeTemplate*> pending{&scene->root()};
        while (!pending.empty()) {
            const SceneNodeTemplate* node = pending.back();
            pending.pop_back();
            for (const SceneNodeTemplate::Property& property : node->properties) {
                // An empty text adds no key, so labels left blank in a scene ask for no
                // translation.
                if (property.name == "text" && property.value.is_string() &&
                    !property.value.as_string().empty()) {
                    add_key(property.value.as_string(),
                            SourceLocator::at_line(path, property.line));
                }
            }
            for (const SceneNodeTemplate& child : node->children) pending.push_back(&child);
        }
    }
}

void TextCheck::check_language(size_t index) {
    const Languages& languages = context_.content.languages();
    const Languages::Language& language = languages.list()[index];
    const std::string po = SourceLocator::relative(language.po_path);
    // Without this return, a language with no file would add an error for every key on top of this
    // one.
    if (!language.has_po) {
        context_.report.error("translation-file-missing",
                              context_.locator.in_record(language.record_path, {"id"}),
                              format("language %s has no translation file %s", language.code, po));
        return;
    }
    // translates() is not told a language and answers for the selected one, so this must come
    // before both loops.
    languages.select(index);
    // The gaps of one node are gathered into one finding. With a range of 10 to 14 and no
    // translation for 11 and 12, the keys "dialog_10" to "dialog_14" are tried and a single error
    // lists the two ids. Both ends of the range belong to it, and fractions are cut off.
    for (const LineKeys& lines : lines_) {
        std::vector<int64_t> missing;
        for (auto id = static_cast<int64_t>(lines.range.x);
             id <= static_cast<int64_t>(lines.range.y); ++id) {
            if (!languages.translates("dialog_" + std::to_string(id))) missing.push_back(id);
        }
        if (missing.empty()) continue;
        context_.report.error(
            "translation-missing",
            context_.locator.in_record(context_.content.route_path(),
                                       {"nodes", lines.node->name, "value"}),
            format("dialog node %s: the text%s dialog_<id> of line%s %s %s no translation in %s "
                   "(%s)",
                   lines.node->name, missing.size() == 1 ? "" : "s", missing.size() == 1 ? "" : "s",
                   id_runs(missing), missing.size() == 1 ? "has" : "have", language.code, po),
            {lines.node->name});
    }
    for (const Key& key : keys_) {
        if (languages.translates(key.key)) continue;
        // A key without a place of its own, such as an interface text, is reported at the first
        // line of the language's translation file.
        const SourcePlace place =
            key.place.file.empty() ? SourceLocator::at_line(language.po_path, 1) : key.place;
        context_.report.error(
            "translation-missing", place,
            format("text key %s has no translation in %s (%s)", key.key, language.code, po));
    }
}

// Audio/Voice/en/c<chapter>/d_<dialog id>.ogg; the chapter is the one whose range holds the
// line, as the play screen looks the voice up.
void TextCheck::check_voices() {
    const ProjectContent& content = context_.content;
    const Chapters& chapters = *content.chapters();
    ResourceTree& tree = content.loader().tree();
    std::unordered_set<int64_t> voiced;
    for (const DirEntry& folder : tree.list_dir(kVoiceFolder)) {
        const std::string folder_path = kVoiceFolder + folder.name + "/";
        // Files lying directly in the voice folder are skipped without a finding.
        if (!folder.is_dir) continue;
        // A folder for another language gets one warning as a whole and is not entered, so its
        // files count neither as voiced nor as orphans.
        if (folder.name != kPlayedVoices) {
            context_.report.warning(
                "voice-unused", SourceLocator::at_line(folder_path, 1),
                format("voices in %s are never played: the game plays Audio/Voice/%s/ in every "
                       "language",
                       SourceLocator::relative(folder_path), kPlayedVoices));
            continue;
        }
        for (const DirEntry& chapter_folder : tree.list_dir(folder_path)) {
            // A folder whose name is not "c" and a number is still entered: chapter stays empty,
            // and each entry in it is then reported as an orphan below.
            const std::optional<int64_t> chapter = number_in(chapter_folder.name, "c", "");
            if (!chapter_folder.is_dir) {
                context_.report.warning(
                    "voice-orphan", SourceLocator::at_line(folder_path + chapter_folder.name, 1),
                    format("%s%s is in no chapter folder: the game looks for "
                           "Audio/Voice/en/c<chapter>/d_<dialog id>.ogg",
                           SourceLocator::relative(folder_path), chapter_folder.name));
                continue;
            }
            const std::string chapter_path = folder_path + chapter_folder.name + "/";
            for (const DirEntry& file : tree.list_dir(chapter_path)) {
                const std::string path = chapter_path + file.name;
                const std::optional<int64_t> id = number_in(file.name, "d_", ".ogg");
                const SourcePlace place = SourceLocator::at_line(path, 1);
                // This test also guards the code below, which reads *chapter and *id without
                // asking again.
                if (file.is_dir || !chapter || !id) {
                    context_.report.warning("voice-orphan", place,
                                            format("%s is no voice file: the game looks for "
                                                   "Audio/Voice/en/c<chapter>/d_<dialog id>.ogg",
                                                   SourceLocator::relative(path)));
                    continue;
                }
                const int64_t owner = chapters.get_chapter_id(static_cast<double>(*id));
                if (owner == *chapter) {
                    voiced.insert(*id);
                    continue;
                }
                context_.report.warning(
                    "voice-orphan", place,
                    owner < 0 ? format("voice %s is for line %s, which lies in no chapter",
                                       SourceLocator::relative(path), *id)
                              : format("voice %s is for line %s, which lies in chapter %s: it "
                                       "would be played from c%s/",
                                       SourceLocator::relative(path), *id, owner, owner));
            }
        }
    }
    summarize_voices(voiced);
}

void TextCheck::summarize_voices(const std::unordered_set<int64_t>& voiced) {
    // A set, because the ranges of two nodes may overlap and a shared line must count once.
    std::unordered_set<int64_t> lines;
    for (const LineKeys& node : lines_) {
        for (auto id = static_cast<int64_t>(node.range.x); id <= static_cast<int64_t>(node.range.y);
             ++id) {
            lines.insert(id);
        }
    }
    size_t with_voice = 0;
    // count() on a set gives 0 or 1, so this adds one per voiced line. A voice whose line lies in
    // none of the collected ranges is not counted, so the share cannot pass 100%.
    for (const int64_t id : lines) with_voice += voiced.count(id);
    // 45 voiced lines of 60 give 75; with no lines at all the share is 0 instead of a division by
    // zero.
    const double share =
        lines.empty() ? 0.0
                      : 100.0 * static_cast<double>(with_voice) / static_cast<double>(lines.size());
    // The same voices play in every language, so each language gets a summary with the same
    // numbers; without a language there is no summary.
    for (const Languages::Language& language : context_.content.languages().list()) {
        context_.report.add_summary(
            format("voices in %s: %s of %s lines voiced (%.0f%%), from "
                   "Audio/Voice/%s/",
                   language.code, static_cast<int64_t>(with_voice),
                   static_cast<int64_t>(lines.size()), share, kPlayedVoices));
    }
}

}  // namespace vn
