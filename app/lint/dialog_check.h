#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/lint/lint_context.h"
#include "app/lint/route_graph.h"

namespace vn {

// The chapter table and the dialog tables against the route: the chapter table readable, each
// chapter with a whole range and a dialog table that loads, no two chapters sharing an id;
// every id of a dialog node in a chapter and with a line in that chapter's table; no id held
// by two dialog nodes; every line of a table held by some dialog node, or it can never be
// shown.
class DialogCheck {
public:
    DialogCheck(LintContext& context, const RouteGraph& graph) : context_(context), graph_(graph) {}
    void run();

private:
    struct Chapter {
        Variant key;
        Vec2 range;
        std::string table_path;  // empty when the chapter has no table
        const Dictionary* lines = nullptr;
    };
    struct Held {
        Vec2 range;
        const RouteGraph::Node* node;
    };

    bool check_chapter_table();
    void check_chapter(const Variant& key, const Variant& record);
    void check_overlaps();
    void check_node_lines(const RouteGraph::Node& node, Vec2 range);
    void check_shared_ids();
    void check_table_lines(const Chapter& chapter);
    bool is_held(int64_t id) const;
    SourcePlace chapter_place(const Variant& key, const char* field = nullptr);

    LintContext& context_;
    const RouteGraph& graph_;
    std::vector<Chapter> chapters_;
    std::vector<Held> held_;     // the dialog nodes' ranges, in route order
    std::vector<Vec2> covered_;  // those ranges merged, in id order
};

}  // namespace vn
