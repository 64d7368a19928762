// Loading the story's tables: a dialog table of 100,000 lines, read from the resource tree.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/dictionary_data.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"
#include "engine/io/yaml_format_loader.h"

namespace vn {
namespace {

// Lines with the mix of entries a chapter has: plain lines, speakers, backgrounds and music,
// portraits with parameters and visual effects.
std::string dialog_table(int lines) {
    std::string text = "type: DictionaryData\ndata:\n";
    for (int i = 0; i < lines; ++i) {
        text += "  " + std::to_string(i) + ": ";
        switch (i % 5) {
            case 0:
                text += "{actor: 1}\n";
                break;
            case 1:
                text += "{actor: 2, effects: {bg: 3, bgm: 4}}\n";
                break;
            case 2:
                text +=
                    "{actor: 0, effects: {portrait: [1, {anim: \"enter\", pos: !vec2 [0.5, "
                    "1]}]}}\n";
                break;
            case 3:
                text += "{effects: {vfx: {rain: {action: start, value: 0.75}}, name: \"mina\"}}\n";
                break;
            default:
                text += "{actor: 3, effects: {cg: 2, screen: [2, [!color \"#ffffff\"]]}}\n";
                break;
        }
    }
    return text;
}

class DialogTable : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vn-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        text_ = dialog_table(100000);
        std::ofstream(root_ / "dialog.yaml", std::ios::binary) << text_;
    }
    void TearDown(benchmark::State&) override { std::filesystem::remove_all(root_); }

protected:
    std::filesystem::path root_;
    std::string text_;
};

BENCHMARK_DEFINE_F(DialogTable, Load100000Lines)(benchmark::State& state) {
    ResourceTree tree(root_.string());
    ResourceLoader loader(tree);
    for (auto _ : state) {
        // Nothing holds the record between iterations, so every load reads the file again.
        Ref<DictionaryData> table = loader.load_as<DictionaryData>("res://dialog.yaml");
        if (!table || table->data().size() != 100000) state.SkipWithError("the table did not load");
        state.PauseTiming();  // freeing the table is not part of loading it
        table = nullptr;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text_.size()));
}
BENCHMARK_REGISTER_F(DialogTable, Load100000Lines)->Unit(benchmark::kMillisecond);

// The same text parsed from memory: the YAML reading alone, without the file system.
BENCHMARK_DEFINE_F(DialogTable, Parse100000Lines)(benchmark::State& state) {
    ResourceTree tree(root_.string());
    ResourceLoader loader(tree);
    YamlFormatLoader format;
    const std::vector<uint8_t> bytes(text_.begin(), text_.end());
    for (auto _ : state) {
        Ref<Resource> table = format.load("res://dialog.yaml", bytes, loader);
        benchmark::DoNotOptimize(table.get());
        state.PauseTiming();
        table = nullptr;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text_.size()));
}
BENCHMARK_REGISTER_F(DialogTable, Parse100000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vn
