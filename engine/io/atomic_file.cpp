#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace vn {
namespace {

// Random names are tried this many times before giving up on making a temporary file.
constexpr int kNameAttempts = 16;

// ".name.tmp1a2b3c4d" beside the target: hidden, and never taken for the target itself.
std::filesystem::path temporary_name(const std::filesystem::path& target, uint32_t salt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".tmp%08x", salt);
    return target.parent_path() / ("." + target.filename().string() + suffix);
}

// Writes every byte, resuming after interruptions and short writes. Gives 0 or an errno.
int write_all(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return 0;
}

// Flushes a folder, so that a rename in it survives a power cut. Gives 0 or an errno.
int flush_folder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    // Some file systems cannot flush a folder and say so with EINVAL; there is nothing to do.
    if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
    ::close(fd);
    return error;
}

}  // namespace

IoStatus AtomicFile::write(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    AtomicFile file(path);
    IoStatus status = file.write_temporary(bytes);
    if (!status.ok()) return status;
    return file.commit();
}

AtomicFile::AtomicFile(std::filesystem::path path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
    discard_temporary();
}

IoStatus AtomicFile::write_temporary(std::span<const uint8_t> bytes) {
    discard_temporary();
    if (!path_.has_filename()) {
        return IoStatus::failure(Error::InvalidParameter,
                                 "cannot write '" + path_.string() + "': not a file path");
    }
    const std::filesystem::path folder = path_.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return failure("making its folder", error.value());
    }

    std::random_device random;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary_ = temporary_name(path_, random());
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        return failure("creating a temporary file", error);
    }

    // The new file keeps the permissions of the one it replaces.
    struct stat old_file {};
    int error = 0;
    if (::stat(path_.c_str(), &old_file) == 0 && ::fchmod(fd, old_file.st_mode & 0777) != 0) {
        error = errno;
    }
    if (error == 0) error = write_all(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        discard_temporary();
        return failure("writing the temporary file", error);
    }
    return {};
}

IoStatus AtomicFile::commit() {
    if (temporary_.empty()) {
        return IoStatus::failure(Error::Failed,
                                 "cannot write '" + path_.string() + "': nothing was written");
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        discard_temporary();
        return failure("replacing the old file", error);
    }
    temporary_.clear();
    if (const int error = flush_folder(path_.parent_path()); error != 0) {
        return failure("flushing its folder after the rename", error);
    }
    return {};
}

IoStatus AtomicFile::failure(const std::string& what, int error_number) const {
    return IoStatus::failure(Error::FileCantWrite,
                             "cannot write '" + path_.string() + "': " + what + ": " +
                                 std::system_category().message(error_number));
}

void AtomicFile::discard_temporary() {
    if (temporary_.empty()) return;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace vn
