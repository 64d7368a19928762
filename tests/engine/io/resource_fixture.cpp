/*
 * Builds a private folder tree for a test and opens a resource tree and loader over it. SetUp
 * makes the folders and starts the capture that fills lines_, then reopen puts a new tree and
 * loader in place, and TearDown undoes it in reverse.
 */
#include "tests/engine/io/resource_fixture.h"

#include <cstdlib>
#include <fstream>

namespace vn::test {

void ResourceFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vn-io-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so pattern holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    content_ = root_ / "content";
    user_ = root_ / "user";
    std::filesystem::create_directories(content_);
    capture_ = std::make_unique<PrintCapture>(
        [this](std::string_view line) { lines_.emplace_back(line); });
    reopen();
}

void ResourceFixture::TearDown() {
    loader_.reset();
    tree_.reset();
    capture_.reset();
    std::filesystem::remove_all(root_);
}

void ResourceFixture::reopen() {
    loader_.reset();
    // The old tree goes before the new one is made, as only one can be open.
    tree_.reset();
    tree_ = std::make_unique<ResourceTree>(content_.string());
    ASSERT_TRUE(tree_->is_open());
    ASSERT_TRUE(tree_->set_user_dir(user_.string()).ok());
    loader_ = std::make_unique<ResourceLoader>(*tree_);
}

void ResourceFixture::write(std::string_view relative, std::string_view text) const {
    write_to(content_ / relative, text);
}

void ResourceFixture::write_to(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool ResourceFixture::printed(std::initializer_list<std::string_view> fragments) const {
    for (const std::string& line : lines_) {
        // An empty list of fragments matches the first line.
        bool all = true;
        for (const std::string_view fragment : fragments)
            all = all && line.find(fragment) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace vn::test
