#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/io_result.h"
#include "engine/io/value_codec.h"

namespace vn {

// A file on disk whose whole contents are kept sealed with a password (EncryptedContainer):
// the system file, the save slots and the settings file. Reading checks the file before it
// decrypts and tells apart, by error code:
//   FileNotFound   no file at the path
//   FileCantOpen   a file that cannot be read (a folder, no permission)
//   FileCorrupt    not one of our files: too short, unknown header or version, or too large
//   Unauthorized   "wrong password or damaged file": authentication failed
//   ParseError     the contents were authentic but are not a value this build can read
// Every message starts with the path. Writing replaces the file atomically (AtomicFile).
class EncryptedFile {
public:
    // Larger files are refused unread; a save with its thumbnail takes well under 1 MiB.
    static constexpr uintmax_t kMaxFileSize = 64u << 20;

    EncryptedFile(std::filesystem::path path, std::string password);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    IoResult<std::vector<uint8_t>> read_bytes() const;
    IoStatus write_bytes(std::span<const uint8_t> bytes) const;

    // One value through ValueCodec, with or without objects.
    IoResult<Variant> load_value(ValueCodec::Objects objects) const;
    IoStatus store_value(const Variant& value, ValueCodec::Objects objects) const;

private:
    IoStatus failure(const IoStatus& cause) const;

    std::filesystem::path path_;
    std::string password_;
};

}  // namespace vn
