/*
 * Walks the dialog tables of the chapters and reports the fields of a line, its actor and its
 * effects, that the play screen would reject, ignore or find no asset for. Control runs from run()
 * down through the line, the effect, the record and the single parameter, and the path into the
 * table grows along the way so that a finding points at the exact value. A second pass follows CG
 * steps through the lines of a dialog node, which one line alone cannot judge. What is read out of
 * portrait and CG scenes is cached by number and shared by the lines that use it.
 */
#include "app/lint/effect_check.h"

#include "app/lint/line_lookup.h"
#include "app/lint/scene_outline.h"
#include "engine/core/format.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/packed_scene.h"
#include "game/story/chapters.h"
#include "game/story/effect_records.h"

namespace vn {

namespace {

// Accepts a ready colour value or a text that Color::from_hex can parse; other text is no colour.
bool is_colour(const Variant& value) {
    return value.is_color() || (value.is_string() && Color::from_hex(value.as_string()));
}

// Tests the stored type, not the amount: 2 passes while 2.0, a float, does not.
bool is_whole_number(const Variant& value) {
    return value.is_int();
}

// Null has two causes, a number outside the list or an entry that is no DictionaryData. Callers
// that word the two differently test the range themselves. The number indexes the unfiltered list,
// so an entry that is no record still takes up a number.
const DictionaryData* record_at(const AssetFolder& folder, int64_t number) {
    if (number < 0 || number >= static_cast<int64_t>(folder.unfiltered.size())) return nullptr;
    return folder.unfiltered[static_cast<size_t>(number)].to_object<DictionaryData>();
}

// Does no range check, so the number must already be known to lie within the folder; the callers
// reach this only after such a test.
std::string entry_name(const AssetFolder& folder, int64_t number) {
    return SourceLocator::relative(folder.path) + folder.entries[static_cast<size_t>(number)].name;
}

// Tells the author how many numbers exist when one is out of range; a count of 1 gives "record", 0
// or 2 gives "records".
std::string held_records(const AssetFolder& folder) {
    const size_t count = folder.unfiltered.size();
    return format("%s holds %s record%s", SourceLocator::relative(folder.path),
                  static_cast<int64_t>(count), count == 1 ? "" : "s");
}

// Covers the bare word only; the form with an argument list is taken apart in
// check_effect_parameter, which calls this on its first element.
bool is_action(const Variant& value) {
    return value.is_string() && (value.as_string() == "advance" || value.as_string() == "remove" ||
                                 value.as_string() == "enter");
}

}  // namespace

// Without chapter data there are no lines to reach, so both passes are skipped. A chapter whose
// table is not loaded or whose range does not start on a whole number is passed over, since no
// line id could be worked out for it.
void EffectCheck::run() {
    const Chapters& chapters = *context_.content.chapters();
    if (!chapters.get_chapter_data()) return;
    for (const auto& [key, record] : chapters.get_chapter_data()->data()) {
        const Vec2 range = record.to_dictionary().get("range").to_vec2();
        const auto* table = chapters.get_dialog_data().get(key).to_object<DictionaryData>();
        if (!table || !is_whole(range.x)) continue;
        for (const auto& [index, entry] : table->data()) {
            if (!index.is_int() || !entry.is_dictionary()) continue;  // the dialog check's
            const double id = range.x + static_cast<double>(index.as_int());
            if (!is_whole(id)) continue;
            // The index finds the entry in the table and the id names the line in messages; both
            // travel together in Line because they differ.
            check_line({table->get_path(), index, static_cast<int64_t>(id)}, entry.as_dictionary());
        }
    }
    // Runs apart from the loop above because it follows the ids of route nodes, not the tables.
    check_cg_states();
}

// The line's own key comes first, then the steps into its entry: for index 3 and the steps
// effects, bgm the path is [3, "effects", "bgm"].
std::vector<Variant> EffectCheck::path_of(const Line& line,
                                          std::initializer_list<Variant> steps) const {
    std::vector<Variant> path{line.key};
    path.insert(path.end(), steps.begin(), steps.end());
    return path;
}

// The locator turns table and path into a place in the source, so a path must match the nesting of
// the data, list indexes included.
void EffectCheck::report(Severity severity, const char* code, const Line& line,
                         const std::vector<Variant>& path, const std::string& message) {
    context_.report.add(
        {context_.locator.in_record(line.table, path), severity, code, message, {}});
}

// Both fields are optional and a missing one is no finding. Effects that are not a map end the
// check here, as there are no keys to hand on.
void EffectCheck::check_line(const Line& line, const Dictionary& entry) {
    if (const Variant* actor = entry.find("actor")) check_actor(line, *actor);
    const Variant* effects = entry.find("effects");
    if (!effects) return;
    if (!effects->is_dictionary()) {
        report(Severity::Error, "effect-shape", line, path_of(line, {"effects"}),
               format("the effects of line %s are %s: effects are a map of effect key to value",
                      line.id, written(*effects)));
        return;
    }
    for (const auto& [key, value] : effects->as_dictionary()) check_effect(line, key, value);
}

// The tests go from type to range to record, and the order matters: as_int() needs the whole
// number, and entry_name() needs a number within the folder. At most one finding comes out.
void EffectCheck::check_actor(const Line& line, const Variant& actor) {
    const AssetFolder& characters = context_.content.characters();
    // A lambda, so that the path is built only when there is something to report.
    const auto path = [&] { return path_of(line, {"actor"}); };
    if (!is_whole_number(actor)) {
        report(Severity::Error, "line-actor", line, path(),
               format("actor %s of line %s is not a character number", written(actor), line.id));
    } else if (actor.as_int() < 0 ||
               actor.as_int() >= static_cast<int64_t>(characters.unfiltered.size())) {
        report(Severity::Error, "line-actor", line, path(),
               format("actor %s of line %s: no character %s (%s)", actor.as_int(), line.id,
                      actor.as_int(), held_records(characters)));
    } else if (!record_at(characters, actor.as_int())) {
        report(Severity::Error, "line-actor", line, path(),
               format("actor %s of line %s: character %s is %s, which is no record", actor.as_int(),
                      line.id, actor.as_int(), entry_name(characters, actor.as_int())));
    }
}

// Sends an effect to its check by the text of its key. The name effect is tested for type alone;
// whether the text key has a translation is not looked at.
void EffectCheck::check_effect(const Line& line, const Variant& key, const Variant& value) {
    const std::string name = key.to_string();
    if (name == "name") {
        if (!value.is_string()) {
            report(Severity::Error, "effect-name", line, path_of(line, {"effects", key}),
                   format("effect name %s of line %s is not a text key", written(value), line.id));
        }
    } else if (name == "bg") {
        check_record_number(line, "bg", value, context_.content.backgrounds(), "background");
    } else if (name == "bgm") {
        check_bgm(line, value);
    } else if (name == "cg") {
        check_cg(line, value);
    } else if (name == "screen") {
        check_screen(line, value);
    } else if (name == "portrait") {
        check_portraits(line, value);
    } else if (name == "vfx") {
        check_effects(line, value);
    } else {
        // A misspelt key ends up here and is an error, because the whole effect would be lost. The
        // path keeps the original key, not its text, so the locator can find it in the map.
        report(Severity::Error, "effect-unknown-key", line, path_of(line, {"effects", key}),
               format("effect %s of line %s: the play screen has no set_%s, so the effect is "
                      "ignored (effects are name, screen, bgm, bg, cg, portrait and vfx)",
                      name, line.id, name));
    }
}

// Shared by bg and cg, whose values are both numbers of records with a scene. The key serves
// twice, as the last step of the path and as the tail of the finding code, so "bg" gives
// effect-bg. The noun for the messages comes in as what.
void EffectCheck::check_record_number(const Line& line, const char* key, const Variant& value,
                                      const AssetFolder& folder, const char* what) {
    const auto path = [&] { return path_of(line, {"effects", key}); };
    const std::string code = std::string("effect-") + key;
    const auto prefix = [&] {
        return format("effect %s %s of line %s", key, written(value), line.id);
    };
    if (!is_whole_number(value)) {
        report(Severity::Error, code.c_str(), line, path(),
               format("%s: a %s number is a whole number", prefix(), what));
        return;
    }
    const int64_t number = value.as_int();
    // Counted on the unfiltered list, as in record_at; past this test a null record can only mean
    // an entry of another kind, which makes entry_name() below valid.
    if (number < 0 || number >= static_cast<int64_t>(folder.unfiltered.size())) {
        report(Severity::Error, code.c_str(), line, path(),
               format("%s: no %s %s (%s)", prefix(), what, number, held_records(folder)));
        return;
    }
    const DictionaryData* record = record_at(folder, number);
    if (!record) {
        report(Severity::Error, code.c_str(), line, path(),
               format("%s: %s %s is %s, which is no record", prefix(), what, number,
                      entry_name(folder, number)));
    } else if (!record->data().get("scene").to_object<PackedScene>()) {
        report(Severity::Error, code.c_str(), line, path(),
               format("%s: %s %s (%s) has no scene to show", prefix(), what, number,
                      SourceLocator::relative(record->get_path())));
    }
}

// bgm n plays music number n - 1 of Audio's list; 0 stops the music.
void EffectCheck::check_bgm(const Line& line, const Variant& value) {
    const auto path = [&] { return path_of(line, {"effects", "bgm"}); };
    const AssetFolder& music = context_.content.music();
    const auto tracks = static_cast<int64_t>(music.filtered.size());
    // The upper bound is inclusive because of the shift by one: with 5 tracks 0 to 5 pass, and 6
    // is reported as "no music 5". The count is of the filtered list, unlike the record folders.
    if (is_whole_number(value) && value.as_int() >= 0 && value.as_int() <= tracks) return;
    report(Severity::Error, "effect-bgm", line, path(),
           format("effect bgm %s of line %s: %s; bgm is a music number plus one, 0 stops the "
                  "music (%s holds %s music record%s)",
                  written(value), line.id,
                  is_whole_number(value) ? format("no music %s", value.as_int() - 1)
                                         : std::string("not a whole number"),
                  SourceLocator::relative(music.path), tracks, tracks == 1 ? "" : "s"));
}

void EffectCheck::check_cg(const Line& line, const Variant& value) {
    // Whether a step has a CG to act on and a state to go to depends on earlier lines, so that is
    // left to check_cg_states().
    if (value.is_bool()) return;  // true steps the CG shown, false removes it
    check_record_number(line, "cg", value, context_.content.cgs(), "CG");
}

// 0 black screen, 1 camera shake, [2, [colour]] camera flash; anything else does nothing.
void EffectCheck::check_screen(const Line& line, const Variant& value) {
    const auto path = [&] { return path_of(line, {"effects", "screen"}); };
    const auto prefix = [&] {
        return format("effect screen %s of line %s", written(value), line.id);
    };
    // Both need the integer type; a float 1.0 falls through to the last report.
    if (value.is_int() && (value.as_int() == 0 || value.as_int() == 1)) return;
    // Asks for two elements before reading the second, so a lone [2] is reported as an effect that
    // does nothing, not as a bad colour.
    if (value.is_array() && value.as_array().size() >= 2 && value.as_array()[0].is_int() &&
        value.as_array()[0].as_int() == 2) {
        const Variant& parameter = value.as_array()[1];
        // The colour has to sit in a list of its own: [2, ["#ff0000"]] passes, [2, "#ff0000"] is
        // reported.
        if (parameter.is_array() && !parameter.as_array().empty() &&
            is_colour(parameter.as_array()[0])) {
            return;
        }
        report(Severity::Error, "effect-colour", line, path(),
               format("%s: a flash takes a list whose first element is its colour, \"#rrggbb\" "
                      "or \"#aarrggbb\", not %s",
                      prefix(), written(parameter)));
        return;
    }
    report(Severity::Error, "effect-screen", line, path(),
           format("%s does nothing: screen is 0 (black screen), 1 (camera shake) or [2, "
                  "[colour]] (camera flash)",
                  prefix()));
}

// Filters out values of the wrong type, then lets EffectRecords::for_each split the value into
// records, so that the forms an effect may take need no separate checks here.
void EffectCheck::check_portraits(const Line& line, const Variant& value) {
    if (!value.is_int() && !value.is_array() && !value.is_dictionary()) {
        report(Severity::Error, "effect-portrait", line, path_of(line, {"effects", "portrait"}),
               format("effect portrait %s of line %s: a portrait effect is a character number, a "
                      "record [number, parameters] or a map of them",
                      written(value), line.id));
        return;
    }
    EffectRecords::for_each(value, false, [&](const Variant& key, const Variant& record) {
        std::vector<Variant> path = path_of(line, {"effects", "portrait"});
        // Only a map adds a level to the data, so only then does its key belong in the path; for a
        // single record the path stops at "portrait".
        if (value.is_dictionary()) path.push_back(key);
        check_portrait(line, std::move(path), record);
    });
}

// Checks the record from the outside in and stops at the first fault, since each test needs the
// one before it: a number, then a character record, then its portrait scene, then the parameters.
void EffectCheck::check_portrait(const Line& line, std::vector<Variant> path,
                                 const Variant& record) {
    const Array fields = record.to_array();
    const Variant character = fields.get(0);
    if (!record.is_array() || !is_whole_number(character)) {
        report(Severity::Error, "effect-portrait", line, path,
               format("portrait %s of line %s is not a record [character number, parameters]",
                      written(record), line.id));
        return;
    }
    const int64_t number = character.as_int();
    const AssetFolder& characters = context_.content.characters();
    const auto prefix = [&] { return format("portrait %s of line %s", number, line.id); };
    if (!record_at(characters, number)) {
        report(
            Severity::Error, "effect-portrait", line, path,
            number >= 0 && number < static_cast<int64_t>(characters.unfiltered.size())
                ? format("%s: character %s is %s, which is no record", prefix(), number,
                         entry_name(characters, number))
                : format("%s: no character %s (%s)", prefix(), number, held_records(characters)));
        return;
    }
    // Comes after the record test, so the record fetched again for the message is not null.
    if (!portrait_of(number).has_scene) {
        report(Severity::Error, "effect-portrait", line, path,
               format("%s: character %s (%s) has no portrait scene to show", prefix(), number,
                      SourceLocator::relative(record_at(characters, number)->get_path())));
        return;
    }
    const Variant parameters = fields.get(1);
    // The parameters are the second element of the record, so a finding on one of them reads [3,
    // "effects", "portrait", 1, "emot"] for the line at index 3.
    path.push_back(int64_t{1});
    if (parameters.is_nil()) return;  // removes the portrait
    if (!parameters.is_dictionary()) {
        report(Severity::Error, "effect-portrait", line, path,
               format("%s: the parameters %s are neither a map nor null (which removes the "
                      "portrait)",
                      prefix(), written(parameters)));
        return;
    }
    for (const auto& [name, value] : parameters.as_dictionary()) {
        check_portrait_parameter(line, path, number, name, value);
    }
}

// Measures the values against the character's own scene. A parameter that would merely be ignored
// is a warning; a value the parameter cannot take is an error.
void EffectCheck::check_portrait_parameter(const Line& line, const std::vector<Variant>& parameters,
                                           int64_t character, const Variant& name,
                                           const Variant& value) {
    // Works on a copy, because the same parameters path is reused for the other parameters of the
    // record.
    const auto at = [&] {
        std::vector<Variant> path = parameters;
        path.push_back(name);
        return path;
    };
    const PortraitScene& portrait = portrait_of(character);
    const std::string key = name.to_string();
    const auto prefix = [&] {
        return format("portrait %s of line %s: %s %s", character, line.id, key, written(value));
    };
    // Shorthand for the errors; the warnings below call report() themselves.
    const auto wrong = [&](const char* code, const std::string& why) {
        report(Severity::Error, code, line, at(), prefix() + ": " + why);
    };
    if (key == "emot") {
        // Type goes before the animator, so a text for emot is an error even when the portrait has
        // no Expression.
        if (!is_whole_number(value))
            return wrong("effect-portrait", "an expression is a whole number");
        // A negative count stands for a portrait without an Expression node. With 4 inputs emot
        // may be 0 to 3, and 4 is reported with the range "0-3".
        if (portrait.expressions < 0) {
            report(
                Severity::Warning, "portrait-parameter", line, at(),
                prefix() + ": the portrait has no Expression state animator, so emot is ignored");
        } else if (value.as_int() < 0 || value.as_int() >= portrait.expressions) {
            wrong("effect-portrait",
                  format("the portrait's Expression has %s input%s (0-%s)", portrait.expressions,
                         portrait.expressions == 1 ? "" : "s", portrait.expressions - 1));
        }
    } else if (key == "anim") {
        if (!value.is_string()) return wrong("effect-portrait", "an animation is named by a text");
        if (!portrait.has_player) {
            report(Severity::Warning, "portrait-parameter", line, at(),
                   prefix() + ": the portrait has no Anim animation player, so anim is ignored");
            return;
        }
        // Compares whole names, case included; if none matches, the message lists the names the
        // player does have.
        for (const std::string& animation : portrait.animations) {
            if (animation == value.as_string()) return;
        }
        std::string known;
        for (const std::string& animation : portrait.animations) {
            known += (known.empty() ? "" : ", ") + animation;
        }
        wrong("effect-portrait", format("the portrait's Anim has no animation %s (it has: %s)",
                                        value.as_string(), known.empty() ? "none" : known));
    } else if (key == "col") {
        if (!is_colour(value)) {
            wrong("effect-colour", "a colour is \"#rrggbb\" or \"#aarrggbb\", alpha first");
        }
    } else if (key == "pos" || key == "size") {
        if (!value.is_number()) wrong("effect-portrait", "it takes a number");
    } else if (key == "effect") {
        // Only the outer type is looked at; what the map holds is not checked.
        if (!value.is_dictionary()) wrong("effect-portrait", "it takes a map");
    } else {
        report(Severity::Warning, "portrait-parameter", line, at(),
               prefix() + ": no portrait parameter (emot, col, pos, size, anim, effect)");
    }
}

// The same scheme as check_portraits(), for records that begin with an effect name in place of a
// number.
void EffectCheck::check_effects(const Line& line, const Variant& value) {
    if (!value.is_array() && !value.is_dictionary()) {
        report(Severity::Error, "effect-vfx", line, path_of(line, {"effects", "vfx"}),
               format("effect vfx %s of line %s: a visual effect is a record [effect name, "
                      "parameters] or a map of them",
                      written(value), line.id));
        return;
    }
    EffectRecords::for_each(value, false, [&](const Variant& key, const Variant& record) {
        std::vector<Variant> path = path_of(line, {"effects", "vfx"});
        if (value.is_dictionary()) path.push_back(key);
        check_effect_record(line, std::move(path), record);
    });
}

// Unwraps a list of records first, so that the tests after it see a plain [name, parameters]
// either way.
void EffectCheck::check_effect_record(const Line& line, std::vector<Variant> path,
                                      const Variant& record) {
    Array fields = record.to_array();
    if (fields.get(0).is_array()) {  // a wrapped record: only the first is applied
        // For [["a", {}], ["b", {}]] this warns about the list, and the checks go on with "a"
        // alone; "b" is not looked at because it would not be applied.
        if (fields.size() > 1) {
            report(Severity::Warning, "effect-vfx", line, path,
                   format("vfx %s of line %s: a list of records applies only its first",
                          written(record), line.id));
        }
        // Keeps the path in step with the unwrapping: a parameter of a wrapped record lies under
        // 0, then 1, then its name.
        path.push_back(int64_t{0});
        fields = fields[0].as_array();
    }
    const Variant name = fields.get(0);
    if (!record.is_array() || !name.is_string()) {
        report(Severity::Error, "effect-vfx", line, path,
               format("vfx %s of line %s is not a record [effect name, parameters]",
                      written(record), line.id));
        return;
    }
    const auto prefix = [&] { return format("vfx %s of line %s", name.as_string(), line.id); };
    // The name must match an effect scene the content holds; if not, the parameters are left
    // unchecked, as whether the effect is one-time or a prop is unknown.
    if (!context_.content.effect(name.as_string())) {
        std::string known;
        for (const EffectScene& effect : context_.content.effects()) {
            known += (known.empty() ? "" : ", ") + effect.name;
        }
        report(Severity::Error, "effect-vfx", line, path,
               format("%s: no effect scene %s in Objects/VN/Effects/ (there are: %s)", prefix(),
                      name.as_string(), known.empty() ? "none" : known));
        return;
    }
    const Variant parameters = fields.get(1);
    path.push_back(int64_t{1});
    // Parameters are optional, and null means there are none.
    if (parameters.is_nil()) return;
    if (!parameters.is_dictionary()) {
        report(Severity::Warning, "effect-vfx", line, path,
               format("%s: the parameters %s are not a map, so none is applied", prefix(),
                      written(parameters)));
        return;
    }
    for (const auto& [key, value] : parameters.as_dictionary()) {
        check_effect_parameter(line, path, name.as_string(), key, value);
    }
}

// The effect name is needed beyond the messages: it decides whether an action makes sense at all.
void EffectCheck::check_effect_parameter(const Line& line, const std::vector<Variant>& parameters,
                                         const std::string& effect, const Variant& name,
                                         const Variant& value) {
    const auto at = [&] {
        std::vector<Variant> path = parameters;
        path.push_back(name);
        return path;
    };
    const std::string key = name.to_string();
    const auto prefix = [&] {
        return format("vfx %s of line %s: %s %s", effect, line.id, key, written(value));
    };
    if (key == "pos") {
        if (!value.is_number()) {
            report(Severity::Error, "effect-vfx", line, at(), prefix() + ": it takes a number");
        }
    } else if (key == "value") {
        // Tests for a list only; the number and types of the arguments are not compared with the
        // effect.
        if (!value.is_array()) {
            report(Severity::Error, "effect-vfx", line, at(),
                   prefix() + ": value is the argument list of the other parameters");
        }
    } else if (key == "action") {
        // Tested before the form of the action, so a one-time effect gets this single warning
        // however its action is written.
        if (context_.content.is_one_time(effect)) {
            report(Severity::Warning, "vfx-parameter", line, at(),
                   prefix() + ": a one-time effect has no actions; only props do");
            return;
        }
        const Array pair = value.to_array();
        // Two forms pass, "advance" and ["advance", [1]]. In ["advance", 1] the argument is not in
        // a list of its own, so it is reported.
        if (is_action(value) ||
            (value.is_array() && is_action(pair.get(0)) && pair.get(1).is_array())) {
            return;
        }
        report(Severity::Error, "effect-vfx", line, at(),
               prefix() + ": an action is advance, remove or enter, or [action, argument list]");
    } else {
        report(Severity::Warning, "vfx-parameter", line, at(),
               prefix() + ": no effect parameter (pos, action, value)");
    }
}

// Within the lines of each dialog node, cg true steps the CG that an earlier line of the node
// showed; a step past the last state leaves it where it was.
void EffectCheck::check_cg_states() {
    const Chapters& chapters = *context_.content.chapters();
    for (const RouteGraph::Node& node : graph_.nodes()) {
        const std::optional<Vec2> range = RouteGraph::dialog_range(node);
        // A node with no declared record or no range has no lines to follow, and the limit on the
        // span keeps a mistaken, huge range from being walked id by id.
        if (!node.declared || !range || range->y - range->x >= kMaxCheckedIds) continue;
        // -1 means that no CG is known to be shown. Both variables start afresh for each node, so
        // a CG left over from an earlier node is not known here, and a step on it is passed over
        // without a finding.
        int64_t shown = -1;
        int64_t state = 0;
        LineLookup lines(chapters);
        // Both ends of the range belong to the node. The ids are walked upwards because a step is
        // judged by the lines before it.
        for (auto id = static_cast<int64_t>(range->x); id <= static_cast<int64_t>(range->y); ++id) {
            const LineLookup::Line found = lines.find(id);
            if (!found.entry || !found.entry->is_dictionary()) continue;
            const Variant* effects = found.entry->as_dictionary().find("effects");
            const Variant* value =
                effects && effects->is_dictionary() ? effects->as_dictionary().find("cg") : nullptr;
            if (!value) continue;
            const Variant& cg = *value;
            // A number shows a CG at its first state, even if the same CG was already up. A number
            // without a record is stored too, but steps on it are skipped below, as check_cg()
            // reports the number itself.
            if (cg.is_int()) {
                shown = cg.as_int();
                state = 0;
            } else if (cg.is_bool() && !cg.as_bool()) {
                shown = -1;
            } else if (cg.is_bool() && shown >= 0 && record_at(context_.content.cgs(), shown)) {
                const int64_t states = cg_states(shown);
                const bool stateless = states < 0;
                // With 3 states the steps to 1 and 2 go on silently, and the third true makes
                // state 3, which is reported against 0-2. A CG without an animator skips the
                // counting.
                if (!stateless && ++state < states) continue;
                const Line line{found.table->get_path(), Variant(found.index), id};
                const std::string cg_name = format(
                    "CG %s (%s)", shown,
                    SourceLocator::relative(record_at(context_.content.cgs(), shown)->get_path()));
                if (stateless) {
                    report(Severity::Warning, "effect-cg-state", line,
                           path_of(line, {"effects", "cg"}),
                           format("effect cg true of line %s: %s has no state animator, so the "
                                  "step changes nothing",
                                  id, cg_name));
                    // Forgets the CG after one warning, so later steps on it add no more until a
                    // number shows a CG again.
                    shown = -1;
                } else {
                    report(Severity::Error, "effect-cg-state", line,
                           path_of(line, {"effects", "cg"}),
                           format("effect cg true of line %s steps %s to state %s, but it has %s "
                                  "state%s (0-%s): the picture stays as it was",
                                  id, cg_name, state, states, states == 1 ? "" : "s", states - 1));
                }
            }
        }
    }
}

// Opens a character's portrait scene once and keeps the result. A character without a record or
// scene is cached as well, with has_scene left unset, so callers test that before trusting the
// rest.
const EffectCheck::PortraitScene& EffectCheck::portrait_of(int64_t character) {
    const auto found = portraits_.find(character);
    if (found != portraits_.end()) return found->second;
    PortraitScene portrait;
    const DictionaryData* record = record_at(context_.content.characters(), character);
    const auto* scene = record ? record->data().get("portrait").to_object<PackedScene>() : nullptr;
    if (scene) {
        portrait.has_scene = true;
        const SceneOutline outline(*scene);
        if (const SceneNodeTemplate* expression = outline.find("Expression")) {
            // The size of the animator's inputs list is the number of expressions, which bounds
            // emot.
            portrait.expressions =
                static_cast<int64_t>(outline.property(*expression, "inputs").to_array().size());
        }
        if (const SceneNodeTemplate* player = outline.find("Anim")) {
            portrait.has_player = true;
            // The keys of the animations map are the names that anim may use.
            for (const Variant& name :
                 outline.property(*player, "animations").to_dictionary().keys()) {
                portrait.animations.push_back(name.to_string());
            }
        }
    }
    return portraits_.emplace(character, std::move(portrait)).first->second;
}

// Returns -1 when the states cannot be found: no record, no scene, no usable StateTreePath or no
// node at that path. This differs from 0, which is an animator with an empty inputs list. The
// answer is cached in each case, -1 included.
int64_t EffectCheck::cg_states(int64_t cg) {
    const auto found = cg_states_.find(cg);
    if (found != cg_states_.end()) return found->second;
    int64_t states = -1;
    const DictionaryData* record = record_at(context_.content.cgs(), cg);
    if (const auto* scene =
            record ? record->data().get("scene").to_object<PackedScene>() : nullptr) {
        const SceneOutline outline(*scene);
        // The scene's root names its animator by path, unlike a portrait, where the node is looked
        // up under a fixed name.
        const Variant path = outline.property(outline.root(), "StateTreePath");
        const SceneNodeTemplate* tree = path.is_string() && !path.as_string().empty()
                                            ? outline.find(path.as_string())
                                            : nullptr;
        if (tree)
            states = static_cast<int64_t>(outline.property(*tree, "inputs").to_array().size());
    }
    return cg_states_.emplace(cg, states).first->second;
}

}  // namespace vn
