#pragma once

#include <cstdint>

#include "engine/scene/node.h"
#include "game/persistence/game_state.h"
#include "game/persistence/system_record.h"

namespace vn {

// The global singleton "VNData": the system record with its file (SystemRecord) and the game
// state of the play-through under way (GameState). It reads or creates the system file when
// it becomes ready, at start-up.
class VNData : public Node {
    VN_CLASS(VNData, Node)

public:
    // The singleton under the root of any's tree; null, with a printed line, when it is missing.
    static VNData* of(const Node& any);

    void on_ready() override;

    // System record.
    void init_sys_data();
    void save_sys_data() { system_.save(); }
    Ref<DictionaryData> get_sys_data() const { return system_.record(); }
    Array get_bgm_states() const { return system_.get_flags("bgm"); }
    void unlock_bgm(int64_t index) { system_.unlock("bgm", index); }
    Array get_cg_states() const { return system_.get_flags("cg"); }
    void unlock_cg(int64_t index) { system_.unlock("cg", index); }
    void change_last_slot(int64_t index) { system_.change_last_slot(index); }
    void change_last_page(int64_t index) { system_.change_last_page(index); }
    bool is_readed(double id) const { return system_.is_readed(id); }
    int64_t get_readed_range(double id) const { return system_.get_readed_range(id); }
    void add_readed(double id) { system_.add_readed(id); }

    // Game state.
    Ref<DictionaryData> get_data() const { return game_.get_data(); }
    void set_data(Ref<DictionaryData> value) { game_.set_data(std::move(value)); }
    void load_data(const Dictionary& log_entry) { game_.load_data(log_entry); }
    Ref<DictionaryData> get_quick_data() const { return game_.get_quick_data(); }
    void save_game_quick() { game_.save_game_quick(); }
    void load_game_quick() { game_.load_game_quick(); }

private:
    SystemRecord system_;
    GameState game_;
};

}  // namespace vn
