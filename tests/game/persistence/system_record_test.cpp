/*
 * Checks the record kept from run to run: read lines, unlocked flags, last slot and last page.
 * load_or_create() ties a SystemRecord to its file; later changes go into memory and, when the
 * file must keep them, to disk at once. The tests therefore compare the record in memory with the
 * file decrypted again. A file that cannot be read is moved aside and a new record takes its
 * place.
 */
#include "game/persistence/system_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "engine/core/print.h"
#include "engine/io/encrypted_file.h"
#include "tests/support/same_value.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::same_value;
using test::TemporaryFolder;

constexpr const char* kPassword = "system pepper";

// Every seal has a fresh salt and nonce, so the bytes of the file change with every write.
class WriteWatch {
public:
    // Reads the file at once, so the first written() reports only what changed after construction.
    explicit WriteWatch(std::filesystem::path path) : path_(std::move(path)) { take(); }
    // Also moves the baseline forward: each call covers the time since the one before.
    bool written() { return take(); }

private:
    bool take() {
        std::vector<uint8_t> now = TemporaryFolder::read(path_);
        // exchange returns the old bytes by value after bytes_ has received the new ones, and
        // bytes_ is compared by reference, so this sets old against new.
        return std::exchange(bytes_, std::move(now)) != bytes_;
    }
    std::filesystem::path path_;
    std::vector<uint8_t> bytes_;
};

class SystemRecordTest : public testing::Test {
protected:
    // Opens and decrypts the file anew, so it shows what a next run would find, not what system
    // holds in memory.
    Dictionary data_in_file() const {
        const IoResult<Ref<DictionaryData>> loaded = file.load();
        EXPECT_TRUE(loaded.ok()) << loaded.message();
        return loaded.ok() ? loaded.value()->data() : Dictionary();
    }

    TemporaryFolder folder;
    RecordFile file{folder / "system.sav", kPassword};
    std::vector<std::string> printed;
    // The lambda appends to printed, so printed has to stand above it: members are built in this
    // order and destroyed in reverse.
    PrintCapture capture{[this](std::string_view line) { printed.emplace_back(line); }};
    SystemRecord system;
};

TEST_F(SystemRecordTest, TheFirstStartCreatesTheRecordAndWritesItAtOnce) {
    system.load_or_create(file);
    const Dictionary created{
        {"current_page", 1},      {"last_slot", 0},
        {"readed_line", Array()}, {"selected_choice", Dictionary()},
        {"endings", Array()},
    };
    ASSERT_TRUE(system.record());
    EXPECT_TRUE(same_value(system.record()->data(), created));
    EXPECT_TRUE(same_value(data_in_file(), created));

    SystemRecord next_run;
    system.add_readed(3);
    next_run.load_or_create(file);
    EXPECT_TRUE(next_run.is_readed(3));
    EXPECT_TRUE(same_value(next_run.record()->data(), system.record()->data()));
}

TEST_F(SystemRecordTest, WritesExactlyWhenTheFileMustKeepAChange) {
    system.load_or_create(file);
    WriteWatch watch(file.path());
    struct Step {
        const char* what;
        std::function<void()> change;
        bool written;
        const char* key;
        Variant value_in_file;
    };
    const Variant null;
    const Step steps[] = {
        {"a new line", [&] { system.add_readed(5); }, true, "readed_line", Array{Vec2(5, 5)}},
        {"a line read before", [&] { system.add_readed(5); }, false, "readed_line",
         Array{Vec2(5, 5)}},
        {"the first CG", [&] { system.unlock("cg", 3); }, true, "cg",
         Array{null, null, null, true}},
        {"the same CG", [&] { system.unlock("cg", 3); }, false, "cg",
         Array{null, null, null, true}},
        {"a CG inside the list", [&] { system.unlock("cg", 1); }, true, "cg",
         Array{null, true, null, true}},
        {"the first track", [&] { system.unlock("bgm", 0); }, true, "bgm", Array{true}},
        {"the next track", [&] { system.unlock("bgm", 1); }, true, "bgm", Array{true, true}},
        {"the slot stored", [&] { system.change_last_slot(0); }, false, "last_slot", 0},
        {"another slot", [&] { system.change_last_slot(2); }, true, "last_slot", 2},
        {"another page", [&] { system.change_last_page(3); }, false, "current_page", 1},
        {"the next new line", [&] { system.add_readed(6); }, true, "current_page", 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(watch.written(), step.written);
        EXPECT_TRUE(same_value(data_in_file().get(step.key), step.value_in_file));
    }
    EXPECT_TRUE(same_value(system.record()->data().get("readed_line"), Array{Vec2(5, 6)}));
}

TEST_F(SystemRecordTest, FlagsReadAsCopiesWithGapsLocked) {
    system.load_or_create(file);
    EXPECT_TRUE(system.get_flags("cg").empty());
    system.unlock("cg", 3);
    Array flags = system.get_flags("cg");
    ASSERT_EQ(flags.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(flags[i].to_bool()) << i;
    EXPECT_TRUE(flags[3].to_bool());

    // Changes to the returned list must not reach the record, which still holds four entries
    // afterwards.
    flags.resize(10);
    flags[0] = true;
    EXPECT_TRUE(same_value(system.get_flags("cg"), Array{Variant(), Variant(), Variant(), true}));
    EXPECT_TRUE(system.get_flags("bgm").empty());
}

TEST_F(SystemRecordTest, LooksUpTheReadLineSet) {
    system.load_or_create(file);
    EXPECT_FALSE(system.is_readed(0));
    EXPECT_EQ(system.get_readed_range(0), -1);
    // The ids in this order give the ranges 8-9 and 4-6, so 9 is found at position 0, 5 at
    // position 1 and 7 in neither.
    for (double id : {8.0, 9.0, 4.0, 5.0, 6.0}) system.add_readed(id);
    EXPECT_TRUE(system.is_readed(5));
    EXPECT_EQ(system.get_readed_range(5), 1);
    EXPECT_EQ(system.get_readed_range(9), 0);
    EXPECT_FALSE(system.is_readed(7));
}

// load_or_create() is not called here, so there is no record: the three changes must neither
// create one nor write a file.
TEST_F(SystemRecordTest, WithoutARecordReadsAreEmptyAndChangesDoNothing) {
    system.unlock("bgm", 2);
    system.add_readed(4);
    system.change_last_slot(3);
    EXPECT_FALSE(system.record());
    EXPECT_TRUE(system.get_flags("bgm").empty());
    EXPECT_FALSE(system.is_readed(4));
    EXPECT_EQ(system.get_readed_range(4), -1);
    EXPECT_FALSE(file.exists());
}

// Some of these files fail to decrypt or decode; others open well but hold a value that does not
// have the shape of a system record. Both kinds must end alike: the old bytes kept under another
// name, a printed line with the reason, and a new record in memory and on disk.
TEST_F(SystemRecordTest, AFileThatCannotBeReadIsMovedAsideAndANewRecordStarted) {
    const auto store = [&](const Variant& value, const char* password) {
        ASSERT_TRUE(EncryptedFile(file.path(), password)
                        .store_value(value, ValueCodec::Objects::Allowed)
                        .ok());
    };
    // Starts from a valid record and changes one field, so a rejection can be traced to that
    // field.
    const auto record_with = [](const char* key, Variant value) {
        Ref<DictionaryData> record = SystemRecord::make_new();
        record->data().set(key, std::move(value));
        return record;
    };
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* reason;
    };
    const Case cases[] = {
        {"a wrong password", [&] { store(record_with("last_slot", 4), "old pepper"); },
         "wrong password"},
        {"a damaged byte",
         [&] {
             store(record_with("last_slot", 4), kPassword);
             std::vector<uint8_t> bytes = TemporaryFolder::read(file.path());
             bytes[bytes.size() / 2] ^= 0x20;
             TemporaryFolder::write(file.path(), bytes);
         },
         "wrong password or damaged file"},
        {"a cut-off file",
         [&] {
             store(record_with("last_slot", 4), kPassword);
             std::vector<uint8_t> bytes = TemporaryFolder::read(file.path());
             bytes.resize(20);
             TemporaryFolder::write(file.path(), bytes);
         },
         "'"},
        {"a list, not a record", [&] { store(Array{Vec2(1, 4)}, kPassword); }, "not a record"},
        {"a range that is text",
         [&] { store(record_with("readed_line", Array{"1-4"}), kPassword); }, "readed_line"},
        {"a page that is text", [&] { store(record_with("current_page", "2"), kPassword); },
         "current_page"},
        {"no endings",
         [&] {
             Ref<DictionaryData> record = SystemRecord::make_new();
             record->data().erase("endings");
             store(record, kPassword);
         },
         "endings"},
    };
    // The stamp comes from the clock, so only its form is checked.
    const std::regex aside_name(R"(system\.sav\.damaged-\d{8}-\d{6}(-\d+)?)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that exactly two entries can be expected: the new system.sav
        // and the copy set aside.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        c.write();
        const std::vector<uint8_t> damaged = TemporaryFolder::read(file.path());
        printed.clear();

        SystemRecord damaged_run;
        damaged_run.load_or_create(file);

        const std::vector<std::string> entries = folder.entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_TRUE(std::regex_match(entries[1], aside_name)) << entries[1];
        EXPECT_EQ(TemporaryFolder::read(folder / entries[1]), damaged) << "kept as it was";

        const std::string aside = (folder / entries[1]).string();
        // Picks the line that names the copy; the same line must open with the quoted path of the
        // file and give the reason.
        const auto line = std::find_if(printed.begin(), printed.end(), [&](const std::string& l) {
            return l.find(aside) != l.npos;
        });
        ASSERT_NE(line, printed.end());
        EXPECT_EQ(line->rfind("'" + file.path().string() + "': ", 0), 0u) << *line;
        EXPECT_NE(line->find(c.reason), std::string::npos) << *line;

        EXPECT_TRUE(same_value(damaged_run.record()->data(), SystemRecord::make_new()->data()));
        EXPECT_TRUE(same_value(data_in_file(), SystemRecord::make_new()->data()));
    }
}

// create_in_memory() gives a working record with no file behind it, so reads see the changes while
// the folder stays empty.
TEST_F(SystemRecordTest, ARecordInMemoryOnlyWritesNothing) {
    system.create_in_memory();
    system.add_readed(1);
    system.unlock("bgm", 0);
    EXPECT_TRUE(system.is_readed(1));
    EXPECT_TRUE(same_value(system.get_flags("bgm"), Array{true}));
    EXPECT_TRUE(folder.entries().empty());
}

}  // namespace
}  // namespace vn
