// Feeds arbitrary files to the encrypted-file reader under a fixed password: it must refuse
// them with a message (or read them, for the sealed seeds), never crash. The same bytes are then
// sealed properly and read back, so that the path past authentication is fuzzed too: it must give
// the bytes back, and a value exactly when the value decoder takes them.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/io/encrypted_container.h"
#include "engine/io/encrypted_file.h"

namespace {

using Objects = vn::ValueCodec::Objects;

constexpr const char* kPassword = "fuzz pepper";

// One file per fuzzing process, rewritten for every input and removed at exit. The name is
// kept in a plain array, which is still there when the exit handler runs.
const char* scratch_file() {
    static char path[4096] = {};
    if (path[0] == '\0') {
        const std::string pattern =
            (std::filesystem::temp_directory_path() / "vn-fuzz-XXXXXX").string();
        if (pattern.size() >= sizeof path) __builtin_trap();
        pattern.copy(path, pattern.size());
        const int fd = ::mkstemp(path);
        if (fd < 0) __builtin_trap();
        ::close(fd);
        std::atexit([] { ::unlink(scratch_file()); });
    }
    return path;
}

void put_file(std::span<const uint8_t> bytes) {
    std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const vn::EncryptedFile file(scratch_file(), kPassword);

    put_file(bytes);
    const auto read = file.load_value(Objects::Allowed);
    if (!read.ok() && read.message().empty()) __builtin_trap();

    const auto sealed = vn::EncryptedContainer::seal(bytes, kPassword);
    if (!sealed.ok()) __builtin_trap();
    put_file(sealed.value());
    const auto contents = file.read_bytes();
    if (!contents.ok() || !std::ranges::equal(contents.value(), bytes)) __builtin_trap();
    const auto value = file.load_value(Objects::Allowed);
    if (value.ok() != vn::ValueCodec::decode(bytes, Objects::Allowed).ok()) __builtin_trap();
    return 0;
}
