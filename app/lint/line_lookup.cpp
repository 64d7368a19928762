/*
 * Resolves a dialog id to its chapter, table and entry, keeping the last chapter between calls.
 */
#include "app/lint/line_lookup.h"

#include "engine/io/dictionary_data.h"
#include "game/story/chapters.h"
#include "game/story/func.h"

namespace vn {

LineLookup::Line LineLookup::find(int64_t id) {
    const auto value = static_cast<double>(id);
    // A negative chapter means that nothing is kept, before the first call or after a miss, so
    // range_ is not consulted then.
    if (last_.chapter < 0 || !Func::is_inside_range(value, range_)) {
        last_.chapter = chapters_.get_chapter_id(value);
        if (last_.chapter < 0) return {};
        range_ = chapters_.get_chapter_range(last_.chapter);
        last_.table = chapters_.get_dialog_data().get(last_.chapter).to_object<DictionaryData>();
    }
    Line line = last_;
    line.index = chapters_.get_chapter_dialog_id(line.chapter, id);
    line.entry = line.table ? line.table->data().find(line.index) : nullptr;
    return line;
}

}  // namespace vn
