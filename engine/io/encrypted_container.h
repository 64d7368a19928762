#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"

namespace vn {

// Contents sealed with a password: encrypted, and authenticated so that a wrong password or
// any changed byte is detected instead of being decoded into garbage.
//
//   magic "VNEF" | version:u8 (1) | salt: 16 bytes | nonce: 24 bytes | ciphertext | tag: 16 bytes
//
// The key is the 32-byte BLAKE2b hash of the password keyed with the salt; the cipher is
// XChaCha20-Poly1305 (IETF) with the header (everything before the ciphertext) as additional
// data. Salt and nonce are random for every seal, so sealing the same contents twice gives
// different bytes. A cheap key derivation is deliberate: files are sealed after every newly
// read line, and the password ships with the game.
class EncryptedContainer {
public:
    static constexpr uint8_t kVersion = 1;
    static constexpr size_t kSaltSize = 16;
    static constexpr size_t kNonceSize = 24;
    static constexpr size_t kHeaderSize = 4 + 1 + kSaltSize + kNonceSize;
    static constexpr size_t kTagSize = 16;

    static IoResult<std::vector<uint8_t>> seal(std::span<const uint8_t> contents,
                                               std::string_view password);
    // Fails with FileCorrupt for bytes that are not a container of this version, and with
    // Unauthorized when authentication fails: a wrong password and damage look the same.
    static IoResult<std::vector<uint8_t>> open(std::span<const uint8_t> sealed,
                                               std::string_view password);
};

}  // namespace vn
