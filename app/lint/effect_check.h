#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/lint/lint_context.h"
#include "app/lint/route_graph.h"

namespace vn {

// Every line of the dialog tables as the play screen will apply it: its actor a character,
// every effect key one the play screen has a set_<key> for, and every value within what the
// play screen builds: backgrounds, characters and CGs by the play screen's numbering, music by
// Audio's; effect names with an effect scene; a portrait's emot within its expression inputs
// and anim an animation of its player; colours that parse; screen values that do something;
// and no cg true that steps a CG past its last state.
class EffectCheck {
public:
    EffectCheck(LintContext& context, const RouteGraph& graph) : context_(context), graph_(graph) {}
    void run();

private:
    // One line entry of a dialog table, and where it is written.
    struct Line {
        std::string table;  // the table's resource path
        Variant key;        // its key in the table
        int64_t id = 0;     // its dialog id
    };
    struct PortraitScene {
        bool has_scene = false;
        int64_t expressions = -1;  // inputs of Expression; -1 without one
        std::vector<std::string> animations;
        bool has_player = false;  // Anim
    };

    void check_line(const Line& line, const Dictionary& entry);
    void check_actor(const Line& line, const Variant& actor);
    void check_effect(const Line& line, const Variant& key, const Variant& value);
    void check_record_number(const Line& line, const char* key, const Variant& value,
                             const AssetFolder& folder, const char* what);
    void check_bgm(const Line& line, const Variant& value);
    void check_cg(const Line& line, const Variant& value);
    void check_screen(const Line& line, const Variant& value);
    void check_portraits(const Line& line, const Variant& value);
    void check_portrait(const Line& line, std::vector<Variant> path, const Variant& record);
    // parameters: the path of the record's parameters, which hold name.
    void check_portrait_parameter(const Line& line, const std::vector<Variant>& parameters,
                                  int64_t character, const Variant& name, const Variant& value);
    void check_effects(const Line& line, const Variant& value);
    void check_effect_record(const Line& line, std::vector<Variant> path, const Variant& record);
    void check_effect_parameter(const Line& line, const std::vector<Variant>& parameters,
                                const std::string& effect, const Variant& name,
                                const Variant& value);
    void check_cg_states();

    const PortraitScene& portrait_of(int64_t character);
    int64_t cg_states(int64_t cg);  // -1 for a CG without a state animator
    std::vector<Variant> path_of(const Line& line, std::initializer_list<Variant> steps) const;
    void report(Severity severity, const char* code, const Line& line,
                const std::vector<Variant>& path, const std::string& message);

    LintContext& context_;
    const RouteGraph& graph_;
    std::map<int64_t, PortraitScene> portraits_;
    std::map<int64_t, int64_t> cg_states_;
};

}  // namespace vn
