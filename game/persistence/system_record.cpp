/*
 * Keeps the player's record in memory and writes its changes to a file. Starting it either adopts
 * the file's record, once its shape has been checked, or makes a new one. An empty file_ means
 * memory only, and save() then does nothing. Readers and changers test record_ first, so they may
 * be called before the start. A changer edits the dictionary in place and then calls save(),
 * except for the page.
 */
#include "game/persistence/system_record.h"

#include "engine/core/print.h"
#include "game/persistence/read_lines.h"

namespace vn {

namespace {

// Why a value read from the system file is not a system record; empty when it is one.
std::string problem_of(const DictionaryData& record) {
    const Dictionary& data = record.data();
    // True when the value under key has another type than the one asked for; a missing key counts
    // as wrong only when it is not optional.
    const auto wrong = [&](const char* key, Variant::Type type, bool optional) {
        const Variant* value = data.find(key);
        if (!value) return !optional;
        return value->type() != type;
    };
    for (const char* key : {"current_page", "last_slot"}) {
        if (wrong(key, Variant::Type::Int, false)) return format("no whole number under %s", key);
    }
    if (wrong("selected_choice", Variant::Type::Dictionary, false)) {
        return "no dictionary under selected_choice";
    }
    for (const char* key : {"readed_line", "endings"}) {
        if (wrong(key, Variant::Type::Array, false)) return format("no list under %s", key);
    }
    // These two may be missing: make_new() leaves them out, and unlock() adds each list with its
    // first flag.
    for (const char* key : {"bgm", "cg"}) {
        if (wrong(key, Variant::Type::Array, true)) return format("%s is not a list", key);
    }
    const Array ranges = data.get("readed_line").to_array();
    // ReadLines reads every element as a Vec2, so one element of another type makes the whole
    // record unfit.
    for (const Variant& range : ranges) {
        if (!range.is_vec2()) return "readed_line holds something that is not a range";
    }
    return {};
}

}  // namespace

Ref<DictionaryData> SystemRecord::make_new() {
    return make_ref<DictionaryData>(Dictionary{
        {"current_page", 1},
        {"last_slot", 0},
        {"readed_line", Array()},
        {"selected_choice", Dictionary()},
        {"endings", Array()},
    });
}

void SystemRecord::load_or_create(RecordFile file) {
    file_ = std::move(file);
    if (!file_->exists()) {
        start_new_record();
        return;
    }
    print_line("sys_data: %s", record_);
    IoResult<Ref<DictionaryData>> loaded = file_->load();
    std::string problem = loaded.ok() ? problem_of(*loaded.value()) : loaded.message();
    // The message of a failed load already names the path, so only the text from problem_of() gets
    // it put in front.
    if (loaded.ok() && !problem.empty()) problem = "'" + file_->path().string() + "': " + problem;
    if (problem.empty()) {
        record_ = loaded.value();
        print_line("sys_data: %s", record_);
        return;
    }

    // The file may still be worth something to the player: it is kept, never overwritten.
    const IoResult<std::filesystem::path> aside = file_->move_aside(DateTime::now());
    if (!aside.ok()) {
        print_line(
            "%s, and it cannot be moved aside (%s); the system record is kept for this "
            "run only",
            problem, aside.message());
        // Without file_ every later save() does nothing, which keeps the new record from
        // overwriting the file that could not be moved.
        file_.reset();
        start_new_record();
        return;
    }
    print_line("%s; it was moved to '%s' and a new system record was started", problem,
               aside.value().string());
    start_new_record();
}

void SystemRecord::create_in_memory() {
    file_.reset();
    start_new_record();
}

void SystemRecord::start_new_record() {
    record_ = make_new();
    // Writes the new record at once when there is a file; after create_in_memory() this call has
    // no effect.
    save();
}

void SystemRecord::save() const {
    if (!record_ || !file_) return;
    const IoStatus status = file_->store(record_);
    if (!status.ok()) print_line("The system file was not written: %s", status.message());
}

Array SystemRecord::get_flags(std::string_view key) const {
    if (!record_) return {};
    const Variant* flags = record_->data().find(key);
    return flags && flags->is_array() ? flags->as_array().duplicate() : Array();
}

// With flags [true], unlocking index 3 gives [true, null, null, true] and one write. The same call
// again finds the flag set and writes nothing.
void SystemRecord::unlock(std::string_view key, int64_t index) {
    if (!record_) return;
    // Must come before the cast to size_t below, which would turn -1 into a huge position.
    if (index < 0) {
        print_line("Cannot unlock %s %s: there is no such entry", key, index);
        return;
    }
    bool changed = false;
    Variant& slot = record_->data()[Variant(key)];
    if (!slot.is_array()) {
        slot = Array();
        changed = true;
    }
    // This handle shares its elements with slot, so growing the list and setting a flag through it
    // changes the record itself.
    Array flags = slot.as_array();
    const size_t position = static_cast<size_t>(index);
    if (position >= flags.size()) {
        flags.resize(position + 1);  // the new entries are null
        changed = true;
    }
    if (!(flags[position] == Variant(true))) {
        flags[position] = true;
        changed = true;
    }
    if (changed) save();
}

void SystemRecord::change_last_slot(int64_t index) {
    if (!record_) return;
    Variant& slot = record_->data()["last_slot"];
    if (slot == Variant(index)) return;
    slot = index;
    save();
}

void SystemRecord::change_last_page(int64_t index) {
    if (!record_) return;
    // When change_last_slot() follows with a different slot, its write takes this page along.
    record_->data().set("current_page", index);
}

bool SystemRecord::is_readed(double id) const {
    return get_readed_range(id) >= 0;
}

int64_t SystemRecord::get_readed_range(double id) const {
    if (!record_) return -1;
    return ReadLines(record_->data().get("readed_line").to_array()).find(id);
}

void SystemRecord::add_readed(double id) {
    if (!record_) return;
    // ReadLines works on the record's own list. With ranges 1 to 4 and 6 to 9, adding 5 joins them
    // into 1 to 9 and saves; adding 3 returns false and skips the write.
    if (ReadLines(record_->data().get("readed_line").to_array()).add(id)) save();
}

}  // namespace vn
