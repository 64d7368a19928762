/*
 * Checks that the route's dialog nodes, the chapter table and the chapters' dialog tables agree
 * about dialog ids. run collects the ranges held by nodes and merges them into covered_, then
 * check_chapter fills chapters_ from the table. After that the comparison goes both ways: the ids
 * of each node are looked up in the chapters, and the lines of each chapter are looked up in
 * covered_. The order matters, because is_held needs covered_ sorted and merged, and the overlap
 * and line checks need chapters_ complete.
 */
#include "app/lint/dialog_check.h"

#include <algorithm>

#include "app/lint/line_lookup.h"

#include "engine/core/format.h"
#include "engine/io/dictionary_data.h"
#include "game/story/chapters.h"

namespace vn {

namespace {

using Mark = SourceLocator::Mark;

std::string range_text(Vec2 range) {
    // Ids are kept as doubles in a Vec2; the casts make them print as whole numbers.
    return format("[%s, %s]", static_cast<int64_t>(range.x), static_cast<int64_t>(range.y));
}

// "4-5", or "4" for one id.
std::string ids_text(double first, double last) {
    if (first == last) return format("%s", static_cast<int64_t>(first));
    return format("%s-%s", static_cast<int64_t>(first), static_cast<int64_t>(last));
}

// "dialog ids 4-5 have", "dialog id 4 has".
std::string ids_have(const std::vector<int64_t>& ids, const char* verb_one, const char* verb_many) {
    return format("dialog id%s %s %s", ids.size() == 1 ? "" : "s", id_runs(ids),
                  ids.size() == 1 ? verb_one : verb_many);
}

// Both ends must be whole and in order. [5, 5] is a valid range of one id, while [5, 4] is
// refused.
bool is_whole_range(const Variant& value) {
    if (!value.is_vec2()) return false;
    const Vec2 range = value.as_vec2();
    return is_whole(range.x) && is_whole(range.y) && range.x <= range.y;
}

}  // namespace

void DialogCheck::run() {
    for (const RouteGraph::Node& node : graph_.nodes()) {
        if (!node.declared) continue;
        if (const std::optional<Vec2> range = RouteGraph::dialog_range(node)) {
            // held_ keeps a pointer to the node, so the graph's node list must not change while
            // the check runs.
            held_.push_back({*range, &node});
        }
    }
    // The ranges are copied, so that sorting covered_ leaves held_ in the route's order, which
    // check_shared_ids relies on.
    for (const Held& held : held_) covered_.push_back(held.range);
    std::sort(covered_.begin(), covered_.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    std::vector<Vec2> merged;
    for (const Vec2 range : covered_) {
        // After sorting by start, a range can only join the last merged one. The + 1 also joins
        // neighbours: [1, 5] and [6, 9] become [1, 9], while [1, 5] and [7, 9] stay apart.
        if (!merged.empty() && range.x <= merged.back().y + 1) {
            // The larger end is kept because a range can lie wholly inside the one before: [1, 9]
            // followed by [2, 4] must still end at 9.
            merged.back().y = std::max(merged.back().y, range.y);
        } else {
            merged.push_back(range);
        }
    }
    covered_ = std::move(merged);

    const bool has_chapters = check_chapter_table();
    if (has_chapters) {
        // chapters_ is filled in table order, which check_overlaps needs in order to name the
        // chapter that wins.
        for (const auto& [key, record] : context_.content.chapters()->get_chapter_data()->data()) {
            check_chapter(key, record);
        }
        check_overlaps();
    }
    for (const Held& held : held_) {
        // Without a chapter table every id would seem to lie in no chapter, so the lines of nodes
        // are checked only when the table has loaded.
        if (has_chapters) check_node_lines(*held.node, held.range);
    }
    // This compares the nodes with each other only, so it runs even without a chapter table.
    check_shared_ids();
    for (const Chapter& chapter : chapters_) check_table_lines(chapter);
}

SourcePlace DialogCheck::chapter_place(const Variant& key, const char* field) {
    const std::string& path = context_.content.chapter_table_path();
    // With no field given the place is the chapter's own key, for problems that concern the whole
    // entry.
    if (!field) return context_.locator.in_record(path, {key}, Mark::Key);
    return context_.locator.in_record(path, {key, field});
}

bool DialogCheck::check_chapter_table() {
    const std::string& path = context_.content.chapter_table_path();
    if (path.empty()) return false;  // the settings check reports the setting
    if (context_.content.chapters()->get_chapter_data()) return true;
    const SourceLocator::LoadProblem problem = context_.locator.load_problem(path);
    context_.report.error("chapter-unreadable", problem.place,
                          format("the chapter table %s cannot be loaded: %s",
                                 SourceLocator::relative(path), problem.message));
    return false;
}

void DialogCheck::check_chapter(const Variant& key, const Variant& record) {
    const std::string name = format("chapter %s", written(key));
    // Such an entry is not added to chapters_, so the later checks pass over it.
    if (!key.is_int()) {
        context_.report.error("chapter-shape", chapter_place(key),
                              format("%s: a chapter id is a whole number", name));
        return;
    }
    const Dictionary fields = record.to_dictionary();
    const Variant range = fields.get("range");
    const Variant data_path = fields.get("data_path");
    // Three faults share one message. The place is the range if the record is a map, and otherwise
    // the chapter's key.
    if (!record.is_dictionary() || !is_whole_range(range) || !data_path.is_string()) {
        context_.report.error(
            "chapter-shape", chapter_place(key, record.is_dictionary() ? "range" : nullptr),
            format("%s is %s: a chapter is {data_path: \"res://...\", range: !vec2 [first, "
                   "last]} with whole ids, the first not after the last",
                   name, written(record)));
        // A chapter without a usable range cannot be compared with anything and is dropped. If
        // only data_path is wrong it goes on, so that its range still counts for overlaps.
        if (!is_whole_range(range)) return;
    }
    Chapter chapter{key, range.as_vec2(), {}, nullptr};
    const Variant table = context_.content.chapters()->get_dialog_data().get(key);
    if (const auto* lines = table.to_object<DictionaryData>()) {
        chapter.table_path = lines->get_path();
        // lines points into the loaded table and does not copy it, so the content must outlive
        // this check. It stays null when there is no table.
        chapter.lines = &lines->data();
    } else if (data_path.is_string()) {
        const SourceLocator::LoadProblem problem =
            context_.locator.load_problem(data_path.as_string());
        // The kind of error is told by the exact text of the message, so the locator's wording and
        // this one must change together. A missing file is reported where the chapter names it,
        // any other trouble at the place the locator gives.
        const bool missing = problem.message == "no such file";
        context_.report.error(missing ? "chapter-table-missing" : "record-unreadable",
                              missing ? chapter_place(key, "data_path") : problem.place,
                              format("%s: its dialog table %s cannot be loaded: %s", name,
                                     data_path.as_string(), problem.message));
    }
    // Added even when its dialog table could not be loaded, because the range is valid by now.
    chapters_.push_back(std::move(chapter));
}

// The game looks an id up in the first chapter, in table order, whose range holds it.
void DialogCheck::check_overlaps() {
    for (size_t i = 0; i < chapters_.size(); ++i) {
        // Starting at i + 1 takes each pair once, with the earlier chapter as i. That is the one
        // whose lines are found, so the error is placed at the later one.
        for (size_t j = i + 1; j < chapters_.size(); ++j) {
            const Vec2 a = chapters_[i].range;
            const Vec2 b = chapters_[j].range;
            // The shared part runs from the larger start to the smaller end. [1, 10] and [8, 20]
            // share 8 to 10; for [1, 5] and [6, 9] the start 6 lies after the end 5, so nothing is
            // shared.
            const double first = std::max(a.x, b.x);
            const double last = std::min(a.y, b.y);
            if (first > last) continue;
            context_.report.error(
                "chapter-overlap", chapter_place(chapters_[j].key, "range"),
                format("chapters %s %s and %s %s share dialog ids %s: their lines are looked up "
                       "in chapter %s only",
                       written(chapters_[i].key), range_text(a), written(chapters_[j].key),
                       range_text(b), ids_text(first, last), written(chapters_[i].key)));
        }
    }
}

void DialogCheck::check_node_lines(const RouteGraph::Node& node, Vec2 range) {
    const SourcePlace place =
        context_.locator.in_record(context_.content.route_path(), {"nodes", node.name, "value"});
    // Both ends belong to the range, hence the + 1: [4, 9] holds 6 ids.
    const double length = range.y - range.x + 1;
    // The loop below visits every id, so this limit keeps a mistyped end from making it run for
    // very long.
    if (length > static_cast<double>(kMaxCheckedIds)) {
        context_.report.warning(
            "dialog-range-too-long", place,
            format("dialog node %s holds %s dialog ids, more than lint checks one by one (%s): "
                   "its lines are not checked",
                   node.name, static_cast<int64_t>(length), kMaxCheckedIds),
            {node.name});
        return;
    }
    const Chapters& chapters = *context_.content.chapters();
    std::vector<int64_t> outside;
    std::vector<std::pair<int64_t, int64_t>> missing;  // (id, chapter)
    LineLookup lines(chapters);
    for (int64_t id = static_cast<int64_t>(range.x); id <= static_cast<int64_t>(range.y); ++id) {
        const LineLookup::Line line = lines.find(id);
        // An id is either in no chapter, or in a chapter whose table lacks it, or in order. When
        // the chapter has no table nothing is noted, as check_chapter has already reported that.
        if (line.chapter < 0) {
            outside.push_back(id);
        } else if (line.table && !line.entry) {
            missing.emplace_back(id, line.chapter);
        }
    }
    if (!outside.empty()) {
        context_.report.error(
            "dialog-no-chapter", place,
            format("dialog node %s: %s in no chapter", node.name, ids_have(outside, "lies", "lie")),
            {node.name});
    }
    // The ids were collected in rising order; neighbours of one chapter are gathered into one
    // error. With 7 and 8 missing in chapter 1 and 12 in chapter 2, there are two errors.
    for (size_t i = 0; i < missing.size();) {
        const int64_t chapter = missing[i].second;
        std::vector<int64_t> ids;
        for (; i < missing.size() && missing[i].second == chapter; ++i)
            ids.push_back(missing[i].first);
        // table is used below without a null test: an id gets into missing only if its chapter had
        // a table.
        const auto* table = chapters.get_dialog_data().get(chapter).to_object<DictionaryData>();
        context_.report.error("dialog-line-missing", place,
                              format("dialog node %s: %s no line in chapter %s's table %s",
                                     node.name, ids_have(ids, "has", "have"), chapter,
                                     SourceLocator::relative(table->get_path())),
                              {node.name});
    }
}

// A load finds the first dialog node, in the route's order, that holds an id.
void DialogCheck::check_shared_ids() {
    // held_ is in the route's order, so a is the node that a load finds first and b the one it
    // does not reach. The error is placed at b.
    for (size_t i = 0; i < held_.size(); ++i) {
        for (size_t j = i + 1; j < held_.size(); ++j) {
            const double first = std::max(held_[i].range.x, held_[j].range.x);
            const double last = std::min(held_[i].range.y, held_[j].range.y);
            if (first > last) continue;
            const std::string& a = held_[i].node->name;
            const std::string& b = held_[j].node->name;
            context_.report.error(
                "dialog-id-shared",
                context_.locator.in_record(context_.content.route_path(), {"nodes", b, "value"}),
                format("dialog ids %s are held by dialog nodes %s and %s: a load at one of them "
                       "always walks to %s",
                       ids_text(first, last), a, b, a),
                {a, b});
        }
    }
}

// Needs covered_ sorted and without overlaps, since it looks at a single range: the last one that
// starts at or before the id. With [1, 9] and [20, 30], id 15 is compared with the end 9 and is
// not held; id 0 comes before the first range and is not held either.
bool DialogCheck::is_held(int64_t id) const {
    const double value = static_cast<double>(id);
    const auto after = std::upper_bound(covered_.begin(), covered_.end(), value,
                                        [](double v, Vec2 range) { return v < range.x; });
    return after != covered_.begin() && value <= std::prev(after)->y;
}

void DialogCheck::check_table_lines(const Chapter& chapter) {
    // No table was loaded for this chapter, which check_chapter has already reported.
    if (!chapter.lines) return;
    const std::string name = format("chapter %s", written(chapter.key));
    // Gathers ids that follow one another without a gap, so that a long unused passage gives one
    // warning instead of one for each line.
    std::vector<std::pair<int64_t, Variant>> unheld;  // (id, key)
    // Reports the gathered run at its first key and empties it. It does nothing for an empty run,
    // so the loop may call it at any point.
    const auto report_unheld = [&] {
        if (unheld.empty()) return;
        std::vector<int64_t> ids;
        for (const auto& [id, key] : unheld) ids.push_back(id);
        context_.report.warning(
            "dialog-line-unused",
            context_.locator.in_record(chapter.table_path, {unheld.front().second}, Mark::Key),
            format("line%s %s of %s %s held by no dialog node: never shown",
                   ids.size() == 1 ? "" : "s", id_runs(ids), name, ids.size() == 1 ? "is" : "are"));
        unheld.clear();
    };
    for (const auto& [key, entry] : *chapter.lines) {
        if (!key.is_int()) {
            // The run is reported before the error for this key, so that the findings keep the
            // order of the table.
            report_unheld();
            context_.report.error(
                "dialog-line-key", context_.locator.in_record(chapter.table_path, {key}, Mark::Key),
                format("line key %s of %s is not a whole number: lines are keyed by their index "
                       "in the chapter, the dialog id minus %s",
                       written(key), name, static_cast<int64_t>(chapter.range.x)));
            continue;
        }
        // A key counts from the start of the chapter: in a chapter that begins at id 100, key 3
        // stands for id 103.
        const double id_value = chapter.range.x + static_cast<double>(key.as_int());
        // There is no continue here: an entry of the wrong shape still goes through the range and
        // usage tests below.
        if (!entry.is_dictionary()) {
            context_.report.error(
                "dialog-line-shape", context_.locator.in_record(chapter.table_path, {key}),
                format("line index %s of %s is %s: a line is a map with actor and effects",
                       key.as_int(), name, written(entry)));
        }
        // A negative key falls below the start of the range and a key that is too large goes past
        // its end; both are caught here.
        if (id_value < chapter.range.x || id_value > chapter.range.y) {
            report_unheld();
            context_.report.warning(
                "dialog-line-outside-chapter",
                context_.locator.in_record(chapter.table_path, {key}, Mark::Key),
                format("line index %s of %s stands for dialog id %s, outside the chapter's range "
                       "%s: never shown",
                       key.as_int(), name, written(Variant(id_value)), range_text(chapter.range)));
            continue;
        }
        const auto id = static_cast<int64_t>(id_value);
        // A line that is in use ends the run, so that the next warning starts at a new place.
        if (is_held(id)) {
            report_unheld();
            continue;
        }
        // A gap ends the run too: for unused ids 5, 6 and 8, the warning for 5 and 6 is given when
        // 8 is reached, and 8 starts a new run.
        if (!unheld.empty() && unheld.back().first + 1 != id) report_unheld();
        unheld.emplace_back(id, key);
    }
    // A run that reaches the end of the table has no later line to trigger its report, so it is
    // given here.
    report_unheld();
}

}  // namespace vn
