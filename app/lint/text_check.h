#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/lint/lint_context.h"
#include "app/lint/route_graph.h"

namespace vn {

// The texts and voices of a game. Every text key that the data, the scenes and the game's own
// windows name (the lines, chapter titles, character names, track titles, name effects, the
// confirmation and settings keys and option labels, the text of every control in a scene)
// has a translation in every language of Data/Langs/; the PO files parse; each voice file
// belongs to a line the game can play it for. The answers of choices are the route check's.
// A summary line per language gives the share of the route's lines that are voiced.
class TextCheck {
public:
    TextCheck(LintContext& context, const RouteGraph& graph) : context_(context), graph_(graph) {}
    void run();

private:
    struct Key {
        std::string key;
        SourcePlace place;  // where the key is named; empty file for keys the code names
    };
    struct LineKeys {
        const RouteGraph::Node* node;
        Vec2 range;
    };

    void collect_data_keys();
    void collect_scene_keys(const std::string& folder);
    void add_key(std::string key, SourcePlace place);
    void check_language(size_t language);
    void check_voices();
    void summarize_voices(const std::unordered_set<int64_t>& voiced);

    LintContext& context_;
    const RouteGraph& graph_;
    std::vector<LineKeys> lines_;
    std::vector<Key> keys_;
    std::unordered_set<std::string> known_;
};

}  // namespace vn
