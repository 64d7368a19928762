// vn lint over a whole story: 100,000 lines in 20 chapters, every line with effects, a route of
// 2,000 dialog nodes with a choice behind every tenth and an operation behind every twentieth,
// and the translations of every text. What a writer waits for: the project loaded as the game
// loads it and every check run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/lint/linter.h"
#include "app/lint/project_content.h"
#include "app/lint/source_locator.h"
#include "app/project_setup.h"
#include "engine/core/print.h"
#include "engine/register_classes.h"
#include "game/register_classes.h"

namespace vn {
namespace {

constexpr int kChapters = 20;
constexpr int kLinesPerChapter = 5000;
constexpr int kLinesPerNode = 50;
// 5000 / 50 = 100 nodes a chapter, 2,000 in all. The division must leave no remainder, or the last
// lines of each chapter would belong to no node.
constexpr int kNodesPerChapter = kLinesPerChapter / kLinesPerNode;

// A quarter second of tone, the stream of every track.
constexpr const char* kTone =
    VN_SOURCE_DIR "/tests/fixtures/stories/two_chapters/Audio/Voice/en/c1/d_17.ogg";

// The route and chapters paths must match the files that StoryOnDisk writes. The pack list is
// empty, so the story comes from the project folder alone.
constexpr const char* kSettings = R"(application: {name: bench, id: vn-lint-bench}
settings:
  vn/gameplay/packs/list: []
  vn/gameplay/data/route: "res://Data/Story/route.yaml"
  vn/gameplay/data/chapters: "res://Data/Story/chapters.yaml"
  vn/settings/sound/crossfade_time: 1.0
  vn/settings/sound/min_scale: 0
  vn/settings/sound/max_scale: 100
  vn/settings/gallery/cg_grid: !vec2 [4, 3]
  vn/settings/data_slot/data_grid: !vec2 [3, 2]
  vn/settings/data_slot/page_count: 5
  vn/settings/dialog_log/max_count: 30
  vn/settings/dialog_log/visible_count: 4
  vn/settings/dialog_log/default_separation: 12.0
  vn/test/display/screen_size_override: !vec2 [0, 0]
  vn/files/setting/path: "user://settings.dat"
  vn/files/setting/pepper: "bench"
  vn/files/system/path: "user://system.dat"
  vn/files/system/pepper: "bench"
  vn/files/data/path: "user://save/%s.sav"
  vn/files/data/pepper: "bench"
  vn/settings/option/resolution: [1.0]
)";

// The animator has two inputs, calm and tilted, and line_effects() uses only the emot values 0 and
// 1; change them together.
constexpr const char* kPortrait = R"(type: PackedScene
root:
  type: VNPortrait
  name: face
  children:
    - {type: AnimationPlayer, name: Faces, animations: {calm: {length: 0.1}, tilted: {length: 0.1}}}
    - {type: StateAnimator, name: Expression, properties: {animation_player: "../Faces", inputs: [calm, tilted]}}
    - {type: AnimationPlayer, name: Anim, animations: {hop: {length: 0.2}}}
)";

// StateTreePath names the animator among the children, which in turn points at the Pictures
// player, so renaming a child means changing the path that leads to it.
constexpr const char* kCg = R"(type: PackedScene
root:
  type: VNCG
  name: cg
  properties: {StateTreePath: State}
  children:
    - {type: AnimationPlayer, name: Pictures, animations: {a: {length: 0.1}, b: {length: 0.1}}}
    - {type: StateAnimator, name: State, properties: {animation_player: "../Pictures", inputs: [a, b]}}
)";

// Keys of the game's windows rather than of the story's data. Each gets a translation as well, or
// the text check would have missing ones to report.
constexpr const char* kInterfaceKeys[] = {
    "title_save", "title_load",    "title_conf",  "conf_quit",  "btn_yes",
    "btn_no",     "conf_log",      "conf_owrite", "conf_load",  "conf_qsave",
    "conf_qload", "volume_main",   "volume_bgm",  "volume_sfx", "volume_voice",
    "display",    "window_border", "frame_rate",  "resolution", "language"};

// The effects of line i: a background, a portrait, now and then music, a prop and a CG.
std::string line_effects(int i) {
    std::string effects = "bg: " + std::to_string(i % 7) + ", portrait: [" +
                          std::to_string(1 + i % 3) +
                          ", {pos: 0.5, emot: " + std::to_string(i % 2) + "}]";
    if (i % 10 == 0) effects += ", bgm: " + std::to_string(1 + i % 5);
    if (i % 50 == 1) effects += ", vfx: [rain, {}]";
    if (i % 50 == 2) effects += ", vfx: [rain, {action: advance}]";
    if (i % 50 == 3) effects += ", vfx: [rain, {action: remove}]";
    if (i % 50 == 4) effects += ", cg: " + std::to_string(i % 9);
    if (i % 50 == 5) effects += ", cg: true";
    return effects;
}

// A whole game project in a temporary folder, written by the constructor and removed by the
// destructor. The route, the chapter table and the translations grow as strings while the loops
// run, because each chapter and node adds to several of them at once, and are written at the end.
class StoryOnDisk {
public:
    StoryOnDisk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vn-lint-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. When it
        // fails, root_ stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        write("project.yaml", kSettings);
        write("Objects/VN/Portraits/face.scene", kPortrait);
        write("Objects/VN/CG/cg.scene", kCg);
        write("Objects/VN/Backgrounds/bg.scene", "type: PackedScene\nroot: {type: VNBackground}\n");
        write("Objects/VN/Effects/rain.scene",
              "type: PackedScene\nroot: {type: VNProps, properties: {one_time: false}}\n");
        write("Data/Langs/en.yaml", "type: DictionaryData\ndata: {id: en, name: English}\n");
        std::string po = "msgid \"\"\nmsgstr \"\"\n\n";
        // Appends one entry to po, which it holds by reference: the key btn_yes gets the text
        // "btn_yes text". Keys are not escaped, so they must hold no quotes or backslashes.
        const auto text = [&po](const std::string& key) {
            po += "msgid \"" + key + "\"\nmsgstr \"" + key + " text\"\n\n";
        };
        for (const char* key : kInterfaceKeys) text(key);
        // Characters 0 to 3, to cover the actors (i % 4) of the lines and the portraits of
        // line_effects().
        for (int c = 0; c < 4; ++c) {
            write("Data/Chara/" + std::to_string(c) + ".yaml",
                  "type: DictionaryData\ndata:\n  name: chara_" + std::to_string(c) +
                      "\n  color: !color \"#ffffff\"\n  portrait: !res "
                      "\"res://Objects/VN/Portraits/face.scene\"\n");
            text("chara_" + std::to_string(c));
        }
        // As many backgrounds as the i % 7 of line_effects() can name; all share one scene.
        for (int b = 0; b < 7; ++b) {
            write("Data/BG/" + std::to_string(b) + ".yaml",
                  "type: DictionaryData\ndata: {scene: !res "
                  "\"res://Objects/VN/Backgrounds/bg.scene\"}\n");
        }
        for (int g = 0; g < 9; ++g) {
            write("Data/CG/" + std::to_string(g) + ".yaml",
                  "type: DictionaryData\ndata: {scene: !res \"res://Objects/VN/CG/cg.scene\"}\n");
        }
        // copy_file makes no folders, and write() makes them only for its own files, so this one
        // is made by hand.
        std::filesystem::create_directories(std::filesystem::path(root_) / "Audio");
        std::filesystem::copy_file(kTone, std::filesystem::path(root_) / "Audio/theme.ogg");
        for (int m = 0; m < 5; ++m) {
            write("Data/BGM/" + std::to_string(m) + ".yaml",
                  "type: DictionaryData\ndata: {title: track_" + std::to_string(m) +
                      ", stream: !res \"res://Audio/theme.ogg\"}\n");
            text("track_" + std::to_string(m));
        }

        std::string nodes = "  nodes:\n";
        std::string links = "  connections:\n    - {from: Start, from_port: 0, to: n0_0}\n";
        std::string table = "type: DictionaryData\ndata:\n";
        for (int c = 0; c < kChapters; ++c) {
            const int first = c * kLinesPerChapter;
            table += "  " + std::to_string(c) + ": {data_path: \"res://Data/Story/c" +
                     std::to_string(c) + ".yaml\", range: !vec2 [" + std::to_string(first) + ", " +
                     std::to_string(first + kLinesPerChapter - 1) + "]}\n";
            text("chapter_title_" + std::to_string(c));
            std::string lines = "type: DictionaryData\ndata:\n";
            for (int i = 0; i < kLinesPerChapter; ++i) {
                lines += "  " + std::to_string(i) + ": {actor: " + std::to_string(i % 4) +
                         ", effects: {" + line_effects(i) + "}}\n";
                text("dialog_" + std::to_string(first + i));
            }
            write("Data/Story/c" + std::to_string(c) + ".yaml", lines);
            for (int k = 0; k < kNodesPerChapter; ++k) {
                const std::string name = node_name(c, k);
                // Node ranges use the story's numbers, not the chapter's: n1_2 starts at 5000 + 2
                // * 50 = 5100 and ends at 5149.
                const int x = first + k * kLinesPerNode;
                nodes += "    " + name + ": {type: 0, value: !vec2 [" + std::to_string(x) + ", " +
                         std::to_string(x + kLinesPerNode - 1) + "]}\n";
                const bool last = c == kChapters - 1 && k == kNodesPerChapter - 1;
                // The nodes form one chain across the chapters: n0_98 leads to n0_99, that to
                // n1_0, and n19_99 to the end.
                const std::string next = last                       ? "end"
                                         : k + 1 < kNodesPerChapter ? node_name(c, k + 1)
                                                                    : node_name(c + 1, 0);
                // Every tenth node leads to a choice, except the story's last, which goes straight
                // to the end; that makes 199 choices.
                if (k % 10 == 9 && !last) {
                    // Counts the choices through the whole story, ten to a chapter: node 19 of
                    // chapter 1 gives 100 / 10 + 19 / 10 = 11, so q11 with the keys choice_11_0
                    // and choice_11_1.
                    const int index = c * kNodesPerChapter / 10 + k / 10;
                    const std::string choice = "q" + std::to_string(index);
                    nodes +=
                        "    " + choice + ": {type: 1, value: " + std::to_string(index) + "}\n";
                    links += "    - {from: " + name + ", from_port: 0, to: " + choice + "}\n";
                    // Both answers lead to the same next node, so the route forks and joins again
                    // at once, and the chain stays one path of nodes.
                    links += "    - {from: " + choice + ", from_port: 0, to: " + next + "}\n";
                    links += "    - {from: " + choice + ", from_port: 1, to: " + next + "}\n";
                    text("choice_" + std::to_string(index) + "_0");
                    text("choice_" + std::to_string(index) + "_1");
                } else {
                    links += "    - {from: " + name + ", from_port: 0, to: " + next + "}\n";
                }
                // Nodes 0, 20, 40, 60 and 80 of a chapter. None of them ends in 9, so an operation
                // never shares a node with a choice. It hangs from port 0 beside the link to the
                // next node and has no link of its own going on.
                if (k % 20 == 0) {
                    const std::string add = "add_" + name;
                    nodes += "    " + add + ": {type: 4, value: \"pts + 1\"}\n";
                    links += "    - {from: " + name + ", from_port: 0, to: " + add + "}\n";
                }
            }
        }
        nodes += "    end: {type: 2}\n";
        write("Data/Story/chapters.yaml", table);
        // The nodes and links were indented as entries under data, so they can be joined to this
        // head as they are.
        write("Data/Story/route.yaml",
              "type: DictionaryData\ndata:\n  variables: [pts]\n" + nodes + links);
        // Written last, since every call of text() above adds to it.
        write("locale/en.po", po);
    }
    ~StoryOnDisk() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code error;
        if (!root_.empty()) std::filesystem::remove_all(root_, error);
    }

    const std::string& root() const { return root_; }

private:
    static std::string node_name(int chapter, int node) {
        return "n" + std::to_string(chapter) + "_" + std::to_string(node);
    }
    // Makes the parent folders first, so the files can be written in any order.
    void write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = std::filesystem::path(root_) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::string root_;
};

void LintOf100000LinesIn20Chapters(benchmark::State& state) {
    // The classes must be registered before a project is loaded, as its scenes name them by type;
    // PlaySession::open() keeps the same order.
    register_engine_classes();
    register_game_classes();
    // Written once, before the loop, so that making the files is not part of the measured time.
    const StoryOnDisk story;
    // Swallows the lines printed while the benchmark runs, for as long as it lives.
    const PrintCapture quiet([](std::string_view) {});
    size_t findings = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // Setup, content and locator are made anew in each iteration, so that each one pays for
        // the full load and not just for the checks.
        ProjectSetup project(story.root());
        auto t1 = std::chrono::steady_clock::now();
        const ProjectContent content(project.loader(), project.settings());
        auto t2 = std::chrono::steady_clock::now();
        SourceLocator locator(project.loader());
        findings = Linter::check(content, locator).findings().size();
        auto t3 = std::chrono::steady_clock::now();
        auto ms = [](auto a, auto b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        // Splits the time into its three phases, which the benchmark's single figure cannot show.
        // It goes to stderr, apart from the report.
        fprintf(stderr, "setup %.0f content %.0f checks %.0f\n", ms(t0, t1), ms(t1, t2),
                ms(t2, t3));
    }
    // The count of the last iteration; the same story is checked each time.
    state.counters["findings"] = static_cast<double>(findings);
}
// A fixed count, so that the library does not choose how often so long a run is repeated.
BENCHMARK(LintOf100000LinesIn20Chapters)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vn
