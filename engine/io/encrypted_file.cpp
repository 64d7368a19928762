/*
 * Carries values and bytes to and from a sealed file. Reading loads the file, opens the container
 * and, for load_value(), decodes the result; storing runs the same steps backwards and ends in an
 * atomic replacement. A failure at one step skips the rest. The object keeps just a path and a
 * password, so each call goes to the disk afresh and sees what is there at that moment.
 */
#include "engine/io/encrypted_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/format.h"
#include "engine/io/atomic_file.h"
#include "engine/io/encrypted_container.h"

namespace vn {
namespace {

IoStatus system_failure(Error error, int error_number) {
    return IoStatus::failure(error, std::system_category().message(error_number));
}

// The whole of a regular file, refused unread when it is larger than max_size.
IoResult<std::vector<uint8_t>> read_whole_file(const std::filesystem::path& path,
                                               uintmax_t max_size) {
    // Non-blocking, so that a pipe at the path cannot hang the game; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means that a parent in the path is itself a file, so nothing can exist below it:
        // also "not found".
        if (error == ENOENT || error == ENOTDIR) {
            return IoStatus::failure(Error::FileNotFound, "file not found");
        }
        return system_failure(Error::FileCantOpen, error);
    }
    // Asks the open descriptor, not the path, so the checks hold for the very file that is read
    // even if another is renamed over the path meanwhile.
    struct stat info {};
    // Failures from here on are gathered in problem instead of returned, so that they all pass the
    // single close() below.
    IoStatus problem;
    if (::fstat(fd, &info) != 0) {
        problem = system_failure(Error::FileCantOpen, errno);
    } else if (S_ISDIR(info.st_mode)) {
        problem = IoStatus::failure(Error::FileCantOpen, "a folder, not a file");
    } else if (!S_ISREG(info.st_mode)) {
        problem = IoStatus::failure(Error::FileCantOpen, "not a regular file");
    } else if (static_cast<uintmax_t>(info.st_size) > max_size) {
        // A file of exactly max_size is still accepted.
        problem =
            IoStatus::failure(Error::FileCorrupt,
                              format("not an encrypted file of this game (%s bytes, more than %s)",
                                     info.st_size, max_size));
    }
    std::vector<uint8_t> bytes;
    if (problem.ok()) {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t filled = 0;
        while (filled < bytes.size()) {
            // One read may give less than asked, so each continues at filled. Bytes appended after
            // the size was taken are not read.
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                problem = system_failure(Error::FileCantOpen, errno);
                break;
            }
            if (got == 0) break;  // the file shrank while it was read
            filled += static_cast<size_t>(got);
        }
        // Drops the zeros left by a file that shrank; the shortened container then fails its
        // length check or its authentication.
        bytes.resize(filled);
    }
    ::close(fd);
    if (!problem.ok()) return problem;
    return bytes;
}

}  // namespace

EncryptedFile::EncryptedFile(std::filesystem::path path, std::string password)
    : path_(std::move(path)), password_(std::move(password)) {}

bool EncryptedFile::exists() const {
    std::error_code error;
    // The overload with an error code does not throw; a failed lookup counts as absent. A folder
    // at the path counts as existing, though read_bytes() refuses it.
    return std::filesystem::exists(path_, error);
}

IoResult<std::vector<uint8_t>> EncryptedFile::read_bytes() const {
    IoResult<std::vector<uint8_t>> sealed = read_whole_file(path_, kMaxFileSize);
    if (!sealed.ok()) return failure(sealed.status());
    IoResult<std::vector<uint8_t>> contents = EncryptedContainer::open(sealed.value(), password_);
    if (!contents.ok()) return failure(contents.status());
    return contents;
}

IoStatus EncryptedFile::write_bytes(std::span<const uint8_t> bytes) const {
    IoResult<std::vector<uint8_t>> sealed = EncryptedContainer::seal(bytes, password_);
    if (!sealed.ok()) return failure(sealed.status());
    // Returned as it is, since AtomicFile already names the path in its messages.
    return AtomicFile::write(path_, sealed.value());
}

IoResult<Variant> EncryptedFile::load_value(ValueCodec::Objects objects) const {
    IoResult<std::vector<uint8_t>> contents = read_bytes();
    // read_bytes() has already put the path in the message; failure() here would add it twice.
    if (!contents.ok()) return contents.status();
    IoResult<Variant> value = ValueCodec::decode(contents.value(), objects);
    // Whatever code the decoder gave becomes ParseError; only its message is kept.
    if (!value.ok()) return failure(IoStatus::failure(Error::ParseError, value.message()));
    return value;
}

IoStatus EncryptedFile::store_value(const Variant& value, ValueCodec::Objects objects) const {
    IoResult<std::vector<uint8_t>> bytes = ValueCodec::encode(value, objects);
    // Encoding and sealing both finish before the disk is touched, so a value that cannot be
    // encoded leaves the old file alone.
    if (!bytes.ok()) return failure(bytes.status());
    return write_bytes(bytes.value());
}

// Keeps the error code, by which callers tell the cases apart, and changes only the message.
IoStatus EncryptedFile::failure(const IoStatus& cause) const {
    return IoStatus::failure(cause.error(), "'" + path_.string() + "': " + cause.message());
}

}  // namespace vn
