#include "game/story/route.h"

#include <unordered_set>
#include <vector>

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/io/expression.h"
#include "engine/io/resource_loader.h"
#include "game/story/func.h"

namespace vn {

VN_CLASS_TABLE(Route) {
    c.method("advance", &Route::advance);
    c.method("process_node", &Route::process_node);
    c.method("select_choice", &Route::select_choice);
    c.method("execute_expression", &Route::execute_expression);
    c.method("get_next_nodes", &Route::get_next_nodes);
    c.method("resume", &Route::resume);
    c.method("create_log", &Route::create_log);
    c.method("get_dialog_ids_inside_range", &Route::get_dialog_ids_inside_range);
    c.method("get_dialog_node_contain_id", &Route::get_dialog_node_contain_id);
    c.method("get_current_node_value", &Route::get_current_node_value);
    c.method("get_current_node_tyoe", &Route::get_current_node_tyoe);
    c.method("get_node_type", &Route::get_node_type);
    c.method("get_node_value", &Route::get_node_value);
    c.property("RouteData", &Route::get_route_data, nullptr);
    c.property("current_node", &Route::get_current_node, nullptr);
    c.property("history", &Route::get_history, nullptr);
    c.property("params", &Route::get_params, nullptr);
    c.signal("advanced");
    c.signal("choice_needed", {"index"});
    c.signal("ended");
}

namespace {

constexpr const char* kStart = "Start";

Ref<DictionaryData> load_route_record() {
    const Variant path = Func::get_setting("vn/gameplay/data/route", Variant::Type::String);
    if (!path.is_string()) return {};
    ResourceLoader* loader = ResourceLoader::singleton();
    if (!loader) return {};
    Ref<DictionaryData> record = loader->load_as<DictionaryData>(path.as_string());
    if (!record) print_line("Route record %s could not be loaded", path);
    return record;
}

// Whether the letters of name occur in text in the same order, not necessarily together.
bool is_subsequence(std::string_view name, std::string_view text) {
    size_t at = 0;
    for (const char letter : name) {
        at = text.find(letter, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

}  // namespace

Route::Route() : Route(load_route_record()) {}

// Creation: read the graph, give every variable 0 and stand at the start node.
Route::Route(Ref<DictionaryData> route_data) : route_data_(std::move(route_data)) {
    const Dictionary data = route_data_ ? route_data_->data() : Dictionary();
    const std::string source = route_data_ ? route_data_->get_path() : std::string("(none)");
    const Variant nodes = data.get("nodes");
    const Variant connections = data.get("connections");
    if (route_data_ && !nodes.is_dictionary()) {
        print_line("Route record %s: 'nodes' is not a map of node records", source);
    }
    if (route_data_ && !connections.is_array()) {
        print_line("Route record %s: 'connections' is not a list of connections", source);
    }
    nodes_ = nodes.to_dictionary();
    connections_ = connections.to_array();
    for (size_t i = 0; i < connections_.size(); ++i) {
        const Variant from = connections_[i].to_dictionary().get("from");
        if (from.is_string()) exits_[from.as_string()].push_back(i);
    }

    const Variant variables = data.get("variables");
    const Array names =
        variables.is_dictionary() ? variables.as_dictionary().keys() : variables.to_array();
    for (const Variant& name : names) params_.set(name, int64_t{0});

    history_.push_back(current_node_);
}

Array Route::get_next_nodes(const std::string& prev_node) const {
    Array next;
    if (const auto exits = exits_.find(prev_node); exits != exits_.end()) {
        for (const size_t i : exits->second)
            next.push_back(connections_[i].to_dictionary().get("to"));
    }
    print_line("Next nodes of %s -> %s", prev_node, next);
    return next;
}

void Route::advance() {
    const Array next = get_next_nodes(current_node_);
    for (const Variant& name : next) process_node(name.to_string());
}

void Route::process_node(const std::string& node_name) {
    const Dictionary record = nodes_.get(node_name).to_dictionary();
    const Variant type = record.get("type");
    if (!type.is_int()) return;
    switch (static_cast<NodeType>(type.as_int())) {
        case NodeType::Dialog:
            enter_node(node_name);
            print_line("Advanced to dialog node %s", node_name);
            emit_signal("advanced");
            return;
        case NodeType::Choice:
            enter_node(node_name);
            emit_signal("choice_needed", record.get("value").to_int());
            return;
        case NodeType::Operation:
            run_expression(record.get("value").to_string(), node_name);
            return;
        case NodeType::End:
            end_reached_ = true;
            emit_signal("ended");
            return;
        case NodeType::ASD:
            return;
    }
}

void Route::enter_node(const std::string& node_name) {
    current_node_ = node_name;
    history_.push_back(node_name);
}

void Route::select_choice(int64_t answer) {
    if (get_current_node_tyoe() != static_cast<int64_t>(NodeType::Choice)) return;
    Array chosen;
    if (const auto exits = exits_.find(current_node_); exits != exits_.end()) {
        for (const size_t i : exits->second) {
            const Dictionary connection = connections_[i].to_dictionary();
            const Variant port = connection.get("from_port");
            if (port.is_number() && port.equals_loosely(answer))
                chosen.push_back(connection.get("to"));
        }
    }
    for (const Variant& name : chosen) process_node(name.to_string());
}

void Route::execute_expression(const std::string& expr) {
    run_expression(expr, {});
}

// The operand is the first variable whose letters occur in order in the text; the result of
// the evaluation, or the evaluator's failure result, becomes its value.
std::optional<std::string> Route::pick_operand(const std::string& expr) const {
    for (const auto& [name, value] : params_) {
        if (name.is_string() && is_subsequence(name.as_string(), expr)) return name.as_string();
    }
    return std::nullopt;
}

void Route::run_expression(const std::string& expr, const std::string& node_name) {
    const std::optional<std::string> operand = pick_operand(expr);
    if (!operand) return;
    const std::string variable = *operand;
    const std::string inputs[] = {variable};
    const Variant values[] = {params_.get(variable)};

    Expression expression;
    expression.parse(expr, inputs);  // a failed parse makes execute fail with its reason
    const Variant result = expression.execute(values);
    if (expression.has_execute_failed()) {
        const std::string where =
            node_name.empty() ? std::string() : format("Operation node %s: ", node_name);
        print_line("%sexpression '%s' could not be evaluated for variable %s (%s); %s is now null",
                   where, expr, variable, expression.get_error_text(), variable);
    }
    params_.set(variable, result);
}

ResumeResult Route::resume(int64_t dialog_id, const Dictionary& choice) {
    ResumeResult result;
    result.dialog_id = dialog_id;
    result.target = get_dialog_node_contain_id(dialog_id);
    if (result.target.empty()) {
        result.outcome = ResumeResult::Outcome::NoDialogNode;
    } else {
        result = walk(std::move(result), choice);
    }
    if (!result.reached()) print_line(result.message());
    return result;
}

ResumeResult Route::follow_choices(const Dictionary& choice) {
    return walk(ResumeResult(), choice);
}

// Walks as live play does, answering each choice node from the record, until the node
// result.target is current (never, when it is empty). The walk depends only on the current
// node and the fixed record, so standing still or coming back to a node already passed
// means it can go no further.
ResumeResult Route::walk(ResumeResult result, const Dictionary& choice) {
    using Outcome = ResumeResult::Outcome;
    const auto stop = [&result](Outcome outcome) {
        result.outcome = outcome;
        return result;
    };
    const auto at_target = [&] { return !result.target.empty() && current_node_ == result.target; };
    std::unordered_set<std::string> passed{current_node_};
    const auto came_back = [&] { return !passed.insert(current_node_).second; };
    while (!at_target()) {
        result.node = current_node_;
        const size_t steps = history_.size();
        end_reached_ = false;
        advance();
        if (history_.size() == steps)
            return stop(end_reached_ ? Outcome::EndReached : Outcome::NoExit);
        // Choice nodes are answered one after another, as the choice menu answers them.
        while (!at_target() && get_current_node_tyoe() == static_cast<int64_t>(NodeType::Choice)) {
            result.node = current_node_;
            if (came_back()) return stop(Outcome::Loop);
            const Variant* answer = choice.find(current_node_);
            if (!answer) return stop(Outcome::MissingAnswer);
            const size_t before = history_.size();
            select_choice(answer->to_int());
            if (history_.size() == before) {
                result.answer = answer->to_int();
                return stop(Outcome::AnswerWithoutPort);
            }
        }
        result.node = current_node_;
        if (!at_target() && came_back()) return stop(Outcome::Loop);
    }
    return result;
}

// The lines before the current one, newest first, walking back over the history; the choice
// answers of the choice nodes passed on the way back are taken out of the older entries.
Array Route::create_log(int64_t current_id, const Dictionary& current_choice,
                        int64_t max_count) const {
    // 1.
    Array log;
    long h = static_cast<long>(history_.size()) - 1;
    int64_t i = current_id;
    Dictionary choice = current_choice.duplicate();
    Vec2 range = get_node_range(current_node_);
    // 2.
    if (!Func::is_inside_range(static_cast<double>(i), range)) return log;
    // 3.
    for (int64_t count = 0; count < max_count; ++count) {
        if (i <= 0) break;  // i - 1 would be below 0
        --i;
        if (!Func::is_inside_range(static_cast<double>(i), range)) {
            h = previous_dialog_entry(h, choice);
            if (h < 0) break;
            range = get_node_range(history_[h]);
            i = Func::to_id(range.y);
        }
        log.push_back(Dictionary{
            {"id", i}, {"dialog", format("dialog_%s", i)}, {"choice", choice.duplicate()}});
    }
    // 4.
    return log;
}

// The stretches of the path inside one chapter, oldest first; the current node's ends at the
// current line. Earlier dialog nodes are clipped to the chapter's range.
Array Route::get_dialog_ids_inside_range(Vec2 dialog_range, int64_t current_dialog) const {
    // 1. The current node's stretch ends at the current line. The walk back collects the
    //    stretches newest first; they are given oldest first.
    const Vec2 current = get_node_range(current_node_);
    const double first =
        Func::is_inside_range(current.x, dialog_range) ? current.x : dialog_range.x;
    std::vector<Variant> newest_first{Vec2(first, static_cast<double>(current_dialog))};
    // 2., 3.
    for (long h = static_cast<long>(history_.size()) - 2; h >= 0 && history_[h] != Variant(kStart);
         --h) {
        if (!is_dialog_node(history_[h])) continue;
        const Vec2 node = get_node_range(history_[h]);
        const bool x_inside = Func::is_inside_range(node.x, dialog_range);
        const bool y_inside = Func::is_inside_range(node.y, dialog_range);
        if (x_inside && y_inside) {
            newest_first.emplace_back(node);
        } else if (y_inside) {
            newest_first.emplace_back(Vec2(dialog_range.x, node.y));
        } else if (x_inside) {
            newest_first.emplace_back(Vec2(node.x, dialog_range.y));
        }
    }
    // 4.
    return Array(std::vector<Variant>(newest_first.rbegin(), newest_first.rend()));
}

std::string Route::get_dialog_node_contain_id(int64_t dialog_id) const {
    for (const auto& [name, record] : nodes_) {
        if (!name.is_string() || !is_dialog_node(name)) continue;
        if (Func::is_inside_range(static_cast<double>(dialog_id), get_node_range(name))) {
            return name.as_string();
        }
    }
    return {};
}

Variant Route::get_current_node_value() const {
    return get_node_value(current_node_);
}

int64_t Route::get_current_node_tyoe() const {
    return get_node_type(current_node_);
}

int64_t Route::get_node_type(const std::string& node_name) const {
    const Variant type = nodes_.get(node_name).to_dictionary().get("type");
    return type.is_int() ? type.as_int() : kNoNode;
}

Variant Route::get_node_value(const std::string& node_name) const {
    return nodes_.get(node_name).to_dictionary().get("value");
}

// The history index of the dialog node before entry h, taking the answers of the choice
// nodes passed on the way out of choice; -1 when the walk back comes to the start node first.
long Route::previous_dialog_entry(long h, Dictionary& choice) const {
    for (--h; h >= 0 && history_[h] != Variant(kStart); --h) {
        if (is_dialog_node(history_[h])) return h;
        choice.erase(history_[h]);
    }
    return -1;
}

bool Route::is_dialog_node(const Variant& node_name) const {
    const Variant type = nodes_.get(node_name).to_dictionary().get("type");
    return type.is_int() && type.as_int() == static_cast<int64_t>(NodeType::Dialog);
}

Vec2 Route::get_node_range(const Variant& node_name) const {
    return nodes_.get(node_name).to_dictionary().get("value").to_vec2();
}

}  // namespace vn
