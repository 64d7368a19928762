/*
 * Exercises ResourceTree against real folders and zip files: merged listings, packs that hide
 * earlier files, paths held inside their root, and the user folder. Most checks go through the
 * tree the fixture opened, with files written straight to disk so that the tree is tested as a
 * reader. The last two tests do without the fixture, one because it only needs a static function
 * and environment variables, the other because it must control which tree is open.
 */
#include "engine/io/resource_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/io/resource_fixture.h"
#include "tests/engine/io/zip_writer.h"

namespace vn {
namespace {

using test::ZipWriter;

class ResourceTreeTest : public test::ResourceFixture {
protected:
    // Puts a failure's message in angle brackets in place of the text, so a failed comparison
    // shows why the read did not work.
    std::string read_text(std::string_view path) const {
        const IoResult<std::vector<uint8_t>> bytes = tree_->read_file(path);
        if (!bytes.ok()) return "<" + bytes.message() + ">";
        return std::string(bytes.value().begin(), bytes.value().end());
    }
};

TEST_F(ResourceTreeTest, ListsFoldersSortedByteWiseWithPacksMerged) {
    for (const char* name :
         {"b.yaml", "a.yaml", "Z.yaml", "_x.yaml", "\xC3\xA9.yaml", "sub/inner.yaml"}) {
        write(std::string("Data/BG/") + name, "base");
    }
    // a.yaml is in both the folder and the pack, to show that it is listed once and read from the
    // pack. Data/New exists in the pack alone.
    ZipWriter pack;
    pack.add("Data/BG/c.yaml", "pack");
    pack.add("Data/BG/a.yaml", "pack");
    pack.add("Data/New/n.yaml", "pack");
    pack.save(content_ / "extra.zip");
    ASSERT_TRUE(tree_->mount_pack("res://extra.zip").ok());

    // Byte order, not alphabetical: "Z" is 0x5A, "_" 0x5F, "a" 0x61, and the accented letter
    // starts with 0xC3, so it comes last. Folders are sorted among the files.
    const std::vector<DirEntry> expected = {
        {"Z.yaml", false}, {"_x.yaml", false}, {"a.yaml", false},        {"b.yaml", false},
        {"c.yaml", false}, {"sub", true},      {"\xC3\xA9.yaml", false},
    };
    EXPECT_EQ(tree_->list_dir("Data/BG"), expected);
    EXPECT_EQ(tree_->list_dir("res://Data/BG/"), expected);
    EXPECT_EQ(tree_->list_dir("Data/New"), (std::vector<DirEntry>{{"n.yaml", false}}));
    EXPECT_EQ(read_text("Data/BG/a.yaml"), "pack");
    EXPECT_EQ(read_text("Data/BG/b.yaml"), "base");
    EXPECT_TRUE(tree_->is_dir("Data/New"));
    EXPECT_TRUE(tree_->is_dir("res://"));
    EXPECT_FALSE(tree_->is_dir("Data/BG/a.yaml"));
    EXPECT_TRUE(tree_->exists("Data/BG/c.yaml"));
    EXPECT_FALSE(tree_->exists("Data/BG/d.yaml"));
    // Listing a file or a missing folder gives an empty list, so a caller needs is_dir() to tell
    // these from an empty folder.
    EXPECT_TRUE(tree_->list_dir("Data/BG/a.yaml").empty());
    EXPECT_TRUE(tree_->list_dir("Data/Missing").empty());
}

TEST_F(ResourceTreeTest, ALaterPackHidesTheFilesOfEarlierOnes) {
    write("Data/x.txt", "base");
    write("Data/only_base.txt", "base");
    for (const char* name : {"one", "two"}) {
        ZipWriter pack;
        // Each pack stores its own name as the text, so reading x.txt tells which pack won.
        pack.add("Data/x.txt", name);
        pack.save(content_ / (std::string(name) + ".zip"));
    }
    struct Case {
        std::vector<std::string> packs;
        std::string expected;
    };
    // The last two cases mount the same packs in opposite order, which shows that the order of
    // mounting decides and not the file name.
    const Case cases[] = {
        {{}, "base"},
        {{"one.zip"}, "one"},
        {{"one.zip", "two.zip"}, "two"},
        {{"two.zip", "one.zip"}, "one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new tree starts with no packs mounted; without this, the packs of earlier cases would
        // still hide the base file.
        reopen();
        for (const std::string& pack : c.packs) ASSERT_TRUE(tree_->mount_pack(pack).ok());
        EXPECT_EQ(read_text("Data/x.txt"), c.expected);
        EXPECT_EQ(read_text("Data/only_base.txt"), "base");
    }
}

TEST_F(ResourceTreeTest, APackThatCannotBeMountedAddsNothing) {
    write("broken.zip", "this is no zip file");
    const IoStatus missing = tree_->mount_pack("res://missing.zip");
    EXPECT_EQ(missing.error(), Error::FileNotFound);
    EXPECT_NE(missing.message().find("res://missing.zip"), std::string::npos);
    const IoStatus broken = tree_->mount_pack("broken.zip");
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.message().find("res://broken.zip"), std::string::npos);
    // The bad zip is still an ordinary content file, so it alone is listed.
    EXPECT_EQ(tree_->list_dir("res://"), (std::vector<DirEntry>{{"broken.zip", false}}));
}

TEST_F(ResourceTreeTest, PathsThatLeaveTheirRootAreRefusedWithAMessage) {
    // Placed directly above the content and user folders, so a path that got out would reach a
    // real file and the checks below would fail.
    write_to(root_ / "secret.txt", "secret");
    write("inside.txt", "inside");
    const char* escapes[] = {"res://../secret.txt", "../secret.txt", "Data/../../secret.txt",
                             "user://../secret.txt", "file:///etc/passwd"};
    for (const char* path : escapes) {
        SCOPED_TRACE(path);
        clear_lines();
        EXPECT_FALSE(tree_->exists(path));
        EXPECT_FALSE(tree_->is_dir(path));
        EXPECT_TRUE(tree_->list_dir(path).empty());
        const IoResult<std::vector<uint8_t>> bytes = tree_->read_file(path);
        EXPECT_EQ(bytes.error(), Error::InvalidParameter);
        // A failed result still has a value that can be read, here an empty one.
        EXPECT_TRUE(bytes.value().empty());
        EXPECT_EQ(tree_->make_dir(path).error(), Error::InvalidParameter);
        EXPECT_FALSE(tree_->os_path(path).ok());
        // One line for each of the six calls made on the path since clear_lines(); a check added
        // to this loop changes the number.
        EXPECT_EQ(lines().size(), 6u);
        EXPECT_TRUE(printed({"Refused path", path}));
    }
    // ".." that stays inside is fine.
    EXPECT_EQ(read_text("Data/../inside.txt"), "inside");
}

TEST_F(ResourceTreeTest, UserFolderIsWritableAndSeparateFromContent) {
    // Missing parent folders are made along the way.
    ASSERT_TRUE(tree_->make_dir("user://screen_capture/2024/march").ok());
    EXPECT_TRUE(std::filesystem::is_directory(user_ / "screen_capture/2024/march"));
    EXPECT_TRUE(tree_->is_dir("user://screen_capture/2024"));
    EXPECT_TRUE(tree_->make_dir("user://screen_capture").ok());  // already there

    // The file does not exist yet: os_path() only translates the path, so it can be used to choose
    // where to write.
    const IoResult<std::string> os_path = tree_->os_path("user://save/./1.sav");
    ASSERT_TRUE(os_path.ok());
    EXPECT_EQ(os_path.value(), (user_ / "save/1.sav").string());
    write_to(os_path.value(), "slot");
    EXPECT_EQ(read_text("user://save/1.sav"), "slot");
    EXPECT_EQ(tree_->list_dir("user://"),
              (std::vector<DirEntry>{{"save", true}, {"screen_capture", true}}));
    // The two roots do not fall through to each other, even for the same relative path.
    EXPECT_FALSE(tree_->exists("res://save/1.sav"));

    // Content is read-only through the tree: making a folder there or asking for its path on disk
    // fails with the same error as a path that leaves its root.
    EXPECT_EQ(tree_->make_dir("res://Data").error(), Error::InvalidParameter);
    EXPECT_EQ(tree_->os_path("res://Data").error(), Error::InvalidParameter);
    EXPECT_EQ(tree_->read_file("res://nothing.txt").error(), Error::FileNotFound);
}

TEST_F(ResourceTreeTest, SetUserDirMakesTheFolderAndReplacesTheOldOne) {
    // Kept under root_ so that TearDown removes it too.
    const std::filesystem::path other = root_ / "other/deep/user";
    write_to(user_ / "old.txt", "old");
    ASSERT_TRUE(tree_->set_user_dir(other.string()).ok());
    EXPECT_TRUE(std::filesystem::is_directory(other));
    EXPECT_EQ(tree_->user_dir(), other.string());
    EXPECT_FALSE(tree_->exists("user://old.txt"));
    ASSERT_TRUE(tree_->make_dir("user://new").ok());
    EXPECT_TRUE(std::filesystem::is_directory(other / "new"));
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable for the scope. The old value is copied, because setenv may
    // invalidate the text getenv returned; the name is kept as a pointer, so it must outlive this
    // object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Restores the former state, unsetting the variable if it did not exist before.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Empty when the variable was not set, which is different from being set to "".
    std::optional<std::string> old_;
};

TEST(ResourceTreeUserDir, DefaultFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string_view id;
        std::string expected;  // empty: refused
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so HOME is used with /.local/share
    // added. With neither there is no folder to choose. An id that is empty or holds a slash is
    // refused even when both variables are good.
    const Case cases[] = {
        {"/data", "/home/p", "vn-demo", "/data/vn-demo"},
        {nullptr, "/home/p", "vn-demo", "/home/p/.local/share/vn-demo"},
        {"", "/home/p", "vn-demo", "/home/p/.local/share/vn-demo"},
        {"relative/data", "/home/p", "vn-demo", "/home/p/.local/share/vn-demo"},
        {nullptr, nullptr, "vn-demo", ""},
        {"/data", "/home/p", "../escape", ""},
        {"/data", "/home/p", "a/b", ""},
        {"/data", "/home/p", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + std::string(c.id));
        // Both guards live for one round of the loop, so the next case starts from the real
        // environment.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        const IoResult<std::string> dir = ResourceTree::default_user_dir(c.id);
        EXPECT_EQ(dir.ok(), !c.expected.empty()) << dir.message();
        // For the refused cases both sides are empty strings.
        EXPECT_EQ(dir.value(), c.expected);
    }
}

TEST(ResourceTreeOpen, OnlyOneTreeIsOpenAndAMissingContentFolderFails) {
    std::vector<std::string> lines;
    // Started before the first tree, whose line is printed while it is constructed.
    const PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    {
        const ResourceTree missing("/nonexistent/content/folder");
        EXPECT_FALSE(missing.is_open());
        // A tree that failed to open does not become the singleton.
        EXPECT_EQ(ResourceTree::singleton(), nullptr);
        EXPECT_FALSE(missing.exists("anything"));
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent/content/folder"), std::string::npos);

    const ResourceTree first(std::filesystem::temp_directory_path().string());
    ASSERT_TRUE(first.is_open());
    EXPECT_EQ(ResourceTree::singleton(), &first);
    const ResourceTree second(std::filesystem::temp_directory_path().string());
    // The second tree fails although its folder exists, because the first is still alive, and it
    // leaves the singleton as it was.
    EXPECT_FALSE(second.is_open());
    EXPECT_EQ(ResourceTree::singleton(), &first);
}

}  // namespace
}  // namespace vn
