#pragma once

#include <cstdint>
#include <string>

#include "engine/render/node2d.h"

namespace vn {

class StateAnimator;

// A full-screen illustration with numbered states. Its state animator, found through
// StateTreePath, has one input per state; advance() steps through them and raises "ended"
// when asked to go past the last one. After remove() it ignores enter() and advance(), fades
// out and frees itself. Its template puts it in the group VNCG.
class VNCG : public Node2D {
    VN_CLASS(VNCG, Node2D)

public:
    static constexpr double kFadeSeconds = 0.5;

    // Fades in from transparent.
    void enter();
    // A bool (true or false alike) steps to the next state; a number goes to that state.
    void advance(const Variant& skip = false);
    // With skip it is freed at the end of the frame, without its fade.
    void remove(bool skip = false);
    // The state animator, or null while StateTreePath leads to none.
    StateAnimator* get_state_tree();

    const std::string& get_state_tree_path() const { return state_tree_path_; }
    void set_state_tree_path(std::string path);
    int64_t get_state() const { return state_; }
    bool is_removed() const { return removed_; }

private:
    std::string state_tree_path_;
    ObjectId state_tree_ = 0;
    int64_t state_ = 0;
    bool removed_ = false;
};

}  // namespace vn
