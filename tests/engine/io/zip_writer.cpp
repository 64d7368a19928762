/*
 * Builds a zip archive in memory and writes it to disk in one go. Entries are copied and
 * checksummed when they are added, so saving needs nothing from the caller's buffers and can be
 * repeated. Saving lays out a header, name and content per entry, then the central directory,
 * which points back at those headers, then the end record, which points at the directory.
 */
#include "tests/engine/io/zip_writer.h"

#include <fstream>

namespace vn::test {

namespace {

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Without the cast, a negative char would be sign-extended and flip the upper 24 bits too.
        crc ^= static_cast<uint8_t>(c);
        // 0 - 1 wraps to all ones and 0 - 0 stays zero, so the polynomial is mixed in just when
        // the low bit is set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The fields that the local header and the central directory share, from "version needed".
void put_common(std::string& out, const std::string& name, uint32_t crc, size_t size) {
    put16(out, 10);    // version needed: 1.0
    put16(out, 0);     // flags
    put16(out, 0);     // method: stored
    put16(out, 0);     // time
    put16(out, 0x21);  // date: 1980-01-01
    put32(out, crc);
    put32(out, static_cast<uint32_t>(size));  // compressed size
    put32(out, static_cast<uint32_t>(size));  // size
    put16(out, static_cast<uint32_t>(name.size()));
    put16(out, 0);  // extra field length
}

}  // namespace

void ZipWriter::add(std::string name, std::string_view content) {
    entries_.push_back({std::move(name), std::string(content), crc32(content)});
}

void ZipWriter::save(const std::filesystem::path& path) const {
    std::string out;
    std::vector<uint32_t> offsets;
    for (const Entry& entry : entries_) {
        offsets.push_back(static_cast<uint32_t>(out.size()));
        put32(out, 0x04034b50);
        put_common(out, entry.name, entry.crc, entry.content.size());
        out += entry.name;
        out += entry.content;
    }
    // One entry named "a" that holds "hi" gives 30 header bytes + 1 + 2 = 33 here, and a directory
    // of 46 + 1 = 47 bytes.
    const uint32_t directory_start = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        put32(out, 0x02014b50);
        put16(out, 20);  // made by
        put_common(out, entry.name, entry.crc, entry.content.size());
        put16(out, 0);  // comment length
        put16(out, 0);  // disk
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, offsets[i]);
        out += entry.name;
    }
    const uint32_t directory_size = static_cast<uint32_t>(out.size()) - directory_start;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<uint32_t>(entries_.size()));
    put16(out, static_cast<uint32_t>(entries_.size()));
    put32(out, directory_size);
    put32(out, directory_start);
    put16(out, 0);
    std::ofstream(path, std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
}

}  // namespace vn::test
