#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/array.h"
#include "engine/io/dictionary_data.h"
#include "game/persistence/record_file.h"

namespace vn {

// What belongs to the player across all play-throughs, kept in the system file: the read-line
// set, the unlock flags of music tracks and CGs, and the page and slot of the last confirmed
// save or load. Changes the file must keep are written at once, and only when something
// changed; the page alone waits for the next write. Without a file the record lives in
// memory for the run. Until a record is started, reads give empty answers and changes do
// nothing.
class SystemRecord {
public:
    // Reads the record from the file, or starts a new one and writes it. A file that is there
    // but cannot be read is moved aside, with one printed line saying where, and a new record
    // is started in its place.
    void load_or_create(RecordFile file);
    // Starts a new record that no file keeps.
    void create_in_memory();

    const Ref<DictionaryData>& record() const { return record_; }
    // Writes the whole record; a failure is printed, and the record in memory keeps the change.
    void save() const;

    // A copy of the flags under key ("bgm" or "cg"); empty when there are none.
    Array get_flags(std::string_view key) const;
    // Sets flag index under key, growing the list with nulls; writes only on a change.
    void unlock(std::string_view key, int64_t index);

    void change_last_slot(int64_t index);  // writes when the slot changed
    void change_last_page(int64_t index);  // never writes

    bool is_readed(double id) const;
    int64_t get_readed_range(double id) const;
    void add_readed(double id);  // writes after every new id

    // A record as the first start makes it.
    static Ref<DictionaryData> make_new();

private:
    void start_new_record();

    std::optional<RecordFile> file_;
    Ref<DictionaryData> record_;
};

}  // namespace vn
