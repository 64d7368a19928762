#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/print.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"

namespace vn::test {

// A fresh content folder and user folder under a temporary directory, a resource tree and a
// loader over them, and the lines printed during the test.
class ResourceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file below the content folder (or below any folder given), making folders.
    void write(std::string_view relative, std::string_view text) const;
    static void write_to(const std::filesystem::path& path, std::string_view text);
    // Opens a new tree and loader, as after a restart; files written so far stay.
    void reopen();

    // Whether a printed line holds every fragment; lines() for a look at all of them.
    bool printed(std::initializer_list<std::string_view> fragments) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void clear_lines() { lines_.clear(); }

    std::filesystem::path root_;
    std::filesystem::path content_;
    std::filesystem::path user_;
    std::unique_ptr<ResourceTree> tree_;
    std::unique_ptr<ResourceLoader> loader_;

private:
    std::vector<std::string> lines_;
    std::unique_ptr<PrintCapture> capture_;
};

}  // namespace vn::test
