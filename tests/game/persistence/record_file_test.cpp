#include "game/persistence/record_file.h"

#include <gtest/gtest.h>

#include "engine/image/image.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/resource_tree.h"
#include "tests/support/same_value.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::same_value;
using test::TemporaryFolder;

constexpr const char* kPassword = "record pepper";

// Makes a new record at each call, so comparing a loaded one with it compares contents, picture
// included.
Ref<DictionaryData> save_record() {
    return make_ref<DictionaryData>(Dictionary{
        {"dialog", 120},
        {"chapter", 2},
        {"choice", Dictionary{{"c0", 1}}},
        {"thumb", Image::create(8, 4)},
        {"datetime", Dictionary{{"year", 2026}, {"month", 3}}},
    });
}

TEST(RecordFile, StoresAndLoadsARecordWithItsPicture) {
    TemporaryFolder folder;
    // The folder save does not exist yet; store() has to make it.
    const RecordFile file(folder / "save/1.sav", kPassword);
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.load().error(), Error::FileNotFound);

    ASSERT_TRUE(file.store(save_record()).ok());
    EXPECT_TRUE(file.exists());
    const IoResult<Ref<DictionaryData>> loaded = file.load();
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_TRUE(same_value(loaded.value(), save_record()));
}

// Each case overwrites the same file and then reads it with kPassword. The message opens with the
// quoted path and goes on with the reason; a failed load also leaves the value an empty reference.
TEST(RecordFile, TellsWhyAFileThatIsThereCannotBeRead) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "system.sav";
    struct Case {
        const char* what;
        std::function<void()> write;
        Error error;
        const char* message;
    };
    const Case cases[] = {
        {"a wrong password",
         [&] { ASSERT_TRUE(RecordFile(path, "another").store(save_record()).ok()); },
         Error::Unauthorized, "wrong password"},
        {"no record inside",
         [&] {
             ASSERT_TRUE(EncryptedFile(path, kPassword)
                             .store_value(Array{1, 2}, ValueCodec::Objects::Refused)
                             .ok());
         },
         Error::ParseError, "holds a value of type Array, not a record"},
        {"bytes of something else", [&] { TemporaryFolder::write(path, test::bytes_of("VNEF?")); },
         Error::FileCorrupt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        const IoResult<Ref<DictionaryData>> loaded = RecordFile(path, kPassword).load();
        EXPECT_EQ(loaded.error(), c.error);
        EXPECT_EQ(loaded.message().rfind("'" + path.string() + "': ", 0), 0u) << loaded.message();
        EXPECT_NE(loaded.message().find(c.message), std::string::npos) << loaded.message();
        EXPECT_FALSE(loaded.value());
    }
}

// The name comes from the given time with zero-padded parts: 2026-03-05 09:07:04 gives
// 20260305-090704. A second and third copy in the same second get -2 and -3, so no earlier copy is
// overwritten.
TEST(RecordFile, MovesAsideUnderANameOfItsOwnForEveryDamagedCopy) {
    TemporaryFolder folder;
    const RecordFile file(folder / "system.sav", kPassword);
    DateTime when;
    when.year = 2026, when.month = 3, when.day = 5, when.hour = 9, when.minute = 7, when.second = 4;
    const char* names[] = {"system.sav.damaged-20260305-090704",
                           "system.sav.damaged-20260305-090704-2",
                           "system.sav.damaged-20260305-090704-3"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Different bytes in each round show that the file moved is the one just written.
        const std::vector<uint8_t> bytes = test::bytes_of(name);
        TemporaryFolder::write(file.path(), bytes);
        const IoResult<std::filesystem::path> aside = file.move_aside(when);
        ASSERT_TRUE(aside.ok()) << aside.message();
        EXPECT_EQ(aside.value(), folder / name);
        EXPECT_EQ(TemporaryFolder::read(aside.value()), bytes);
        EXPECT_FALSE(file.exists());
    }
    EXPECT_EQ(file.move_aside(when).error(), Error::FileCantWrite) << "nothing left to move";
}

TEST(RecordFile, MapsOnlyPathsOfThePlayersFolder) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "content");
    ResourceTree tree((folder / "content").string());
    ASSERT_TRUE(tree.set_user_dir((folder / "user").string()).ok());

    const IoResult<RecordFile> user = RecordFile::at("user://save/1.sav", kPassword);
    ASSERT_TRUE(user.ok()) << user.message();
    EXPECT_EQ(user.value().path(), folder / "user/save/1.sav");
    const IoResult<RecordFile> content = RecordFile::at("res://system.sav", kPassword);
    EXPECT_FALSE(content.ok());
    EXPECT_NE(content.message().find("res://system.sav"), std::string::npos) << content.message();
}

}  // namespace
}  // namespace vn
