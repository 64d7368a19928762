#pragma once

#include "engine/core/dictionary.h"
#include "engine/io/dictionary_data.h"

namespace vn {

// The play-through under way and its quick copy, both in memory only. The current record is
// shared with the play screen, which moves it in place. Copies between the two records go one
// level deep: dialog and chapter move apart, while choice, datetime and thumb stay shared.
class GameState {
public:
    const Ref<DictionaryData>& get_data() const { return loaded_data_; }
    void set_data(Ref<DictionaryData> value) { loaded_data_ = std::move(value); }
    // Moves the current game to a line of the dialog log: its id and the answers given by then.
    void load_data(const Dictionary& log_entry);

    const Ref<DictionaryData>& get_quick_data() const { return quick_data_; }
    void save_game_quick();
    void load_game_quick();

    // A new record whose data holds the same keys and values.
    static Ref<DictionaryData> copy_one_level(const DictionaryData& record);

private:
    Ref<DictionaryData> loaded_data_;
    Ref<DictionaryData> quick_data_;
};

}  // namespace vn
