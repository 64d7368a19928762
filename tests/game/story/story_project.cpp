/*
 * Collects printed lines for searching and opens a project folder, reading its settings from the
 * same tree that its loader uses.
 */
#include "tests/game/story/story_project.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_stream_format_loader.h"

namespace vn::test {

// lines_ is declared before capture_, so the callback's target exists first and is destroyed last.
PrintedLines::PrintedLines()
    : capture_([this](std::string_view line) { lines_.emplace_back(line); }) {}

bool PrintedLines::has(std::initializer_list<std::string_view> fragments) const {
    for (const std::string& line : lines_) {
        bool all = true;
        // Fragments may match in any order and may overlap.
        for (std::string_view fragment : fragments) all = all && line.find(fragment) != line.npos;
        if (all) return true;
    }
    return false;
}

StoryProject::StoryProject(const std::string& folder)
    : tree_(folder), loader_(std::make_unique<ResourceLoader>(tree_)) {
    loader_->add_format_loader(std::make_unique<AudioStreamFormatLoader>());
    const IoStatus status = settings_.load(tree_);
    // A failed load fails the test, but construction goes on.
    EXPECT_TRUE(status.ok()) << status.message();
}

std::string StoryProject::fixture(std::string_view name) {
    std::string path = VN_STORY_FIXTURES;
    path += '/';
    path.append(name);
    return path;
}

}  // namespace vn::test
