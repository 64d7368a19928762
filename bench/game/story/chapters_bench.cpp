// Chapters: the effect state rebuilt at a load deep in a long chapter, and the creation of the
// tables of a whole story.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/print.h"
#include "engine/io/project_settings.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "game/story/chapters.h"

namespace vn {
namespace {

// The effects of line i of a busy chapter: every line changes something, props come, advance
// and go, portraits move, and now and then a one-time effect plays.
Dictionary busy_line_effects(int64_t i) {
    Dictionary effects{{"bg", i % 7}};
    if (i % 3 == 0) effects.set("bgm", i % 5);
    const int64_t prop = i % 40;
    if (prop == 0) {
        effects.set("vfx", Array{"rain", Dictionary()});
    } else if (prop < 20) {
        effects.set("vfx", Dictionary{{0, Array{"rain", Dictionary{{"action", "advance"}}}},
                                      {1, Array{"flash", Dictionary()}}});
    } else if (prop == 39) {
        effects.set("vfx", Array{"rain", Dictionary{{"action", "remove"}}});
    }
    effects.set("portrait", Array{i % 4, Dictionary{{"pos", Vec2(static_cast<double>(i % 900), 0)},
                                                    {"anim", "move"}}});
    if (i % 11 == 0) effects.set("cg", i % 2 == 0 ? Variant(i % 9) : Variant(true));
    return effects;
}

void GetPrevEffectsAtTheLastOf10000Lines(benchmark::State& state) {
    constexpr int64_t kLines = 10000;
    Dictionary lines;
    for (int64_t i = 0; i < kLines; ++i) {
        lines.set(i, Dictionary{{"actor", i % 4}, {"effects", busy_line_effects(i)}});
    }
    const Ref<DictionaryData> table =
        make_ref<DictionaryData>(Dictionary{{0, Dictionary{{"range", Vec2(0, kLines - 1)}}}});
    const Ref<Chapters> chapters =
        make_ref<Chapters>(table, Dictionary{{0, make_ref<DictionaryData>(lines)}}, Array{"flash"});
    const Array lookup{Vec2(0, kLines - 1)};
    const PrintCapture quiet([](std::string_view) {});
    for (auto _ : state) {
        benchmark::DoNotOptimize(chapters->get_prev_effects(kLines - 1, lookup));
    }
}
BENCHMARK(GetPrevEffectsAtTheLastOf10000Lines)->Unit(benchmark::kMillisecond);

// A story of 20 chapters of 5,000 lines on disk, with a few effect scenes.
class StoryOnDisk {
public:
    static constexpr int kChapters = 20;
    static constexpr int kLinesPerChapter = 5000;

    StoryOnDisk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vn-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        write("project.yaml",
              "application: {name: bench, id: bench}\n"
              "settings:\n  vn/gameplay/data/chapters: \"res://Data/Story/chapters.yaml\"\n");
        std::string table = "type: DictionaryData\ndata:\n";
        for (int c = 0; c < kChapters; ++c) {
            const int first = c * kLinesPerChapter;
            table += "  " + std::to_string(c) + ": {data_path: \"res://Data/Story/c" +
                     std::to_string(c) + ".yaml\", range: !vec2 [" + std::to_string(first) + ", " +
                     std::to_string(first + kLinesPerChapter - 1) + "]}\n";
            std::string lines = "type: DictionaryData\ndata:\n";
            for (int i = 0; i < kLinesPerChapter; ++i) {
                lines += "  " + std::to_string(i) + ": {actor: " + std::to_string(i % 4) +
                         ", effects: {bg: " + std::to_string(i % 7) + ", portrait: [" +
                         std::to_string(i % 4) + ", {pos: !vec2 [" + std::to_string(i % 900) +
                         ", 0]}], vfx: [rain, {action: advance}]}}\n";
            }
            write("Data/Story/c" + std::to_string(c) + ".yaml", lines);
        }
        write("Data/Story/chapters.yaml", table);
        for (const char* effect : {"rain", "snow", "fog", "flash", "shake"}) {
            write(std::string("Objects/VN/Effects/") + effect + ".scene",
                  "type: PackedScene\nroot: {type: Node, name: " + std::string(effect) + "}\n");
        }
    }
    StoryOnDisk(const StoryOnDisk&) = delete;
    StoryOnDisk& operator=(const StoryOnDisk&) = delete;
    ~StoryOnDisk() {
        std::error_code error;
        if (!root_.empty()) std::filesystem::remove_all(root_, error);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    void write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root_;
};

// Creation while the tables are in the resource cache, as at every reload of the play screen
// after the first: the lookups, the table of tables and the scan of the effect scenes.
void CreateChaptersOver100000LinesIn20Chapters(benchmark::State& state) {
    const StoryOnDisk story;
    ResourceTree tree(story.root().string());
    ResourceLoader loader(tree);
    ProjectSettings settings;
    settings.load(tree);
    const PrintCapture quiet([](std::string_view) {});
    const Ref<Chapters> held = make_ref<Chapters>();  // keeps the tables in the cache
    for (auto _ : state) {
        const Ref<Chapters> chapters = make_ref<Chapters>();
        benchmark::DoNotOptimize(chapters->get_dialog_data().size());
    }
}
BENCHMARK(CreateChaptersOver100000LinesIn20Chapters)->Unit(benchmark::kMillisecond);

// The same with nothing cached: every dialog table is read from its YAML file.
void CreateChaptersOver100000LinesIn20ChaptersFromDisk(benchmark::State& state) {
    const StoryOnDisk story;
    ResourceTree tree(story.root().string());
    ProjectSettings settings;
    settings.load(tree);
    const PrintCapture quiet([](std::string_view) {});
    for (auto _ : state) {
        ResourceLoader loader(tree);
        const Ref<Chapters> chapters = make_ref<Chapters>();
        benchmark::DoNotOptimize(chapters->get_dialog_data().size());
    }
}
BENCHMARK(CreateChaptersOver100000LinesIn20ChaptersFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn
