/*
 * Seals byte strings with a password and opens them again, checking both the round trip and the
 * two ways of refusing. Input that is too short or has an unknown header counts as corrupt, while
 * anything that gets as far as authentication and fails there counts as unauthorized. A wrong
 * password and damaged contents share one message, because authentication cannot tell them apart.
 */
#include "engine/io/encrypted_container.h"

#include <gtest/gtest.h>

#include "tests/support/temporary_folder.h"

namespace vn {
namespace {

using test::bytes_of;

constexpr const char* kPassword = "pepper";
// What sealing adds to the contents, and also the shortest input that can be valid, since empty
// contents may be sealed.
constexpr size_t kOverhead = EncryptedContainer::kHeaderSize + EncryptedContainer::kTagSize;

std::vector<uint8_t> sealed(const std::vector<uint8_t>& contents) {
    return EncryptedContainer::seal(contents, kPassword).value();
}

TEST(EncryptedContainer, OpensWhatItSealedWithFreshSaltAndNonceEachTime) {
    for (const std::vector<uint8_t>& contents :
         {std::vector<uint8_t>{}, bytes_of("x"), std::vector<uint8_t>(64 * 1024, 0xA5)}) {
        SCOPED_TRACE(contents.size());
        const std::vector<uint8_t> first = sealed(contents);
        EXPECT_EQ(first.size(), contents.size() + kOverhead);
        // Sealing the same contents again must give other bytes, so no test can compare against a
        // stored sealed form.
        EXPECT_NE(first, sealed(contents));

        const auto opened = EncryptedContainer::open(first, kPassword);
        ASSERT_TRUE(opened.ok()) << opened.message();
        EXPECT_EQ(opened.value(), contents);
    }
}

TEST(EncryptedContainer, AWrongPasswordIsDetected) {
    // Two of these differ from the real password by the case of a letter or by a trailing space,
    // so a password must be neither case-folded nor trimmed.
    for (const char* password : {"Pepper", "", "pepper "}) {
        SCOPED_TRACE(password);
        const auto opened = EncryptedContainer::open(sealed(bytes_of("secret")), password);
        EXPECT_EQ(opened.error(), Error::Unauthorized);
        EXPECT_EQ(opened.message(), "wrong password or damaged file");
        EXPECT_TRUE(opened.value().empty());
    }
}

TEST(EncryptedContainer, OneFlippedBitAnywhereIsDetected) {
    const std::vector<uint8_t> original = sealed(bytes_of("the system record"));
    for (size_t at = 0; at < original.size(); ++at) {
        SCOPED_TRACE(at);
        std::vector<uint8_t> damaged = original;
        // Toggles a single bit, so the byte is certain to change.
        damaged[at] ^= 0x10;
        const auto opened = EncryptedContainer::open(damaged, kPassword);
        // The magic and the version tell a file that is not ours; any other byte is
        // caught by authentication.
        EXPECT_EQ(opened.error(), at < 5 ? Error::FileCorrupt : Error::Unauthorized);
    }
}

TEST(EncryptedContainer, ATruncatedOrForeignFileIsRejected) {
    const std::vector<uint8_t> whole = sealed(bytes_of("contents"));
    for (size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const auto opened = EncryptedContainer::open(std::span(whole).first(size), kPassword);
        // The 8 bytes of contents give 8 shortened sizes that pass the length check, from the
        // overhead up to one byte less than the whole; those have to fail in authentication.
        EXPECT_EQ(opened.error(), size < kOverhead ? Error::FileCorrupt : Error::Unauthorized);
    }

    std::vector<uint8_t> newer = whole;
    // Byte 4 is the version, right after the four bytes of magic.
    newer[4] = 2;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "not an encrypted file of this game (0 bytes, too short)"},
        {"a text file", bytes_of(std::string(100, 'a')),
         "not an encrypted file of this game (unknown header)"},
        {"a newer version", newer,
         "not an encrypted file of this game (version 2, which this build cannot read)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = EncryptedContainer::open(c.bytes, kPassword);
        EXPECT_EQ(opened.error(), Error::FileCorrupt);
        EXPECT_EQ(opened.message(), c.message);
    }
}

}  // namespace
}  // namespace vn
