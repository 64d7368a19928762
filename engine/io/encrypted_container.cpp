/*
 * Seals bytes under a password and opens them again, using libsodium. Both directions make the Key
 * from the password and the salt in the header, so the salt must be in place before the Key is
 * built. seal() fills in the whole header first, because the cipher authenticates it together with
 * the contents. open() checks length, magic and version before any cryptography runs.
 */
#include "engine/io/encrypted_container.h"

#include <sodium.h>

#include <cstring>

#include "engine/core/format.h"

namespace vn {
namespace {

constexpr uint8_t kMagic[4] = {'V', 'N', 'E', 'F'};
// The byte between magic and salt is the version, so the salt starts at 5, the nonce at 21 and the
// ciphertext at 45.
constexpr size_t kSaltOffset = sizeof kMagic + 1;
constexpr size_t kNonceOffset = kSaltOffset + EncryptedContainer::kSaltSize;

// The class declares its sizes as plain numbers; the build stops here if they drift from this
// layout or from what libsodium expects.
static_assert(EncryptedContainer::kHeaderSize == kNonceOffset + EncryptedContainer::kNonceSize);
static_assert(EncryptedContainer::kSaltSize >= crypto_generichash_KEYBYTES_MIN);
static_assert(EncryptedContainer::kNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(EncryptedContainer::kTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);

bool sodium_ready() {
    // sodium_init() gives 1 when the library is already running, hence >= 0. The static keeps the
    // first outcome, so a failed start is not retried.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The cipher key made from a password and a salt; wiped when it goes out of scope.
class Key {
public:
    Key(const uint8_t* salt, std::string_view password) {
        crypto_generichash(bytes_, sizeof bytes_,
                           reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                           salt, EncryptedContainer::kSaltSize);
    }
    // Copying is barred so that no second copy of the key outlives the wipe.
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() { sodium_memzero(bytes_, sizeof bytes_); }

    const unsigned char* bytes() const { return bytes_; }

private:
    unsigned char bytes_[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
};

IoStatus not_ours(std::string why) {
    return IoStatus::failure(Error::FileCorrupt,
                             "not an encrypted file of this game (" + why + ")");
}

IoStatus no_library() {
    return IoStatus::failure(Error::Failed, "the cryptography library could not be started");
}

}  // namespace

IoResult<std::vector<uint8_t>> EncryptedContainer::seal(std::span<const uint8_t> contents,
                                                        std::string_view password) {
    if (!sodium_ready()) return no_library();
    // libsodium aborts the program on a longer message, so the limit is turned into an ordinary
    // error first.
    if (contents.size() > crypto_aead_xchacha20poly1305_ietf_MESSAGEBYTES_MAX) {
        return IoStatus::failure(Error::InvalidParameter, "too much data to encrypt at once");
    }
    std::vector<uint8_t> sealed(kHeaderSize + contents.size() + kTagSize);
    std::memcpy(sealed.data(), kMagic, sizeof kMagic);
    sealed[sizeof kMagic] = kVersion;
    // Salt and nonce lie side by side, so one call fills both.
    randombytes_buf(sealed.data() + kSaltOffset, kSaltSize + kNonceSize);

    const Key key(sealed.data() + kSaltOffset, password);
    // An empty span may have a null data(), so the cipher gets a real address with length 0.
    const uint8_t nothing = 0;
    unsigned long long sealed_size = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kHeaderSize, &sealed_size,
                                               contents.empty() ? &nothing : contents.data(),
                                               contents.size(), sealed.data(), kHeaderSize, nullptr,
                                               sealed.data() + kNonceOffset, key.bytes());
    return sealed;
}

IoResult<std::vector<uint8_t>> EncryptedContainer::open(std::span<const uint8_t> sealed,
                                                        std::string_view password) {
    // Keeps the header reads in range and the size subtraction below from wrapping: 61 bytes is
    // the least, and gives empty contents.
    if (sealed.size() < kHeaderSize + kTagSize) {
        return not_ours(format("%s bytes, too short", sealed.size()));
    }
    if (std::memcmp(sealed.data(), kMagic, sizeof kMagic) != 0) return not_ours("unknown header");
    if (sealed[sizeof kMagic] != kVersion) {
        return not_ours(format("version %s, which this build cannot read", sealed[sizeof kMagic]));
    }
    if (!sodium_ready()) return no_library();

    const Key key(sealed.data() + kSaltOffset, password);
    std::vector<uint8_t> contents(sealed.size() - kHeaderSize - kTagSize);
    uint8_t nothing = 0;
    unsigned long long contents_size = 0;
    const int verified = crypto_aead_xchacha20poly1305_ietf_decrypt(
        contents.empty() ? &nothing : contents.data(), &contents_size, nullptr,
        sealed.data() + kHeaderSize, sealed.size() - kHeaderSize, sealed.data(), kHeaderSize,
        sealed.data() + kNonceOffset, key.bytes());
    // The tag covers the header too, so an altered salt or nonce also ends here.
    if (verified != 0) {
        return IoStatus::failure(Error::Unauthorized, "wrong password or damaged file");
    }
    return contents;
}

}  // namespace vn
