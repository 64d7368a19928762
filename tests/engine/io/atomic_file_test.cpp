/*
 * Exercises replacing a file through a temporary one beside it, so that a reader finds either the
 * old contents or the new. The one-call write is tested for success and failure, and its two
 * steps, writing the temporary file and committing it, are driven separately to stand in for a
 * process that stops between them. Real folders and permissions are used; a full disk is imitated
 * by lowering the process's file size limit. Several tests also list the folder afterwards to
 * prove that no temporary file stays behind.
 */
#include "engine/io/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <optional>

#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::bytes_of;
using test::TemporaryFolder;

// While alive, a write that makes a file larger than `bytes` fails as it would on a full
// disk (EFBIG instead of ENOSPC), in this process only.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write returns an error instead, so this must come before the limit
        // is lowered.
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit alone. The hard limit stays as it was, which lets the destructor
        // raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would restore the limit a second time, possibly while the original still relies on
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Restored after the limit is back, so no write can meet the low limit with the fatal
        // handler in place.
        std::signal(SIGXFSZ, previous_handler_);
    }

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

TEST(AtomicFile, WritesThroughMissingFoldersAndReplacesTheWholeFile) {
    TemporaryFolder folder;
    const auto path = folder / "save/slots/1.sav";
    ASSERT_TRUE(AtomicFile::write(path, bytes_of("a first, longer content")).ok());
    // The second content is shorter, so bytes left over from the first would show up in the
    // comparison.
    ASSERT_TRUE(AtomicFile::write(path, bytes_of("second")).ok());

    EXPECT_EQ(TemporaryFolder::read(path), bytes_of("second"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileItReplaces) {
    TemporaryFolder folder;
    const auto path = folder / "settings.dat";
    TemporaryFolder::write(path, bytes_of("old"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(AtomicFile::write(path, bytes_of("new")).ok());

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AtomicFile, AnInterruptedWriteLeavesTheOldFileReadable) {
    TemporaryFolder folder;
    const auto path = folder / "system.dat";
    TemporaryFolder::write(path, bytes_of("old record"));
    {
        // Leaving this scope without a commit must delete the temporary file and not touch the
        // target.
        AtomicFile writer(path);
        ASSERT_TRUE(writer.write_temporary(bytes_of("new record")).ok());
        // The process dies here, before the rename.
        EXPECT_EQ(TemporaryFolder::read(path), bytes_of("old record"));
        EXPECT_EQ(TemporaryFolder::read(writer.temporary_path()), bytes_of("new record"));
        // A rename replaces a file in one step only within one file system, which sharing the
        // folder ensures.
        EXPECT_EQ(writer.temporary_path().parent_path(), path.parent_path());
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"system.dat"});
    EXPECT_EQ(TemporaryFolder::read(path), bytes_of("old record"));

    AtomicFile writer(path);
    ASSERT_TRUE(writer.write_temporary(bytes_of("new record")).ok());
    ASSERT_TRUE(writer.commit().ok());
    EXPECT_TRUE(writer.temporary_path().empty());
    EXPECT_EQ(TemporaryFolder::read(path), bytes_of("new record"));
}

TEST(AtomicFile, AFailedWriteIsReportedWithThePathAndLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        const char* target;                                        // inside the folder
        std::function<void(const TemporaryFolder&)> prepare;       // the state before the write
        std::function<bool(const TemporaryFolder&)> still_intact;  // the state after it
        const char* reason;
        bool disk_full = false;
    };
    // The cases fail at three different stages, told apart by the reason text: making the folder,
    // renaming over the target, and writing the temporary file.
    const Case cases[] = {
        {"its folder cannot be made: a file stands in the way", "plain/1.sav",
         [](const TemporaryFolder& f) { TemporaryFolder::write(f / "plain", bytes_of("file")); },
         [](const TemporaryFolder& f) {
             return TemporaryFolder::read(f / "plain") == bytes_of("file");
         },
         "making its folder"},
        {"a folder stands at the path", "slot.sav",
         [](const TemporaryFolder& f) {
             // A file cannot be renamed over a directory, so this failure comes after the
             // temporary file has been written in full and must still be cleaned up.
             std::filesystem::create_directory(f / "slot.sav");
             TemporaryFolder::write(f / "slot.sav/inside", bytes_of("kept"));
         },
         [](const TemporaryFolder& f) {
             return TemporaryFolder::read(f / "slot.sav/inside") == bytes_of("kept");
         },
         "replacing the old file"},
        {"the disk is full", "system.dat",
         [](const TemporaryFolder& f) {
             TemporaryFolder::write(f / "system.dat", bytes_of("old"));
         },
         [](const TemporaryFolder& f) {
             return TemporaryFolder::read(f / "system.dat") == bytes_of("old");
         },
         "writing the temporary file", true},
    };
    // 65536 bytes, well above the 4096 allowed in the full-disk case.
    const std::vector<uint8_t> large(64 * 1024, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        c.prepare(folder);
        const std::vector<std::string> before = folder.entries();
        const auto path = folder / c.target;

        IoStatus status;
        {
            // The inner scope lifts the limit before the checks below, which would otherwise run
            // under it, as would the test's own output if it goes to a file.
            std::optional<FileSizeLimit> disk;
            if (c.disk_full) disk.emplace(4096);
            status = AtomicFile::write(path, large);
        }
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error(), Error::FileCantWrite);
        EXPECT_NE(status.message().find("'" + path.string() + "'"), std::string::npos)
            << status.message();
        EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
        EXPECT_TRUE(c.still_intact(folder));
        EXPECT_EQ(folder.entries(), before) << "no temporary file is left behind";
    }
}

}  // namespace
}  // namespace vn
