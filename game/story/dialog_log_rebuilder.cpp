/*
 * Builds the log in passes over one list: the route supplies the lines already passed, the chapter
 * table adds the speaker data, and the loop fills in names and colours from the character records.
 */
#include "game/story/dialog_log_rebuilder.h"

#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "game/story/chapters.h"
#include "game/story/route.h"

namespace vn {

Array DialogLogRebuilder::build(const Route& route, const Chapters& chapters,
                                const Array& characters, int64_t dialog, const Dictionary& choice,
                                int64_t max_count) {
    // 1. The lines before the current one, with the answers given when each was shown.
    const Array entries = route.create_log(dialog, choice.duplicate(true), max_count);
    // 2. Speaker numbers, line names and voices.
    Array log = chapters.add_log_name(entries.duplicate());
    // 3. Names and colours from the character records.
    for (const Variant& value : log) {
        // Nothing writes entry back to the list, so the set calls below count on it sharing its
        // storage with the element of log.
        Dictionary entry = value.to_dictionary();
        const Variant* actor = entry.find("a_id");
        if (!actor) continue;
        const int64_t index = actor->to_int();
        // A negative number skips the lookup and counts as having no record.
        const auto* character =
            index >= 0 ? characters.get(static_cast<long>(index)).to_object<DictionaryData>()
                       : nullptr;
        if (!character) {
            print_line("Dialog log: line %s is spoken by character %s, which has no record",
                       entry.get("id"), *actor);
            entry.set("color", Color::transparent());
            continue;
        }
        const Variant name = character->data().get("name");
        if (entry.get("name") == Variant("")) entry.set("name", name);
        // The colour hangs on the record's name, not the entry's: a line with a name of its own
        // still turns transparent when the record has none.
        entry.set("color", name.is_nil() ? Variant(Color::transparent())
                                         : Variant(character->data().get("color").to_color()));
    }
    return log;
}

}  // namespace vn
