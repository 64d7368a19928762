/*
 * Runs the program's `file dump` as a separate process on files written in-process by
 * EncryptedFile, and compares its exit status, standard output and standard error. The fixture's
 * constructor builds a project and one stored file of each kind in a temporary folder, and the
 * tests pass those files, or changed copies of them, to dump(). Status 0 goes with JSON on
 * standard output, 2 with a file that the chosen password does not open, and 1 with a file or kind
 * that cannot be used.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/image/image.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/encrypted_file.h"
#include "tests/support/program_run.h"
#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using Objects = ValueCodec::Objects;
using test::ProgramRun;
using test::TemporaryFolder;

// A project whose three kinds of file each have a password of their own, and the player's
// folder with one file of each kind.
class FileCommandTest : public testing::Test {
protected:
    FileCommandTest() {
        std::filesystem::create_directories(project);
        // Each pepper must equal the password of the matching store call below, because the
        // program is given no password and has only the project to take it from.
        TemporaryFolder::write(project / "project.yaml", test::bytes_of(R"(
application: {name: files, id: vn-file-test}
settings:
  vn/files/system/path: "user://system.sav"
  vn/files/system/pepper: "system pepper"
  vn/files/data/path: "user://save/slot_%s.sav"
  vn/files/data/pepper: "data pepper"
  vn/files/setting/path: "user://settings.dat"
  vn/files/setting/pepper: "setting pepper"
)"));
        // The root is a DictionaryData object, so storing it needs Objects::Allowed; the dump
        // shows just its dictionary. A Vec2 comes out as a two-element array with whole parts
        // bare: (20, 20.5) prints as [20, 20.5].
        store(user / "system.sav", "system pepper",
              make_ref<DictionaryData>(Dictionary{
                  {"current_page", 2},
                  {"readed_line", Array{Vec2(0, 12), Vec2(20, 20.5)}},
                  {"bgm", Array{Variant(), true}},
              }),
              Objects::Allowed);
        // The name slot_12.sav fits the slot_%s.sav of the data path. The thumbnail's bytes are
        // all zero, which is enough because the dump gives an image's size and format and no
        // pixels.
        store(user / "save/slot_12.sav", "data pepper",
              make_ref<DictionaryData>(Dictionary{
                  {"dialog", 120},
                  {"choice", Dictionary{{"c0", 1}}},
                  {"thumb", Image::create(80, 45, Image::Format::DXT1,
                                          std::vector<uint8_t>(
                                              Image::data_size(80, 45, Image::Format::DXT1)))},
                  {"color", Color(1, 0, 0, 1)},
              }),
              Objects::Allowed);
        // A plain dictionary with no object inside, so it is stored with Objects::Refused. 100.0
        // is a double and must keep its ".0" in the JSON, while the integer 2 has none.
        store(user / "settings.dat", "setting pepper",
              Dictionary{{"volume_main", 100.0}, {"language", 2}}, Objects::Refused);
    }

    // ASSERT_TRUE returns from the function around it, so it needs a void function and could not
    // stand in the constructor itself. When a store fails, the constructor still runs on, but
    // googletest then skips the test body.
    static void store(const std::filesystem::path& path, const char* password, const Variant& value,
                      Objects objects) {
        ASSERT_TRUE(EncryptedFile(path, password).store_value(value, objects).ok());
    }

    // The arguments reach the shell unquoted so that one string can hold several words, such as
    // "--kind save" and a path. Paths placed in them must therefore have no spaces or shell
    // characters.
    ProgramRun dump(const std::string& arguments) const {
        return test::run_command(test::shell_quoted(VN_PROGRAM) + " file dump --project " +
                                 test::shell_quoted(project.string()) + " " + arguments);
    }

    // Must stay declared before project and user, whose initializers use it: members are
    // initialized in the order of their declaration.
    TemporaryFolder folder;
    std::filesystem::path project = folder / "project";
    std::filesystem::path user = folder / "user";
};

TEST_F(FileCommandTest, PrintsEachKindOfFileAsJson) {
    struct Case {
        std::string arguments;
        const char* json;
    };
    // The first three cases give no kind, so it has to come from the file's name; the last names
    // the kind and must print the same as the second. Output is compared whole, so key order and
    // the final newline count too.
    const Case cases[] = {
        {(user / "system.sav").string(),
         R"({"current_page": 2, "readed_line": [[0, 12], [20, 20.5]], "bgm": [null, true]})"},
        {(user / "save/slot_12.sav").string(),
         R"({"dialog": 120, "choice": {"c0": 1}, "thumb": {"image": [80, 45, "DXT1"]}, )"
         R"("color": "#ff0000ff"})"},
        {(user / "settings.dat").string(), R"({"volume_main": 100.0, "language": 2})"},
        {"--kind save " + (user / "save/slot_12.sav").string(),
         R"({"dialog": 120, "choice": {"c0": 1}, "thumb": {"image": [80, 45, "DXT1"]}, )"
         R"("color": "#ff0000ff"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = dump(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(c.json) + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(FileCommandTest, AFileThatCannotBeReadIsReportedWithStatusTwo) {
    const std::filesystem::path system = user / "system.sav";
    std::vector<uint8_t> damaged = TemporaryFolder::read(system);
    // Flipping one bit in the middle changes the content but not the length, so the file differs
    // from a good one in nothing but that byte.
    damaged[damaged.size() / 2] ^= 0x01;
    // The damaged file gets a folder of its own so that it can keep the name system.sav, from
    // which its kind is told.
    std::filesystem::create_directories(folder / "damaged");
    TemporaryFolder::write(folder / "damaged/system.sav", damaged);
    std::filesystem::create_directories(folder / "copy");
    std::filesystem::copy_file(system, folder / "copy/system.sav");
    struct Case {
        std::string arguments;
        std::string file;
        const char* reason;
    };
    // The last two files are intact but opened as another kind, hence with that kind's password.
    // That gives the same message as damage does.
    const Case cases[] = {
        {(folder / "damaged/system.sav").string(), (folder / "damaged/system.sav").string(),
         "wrong password or damaged file"},
        {"--kind save " + system.string(), system.string(), "wrong password or damaged file"},
        {"--kind setting " + (user / "save/slot_12.sav").string(),
         (user / "save/slot_12.sav").string(), "wrong password or damaged file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = dump(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("'" + c.file + "': " + c.reason + "\n"), std::string::npos)
            << run.err;
    }
    // The control for the damaged case: the same bytes in another folder still open, so neither
    // the copying nor the place explains the failure above.
    EXPECT_EQ(dump((folder / "copy/system.sav").string()).status, 0) << "a copy elsewhere reads";
}

TEST_F(FileCommandTest, AFileOrKindThatCannotBeUsedIsReportedWithStatusOne) {
    TemporaryFolder::write(folder / "notes.txt", test::bytes_of("notes"));
    struct Case {
        std::string arguments;
        std::string reason;
    };
    // A name that fits no kind, a kind that does not exist, a save name with no file behind it,
    // and a save name whose slot part is empty. No slot_.sav exists either, yet the message asks
    // for --kind, so the name is judged before the file is looked for.
    const Case cases[] = {
        {(folder / "notes.txt").string(), (folder / "notes.txt").string() +
                                              ": the name fits none of the project's system, save "
                                              "and setting files; give --kind"},
        {"--kind slot " + (user / "system.sav").string(),
         "--kind: slot is not system, save or setting"},
        {(user / "save/slot_99.sav").string(),
         "'" + (user / "save/slot_99.sav").string() + "': file not found"},
        {(user / "save/slot_.sav").string(), "give --kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = dump(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace vn
