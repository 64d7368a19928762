/*
 * Stores values in password-protected files and loads them back, joining three layers: encoding
 * the value, sealing the bytes and writing the file. Each failing layer has its own error code and
 * text, and the message starts with the quoted path. Whether objects may be stored is chosen per
 * call, so the same record passes in one test and is refused in another. The table of read
 * failures builds a bad file at a fresh path for each row and then tries to load it.
 */
#include "engine/io/encrypted_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/io/dictionary_data.h"
#include "engine/io/encrypted_container.h"
#include "tests/support/same_value.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using Objects = ValueCodec::Objects;
using test::bytes_of;
using test::same_value;
using test::TemporaryFolder;

constexpr const char* kPassword = "system pepper";

// The record is an object around a dictionary, which is why it needs Objects::Allowed. A new
// object is made on every call, so the tests compare it by contents.
Variant system_record() {
    return make_ref<DictionaryData>(Dictionary{
        {"current_page", 1},
        {"last_slot", 0},
        {"readed_line", Array{Vec2(4, 8), Vec2(10, 10)}},
        {"cg", Array{Variant(), Variant(), true}},
    });
}

TEST(EncryptedFile, StoresAndLoadsValuesWithAndWithoutObjects) {
    TemporaryFolder folder;
    // The data folder does not exist yet; storing has to create it.
    const EncryptedFile system(folder / "data/system.dat", kPassword);
    ASSERT_TRUE(system.store_value(system_record(), Objects::Allowed).ok());
    const auto record = system.load_value(Objects::Allowed);
    ASSERT_TRUE(record.ok()) << record.message();
    EXPECT_TRUE(same_value(record.value(), system_record()));

    // Holds both a real and whole numbers, in a plain dictionary that can be stored with objects
    // refused.
    const Dictionary options{{"volume_main", 100.0}, {"display", 1}, {"language", 2}};
    const EncryptedFile settings(folder / "settings.dat", "settings pepper");
    ASSERT_TRUE(settings.store_value(options, Objects::Refused).ok());
    const auto loaded = settings.load_value(Objects::Refused);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_TRUE(same_value(loaded.value(), options));

    EXPECT_EQ(TemporaryFolder::read(settings.path()).size(),
              EncryptedContainer::kHeaderSize +
                  ValueCodec::encode(options, Objects::Refused).value().size() +
                  EncryptedContainer::kTagSize)
        << "header, stored form and tag, nothing more";
}

TEST(EncryptedFile, AValueThatCannotBeStoredLeavesTheOldFile) {
    TemporaryFolder folder;
    const EncryptedFile settings(folder / "settings.dat", kPassword);
    ASSERT_TRUE(settings.store_value(Dictionary{{"language", 1}}, Objects::Refused).ok());

    // Encoding fails before the file is touched, which is why the earlier value can still be
    // loaded below.
    const IoStatus refused = settings.store_value(system_record(), Objects::Refused);
    EXPECT_EQ(refused.error(), Error::InvalidParameter);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(refused.message().rfind("'" + settings.path().string() + "': cannot store", 0), 0u)
        << refused.message();
    EXPECT_TRUE(
        same_value(settings.load_value(Objects::Refused).value(), Dictionary{{"language", 1}}));
}

TEST(EncryptedFile, EachWayOfFailingToReadIsReportedAsSuch) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;  // what lies at the path
        Error error;
        const char* message;
        const char* password = kPassword;
    };
    // An assertion that fails in here leaves just this lambda; the row then goes on to the load
    // and its checks.
    const auto stored = [](const std::filesystem::path& path) {
        ASSERT_TRUE(
            EncryptedFile(path, kPassword).store_value(system_record(), Objects::Allowed).ok());
    };
    // Builds a preparation step that stores a good file and flips one bit in it. An index past the
    // end means the last byte, so SIZE_MAX reaches the tag without knowing the file's length. The
    // inner lambda captures by value because it outlives this call.
    const auto damaged = [stored](size_t at) {
        return [stored, at](const std::filesystem::path& path) {
            stored(path);
            std::vector<uint8_t> bytes = TemporaryFolder::read(path);
            bytes[at < bytes.size() ? at : bytes.size() - 1] ^= 0x01;
            TemporaryFolder::write(path, bytes);
        };
    };
    const Case cases[] = {
        {"missing", [](const auto&) {}, Error::FileNotFound, "file not found"},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); },
         Error::FileCantOpen, "a folder, not a file"},
        {"not ours",
         [](const auto& path) {
             TemporaryFolder::write(
                 path,
                 bytes_of(
                     "[settings]\nvolume_main=100\nvolume_bgm=60\nvolume_sfx=60\nlanguage=2\n"));
         },
         Error::FileCorrupt, "not an encrypted file of this game (unknown header)"},
        {"too large to be ours",
         [](const auto& path) {
             TemporaryFolder::write(path, {});
             // Growing an empty file sets its size without writing 64 MiB of data. One byte above
             // the limit of 67108864 is the smallest size to be refused.
             std::filesystem::resize_file(path, EncryptedFile::kMaxFileSize + 1);
         },
         Error::FileCorrupt,
         "not an encrypted file of this game (67108865 bytes, more than 67108864)"},
        {"truncated",
         [stored](const auto& path) {
             stored(path);
             std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
         },
         Error::Unauthorized, "wrong password or damaged file"},
        {"a flipped byte in the salt", damaged(10), Error::Unauthorized,
         "wrong password or damaged file"},
        {"a flipped byte in the contents", damaged(60), Error::Unauthorized,
         "wrong password or damaged file"},
        {"a flipped byte in the tag", damaged(SIZE_MAX), Error::Unauthorized,
         "wrong password or damaged file"},
        {"the wrong password", stored, Error::Unauthorized, "wrong password or damaged file",
         "another pepper"},
        {"authentic but not a value",
         [](const auto& path) {
             // Sealed with the right password, so decryption succeeds and the failure comes from
             // decoding the value.
             ASSERT_TRUE(EncryptedFile(path, kPassword).write_bytes(bytes_of("hello")).ok());
         },
         Error::ParseError, "not value data (no value header)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const auto path = folder / "system.dat";
        c.make(path);
        const auto loaded = EncryptedFile(path, c.password).load_value(Objects::Allowed);
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error(), c.error) << loaded.message();
        EXPECT_EQ(loaded.message(), "'" + path.string() + "': " + c.message);
        // A failed load must hand back nil and not a partly read value.
        EXPECT_TRUE(loaded.value().is_nil());
    }
}

}  // namespace
}  // namespace vn
