#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/io/io_result.h"

namespace vn {

// Replaces a file as a whole, so that a crash, a full disk or a missing permission never
// leaves it half-written: the bytes go to a new temporary file in the same folder, which is
// flushed to the disk and then renamed over the target; the folder is flushed after the
// rename. Missing folders are made. On any failure the old file is left as it was and the
// temporary file is removed.
//
// write() does it all. The two steps can also be taken one by one, which lets a caller stop
// between them the way a crash would: until commit() the old file is untouched, and a writer
// destroyed without commit() removes its temporary file.
class AtomicFile {
public:
    static IoStatus write(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    explicit AtomicFile(std::filesystem::path path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    // Makes the folders and writes and flushes the temporary file.
    IoStatus write_temporary(std::span<const uint8_t> bytes);
    // Renames the temporary file over the target and flushes the folder.
    IoStatus commit();

    const std::filesystem::path& path() const { return path_; }
    // Empty before write_temporary() and after commit().
    const std::filesystem::path& temporary_path() const { return temporary_; }

private:
    IoStatus failure(const std::string& what, int error_number) const;
    void discard_temporary();

    std::filesystem::path path_;
    std::filesystem::path temporary_;
};

}  // namespace vn
