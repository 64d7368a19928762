#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vn::test {

// Writes a zip file of stored (uncompressed) entries, enough for resource packs in tests.
class ZipWriter {
public:
    void add(std::string name, std::string_view content);
    void save(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string name;
        std::string content;
        uint32_t crc = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace vn::test
