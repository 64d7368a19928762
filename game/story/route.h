#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/ref_counted.h"
#include "engine/io/dictionary_data.h"
#include "game/story/resume_result.h"

namespace vn {

// The route graph of a play-through: named nodes joined by connections, walked from "Start".
// Dialog and choice nodes become current; operation nodes change a variable when their
// predecessor is left; End nodes end the story. The signals advanced, choice_needed(index)
// and ended are raised synchronously, after current_node and history have changed.
class Route : public RefCounted {
    VN_CLASS(Route, RefCounted)

public:
    enum class NodeType : int64_t { Dialog = 0, Choice = 1, End = 2, ASD = 3, Operation = 4 };
    static constexpr int64_t kNoNode = -1;  // the type of a name that is not in the graph

    Route();  // loads the record named by vn/gameplay/data/route
    explicit Route(Ref<DictionaryData> route_data);

    void advance();
    void process_node(const std::string& node_name);
    void select_choice(int64_t answer);
    void execute_expression(const std::string& expr);
    // The variable an expression changes: the first declared one whose letters occur in the
    // text in the same order; nothing when no variable's do.
    std::optional<std::string> pick_operand(const std::string& expr) const;
    Array get_next_nodes(const std::string& prev_node) const;
    // Walks from the start to the dialog node that holds dialog_id; a walk that cannot get
    // there stops, prints why and says so in the result.
    ResumeResult resume(int64_t dialog_id, const Dictionary& choice);
    // Walks from the start as resume does, with no line to reach: until the walk can go no
    // further (an End node, a node without an exit, an answer missing or leading nowhere, a
    // loop). The result says which, at which node; nothing is printed.
    ResumeResult follow_choices(const Dictionary& choice);

    Array create_log(int64_t current_id, const Dictionary& current_choice, int64_t max_count) const;
    Array get_dialog_ids_inside_range(Vec2 dialog_range, int64_t current_dialog) const;
    std::string get_dialog_node_contain_id(int64_t dialog_id) const;

    Variant get_current_node_value() const;
    int64_t get_current_node_tyoe() const;
    int64_t get_node_type(const std::string& node_name) const;
    Variant get_node_value(const std::string& node_name) const;

    const Ref<DictionaryData>& get_route_data() const { return route_data_; }
    const std::string& get_current_node() const { return current_node_; }
    const Array& get_history() const { return history_; }
    const Dictionary& get_params() const { return params_; }

private:
    long previous_dialog_entry(long h, Dictionary& choice) const;
    bool is_dialog_node(const Variant& node_name) const;
    Vec2 get_node_range(const Variant& node_name) const;
    void enter_node(const std::string& node_name);
    void run_expression(const std::string& expr, const std::string& node_name);
    ResumeResult walk(ResumeResult result, const Dictionary& choice);

    Ref<DictionaryData> route_data_;
    Dictionary nodes_;
    Array connections_;
    StringMap<std::vector<size_t>> exits_;  // node name -> its connections, in list order
    std::string current_node_ = "Start";
    Array history_;
    Dictionary params_;
    bool end_reached_ = false;  // an End node was reached since resume last cleared it
};

}  // namespace vn
