/*
 * Moves the current record in place to a log entry, and passes shallow copies between it and the
 * quick record. Each operation needs the record it starts from; without it, a line is printed and
 * nothing changes.
 */
#include "game/persistence/game_state.h"

#include "engine/core/print.h"

namespace vn {

Ref<DictionaryData> GameState::copy_one_level(const DictionaryData& record) {
    return make_ref<DictionaryData>(record.data().duplicate(false));
}

void GameState::load_data(const Dictionary& log_entry) {
    if (!loaded_data_) {
        print_line("Save data is null");
        return;
    }
    Dictionary& data = loaded_data_->data();
    // The entry keeps its own answers: later answers of the game must not change the log.
    const Variant choice = log_entry.get("choice");
    data.set("choice", choice.is_dictionary() ? choice.as_dictionary().duplicate() : Dictionary());
    data.set("dialog", log_entry.get("id").to_int());
    data.set("chapter", -1);
}

void GameState::save_game_quick() {
    if (!loaded_data_) {
        print_line("Save data is null");
        return;
    }
    quick_data_ = copy_one_level(*loaded_data_);
}

void GameState::load_game_quick() {
    if (!quick_data_) {
        print_line("Quick save data is null");
        return;
    }
    // Copied again, so that play moving dialog on, say from 12 to 15, leaves the quick record at
    // 12 for the next load.
    loaded_data_ = copy_one_level(*quick_data_);
}

}  // namespace vn
