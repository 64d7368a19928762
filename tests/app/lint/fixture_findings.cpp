/*
 * Holds the findings expected from linting each fixture project, together with the function that
 * turns a fixture's name into its path. Each row gives the rule, the place as file:line:column
 * within the project, the severity and some words that tell the finding apart, such as a node name
 * or a dialog id. The places point into the fixture files, so the table and those files have to be
 * changed together.
 */
#include "tests/app/lint/fixture_findings.h"

namespace vn::test {

namespace {

// Short names keep the rows of the table narrow. The unnamed namespace keeps these single letters
// from clashing with names in other source files.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

}  // namespace

// Joins the fixture folder and the name with one slash, so clean becomes the folder's path
// followed by /clean. Nothing here checks that the project exists; a misspelt name shows up only
// when the project is loaded.
std::string lint_fixture(std::string_view name) {
    std::string path = VN_LINT_FIXTURES;
    path += '/';
    // append takes a string_view directly, while + between a string and a string_view isn't
    // available in the C++ standards before C++26.
    path.append(name);
    return path;
}

// The rows of a fixture are sorted by file path, then by line and column as numbers, so
// route.yaml:9:5 comes before route.yaml:10:5. A new row should go where that order puts it. One
// mistake may need several rows: in route, the node backwards has the range [5, 2] and is listed
// as unreachable, as a dead end and for its range. In dialog, n0 and n1 both name the missing ids
// 4-5, which gives one row for each node and a third because they share the ids.
const std::vector<FixtureFindings>& lint_fixture_findings() {
    // Built on the first call and kept until the program ends, so it doesn't depend on the order
    // in which source files set up their globals. The empty list of clean means that linting it
    // must find nothing. The place 1:1 often stands for a whole file or folder, as with
    // Audio/Voice/fr, where no single line is to blame. Adding a line to a fixture file moves the
    // places of all findings below it. RoutePictureTest draws clean and route too, so a change to
    // either project can also alter the colours that test expects.
    static const std::vector<FixtureFindings> fixtures = {
        {"clean", {}},
        {"route",
         {
             {"choice-answer-without-port", "Data/Story/route.yaml:9:5", E,
              "answer 2 (choice_0_2)"},
             {"route-endless-loop", "Data/Story/route.yaml:10:5", E,
              "circle and dialog node round"},
             {"route-dead-end", "Data/Story/route.yaml:12:5", E, "stuck has no exit"},
             {"route-unreachable", "Data/Story/route.yaml:13:5", W, "hidden"},
             {"route-dead-end", "Data/Story/route.yaml:13:5", E,
              "hidden leads only to node nowhere"},
             {"route-unreachable", "Data/Story/route.yaml:14:5", W, "orphan"},
             {"route-unreachable", "Data/Story/route.yaml:16:5", W, "strange"},
             {"route-node-type", "Data/Story/route.yaml:16:21", E, "node strange has the type 9"},
             {"route-unreachable", "Data/Story/route.yaml:17:5", W, "backwards"},
             {"route-dead-end", "Data/Story/route.yaml:17:5", E, "backwards"},
             {"dialog-range", "Data/Story/route.yaml:17:33", E, "!vec2 [5, 2]"},
             {"route-unreachable", "Data/Story/route.yaml:18:5", W, "End node end"},
             {"choice-port-without-answer", "Data/Story/route.yaml:25:30", E, "port 3"},
             {"route-unknown-node", "Data/Story/route.yaml:28:40", E, "leads to nowhere"},
             {"route-exit-ignored", "Data/Story/route.yaml:29:7", W, "operation node side"},
         }},
        {"route_start",
         {
             {"route-start-no-exit", "Data/Story/route.yaml:4:5", E, "Start"},
             {"route-unreachable", "Data/Story/route.yaml:5:5", W, "only"},
             {"route-unreachable", "Data/Story/route.yaml:6:5", W, "end"},
             {"route-unknown-node", "Data/Story/route.yaml:8:14", E, "leaves start"},
         }},
        {"operations",
         {
             {"variable-unchanged", "Data/Story/route.yaml:3:18", W, "variable ab"},
             {"variable-unchanged", "Data/Story/route.yaml:3:27", W, "variable unused"},
             {"operation-expression", "Data/Story/route.yaml:6:30", E, "b is picked"},
             {"operation-expression", "Data/Story/route.yaml:7:29", W, "while pts is 0"},
             {"operation-no-variable", "Data/Story/route.yaml:8:29", W, "'x + 1'"},
             {"operation-expression", "Data/Story/route.yaml:9:30", E, "value 5"},
         }},
        {"dialog",
         {
             {"dialog-line-unused", "Data/Story/c0.yaml:10:3", W, "lines 8-9 of chapter 0"},
             {"dialog-line-key", "Data/Story/c0.yaml:12:3", E, "line key x"},
             {"dialog-line-outside-chapter", "Data/Story/c0.yaml:13:3", W, "dialog id 12"},
             {"dialog-line-unused", "Data/Story/c1.yaml:4:3", W, "line 8 of chapter 1"},
             {"chapter-overlap", "Data/Story/chapters.yaml:4:53", E, "share dialog ids 8-9"},
             {"chapter-table-missing", "Data/Story/chapters.yaml:5:18", E, "missing.yaml"},
             {"dialog-line-missing", "Data/Story/route.yaml:4:26", E, "n0: dialog ids 4-5"},
             {"dialog-line-missing", "Data/Story/route.yaml:5:26", E, "n1: dialog ids 4-5"},
             {"dialog-id-shared", "Data/Story/route.yaml:5:26", E, "n0 and n1"},
             {"dialog-no-chapter", "Data/Story/route.yaml:6:26", E, "n2: dialog ids 15-16"},
         }},
        {"effects",
         {
             {"line-actor", "Data/Story/c0.yaml:4:14", E, "no character 7"},
             {"effect-bgm", "Data/Story/c0.yaml:4:39", E, "effect bgm 2 of line 0"},
             {"effect-portrait", "Data/Story/c0.yaml:5:48", E, "emot 5"},
             {"effect-portrait", "Data/Story/c0.yaml:5:57", E, "anim wave"},
             {"effect-colour", "Data/Story/c0.yaml:5:68", E, "col #12345"},
             {"portrait-parameter", "Data/Story/c0.yaml:6:63", W, "blink"},
             {"effect-unknown-key", "Data/Story/c0.yaml:6:78", E, "set_blur"},
             {"effect-bg", "Data/Story/c0.yaml:7:31", E,
              "effect bg 9 of line 3: no background 9 (Data/BG/ holds 2 records)"},
             {"effect-vfx", "Data/Story/c0.yaml:8:32", E, "no effect scene snow"},
             {"effect-screen", "Data/Story/c0.yaml:8:52", E, "effect screen [1,2] of line 4"},
             {"effect-vfx", "Data/Story/c0.yaml:9:48", E, "action jump"},
             {"vfx-parameter", "Data/Story/c0.yaml:9:61", W, "speed 2"},
             {"effect-colour", "Data/Story/c0.yaml:9:74", E, "[\"oops\"]"},
             {"effect-cg-state", "Data/Story/c0.yaml:13:31", E,
              "CG 0 (Data/CG/0_sunset.yaml) to state 3"},
             {"vfx-parameter", "Data/Story/c0.yaml:13:59", W, "vfx flash of line 9"},
         }},
        {"texts",
         {
             {"voice-orphan", "Audio/Voice/en/c0/d_99.ogg:1:1", W, "line 99"},
             {"voice-unused", "Audio/Voice/fr:1:1", W, "Audio/Voice/fr/"},
             {"translation-missing", "Data/Chara/1_mina.yaml:3:9", E,
              "chara_mina has no translation in fr"},
             {"translation-file-missing", "Data/Langs/de.yaml:3:7", E, "locale/de.po"},
             {"translation-missing", "Data/Story/route.yaml:4:29", E, "lines 2-3"},
             {"translation-missing", "locale/fr.po:1:1", E, "btn_no"},
             {"po-syntax", "locale/fr.po:14:1", E, "missing closing quote"},
         }},
        {"settings",
         {
             {"setting-missing", "project.yaml:7:3", E, "vn/settings/sound/crossfade_time"},
             {"pack-missing", "project.yaml:7:28", E, "res://packs/extra.zip"},
             {"setting-type", "project.yaml:12:32", E, "vn/settings/gallery/cg_grid is [4,3]"},
             {"setting-type", "project.yaml:15:37", E,
              "vn/settings/dialog_log/max_count is thirty"},
             {"setting-value", "project.yaml:23:23", E, "user://save/slot.sav"},
         }},
        {"assets",
         {
             {"record-numbering", "Data/BG/1_broken.yaml:1:1", W, "background 1"},
             {"record-unreadable", "Data/BG/1_broken.yaml:4:1", E, "flow sequence"},
             {"record-skipped", "Data/BGM/readme.txt:1:1", W, "Data/BGM/readme.txt"},
             {"record-numbering", "Data/CG/0_notes.txt:1:1", E, "CG 0"},
             {"record-field", "Data/Chara/1_pale.yaml:3:3", E, "color is ~"},
             {"effect-scene-broken", "Objects/VN/Effects/notes.txt:1:1", E, "effect notes"},
             {"effect-scene-root", "Objects/VN/Effects/plain.scene:3:1", W, "Node2D"},
         }},
        {"unreadable",
         {
             {"chapter-unreadable", "Data/Story/nothing.yaml:1:1", E, "no such file"},
             {"route-unreadable", "Data/Story/route.yaml:4:3", E, "flow mapping"},
         }},
        {"shapes",
         {
             {"dialog-line-unused", "Data/Story/c1.yaml:3:3", W, "lines 10-11"},
             {"dialog-line-shape", "Data/Story/c1.yaml:3:6", E, "oops"},
             {"effect-shape", "Data/Story/c1.yaml:4:26", E, "line 11"},
             {"chapter-shape", "Data/Story/chapters.yaml:3:53", E, "chapter 0"},
             {"route-shape", "Data/Story/route.yaml:3:10", E, "nodes must be a map"},
             {"route-no-start", "Data/Story/route.yaml:5:5", E, "no node Start"},
             {"route-shape", "Data/Story/route.yaml:5:7", E, "connection 0"},
             {"route-unknown-node", "Data/Story/route.yaml:5:14", E, "leaves begin"},
             {"route-unknown-node", "Data/Story/route.yaml:5:25", E, "leads to intro"},
             {"route-shape", "Data/Story/route.yaml:6:7", E, "connection 1"},
         }},
    };
    // The reference stays valid for the whole run, and being const it keeps one test from changing
    // what another expects.
    return fixtures;
}

}  // namespace vn::test
