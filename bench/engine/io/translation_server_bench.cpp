/*
 * Times reading a PO text into a new server on each pass, and looking up one key in a server
 * filled once before the loop. Both use the same generated text, whose ids run from dialog_0
 * upwards, so with 10,000 lines dialog_5000 is found and choice_0_3 is not.
 */
#include "engine/io/translation_server.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A PO file of dialog lines as the game's translations hold them.
std::string dialog_po(int lines) {
    std::string text = "msgid \"\"\nmsgstr \"Language: fr\\n\"\n\n";
    for (int i = 0; i < lines; ++i) {
        const std::string id = std::to_string(i);
        // An empty msgstr followed by quoted lines is the PO form for long text: the reader has to
        // join the pieces and undo the escaped quotes and line break.
        text += "#: Data/Story/chapter.yaml\nmsgid \"dialog_" + id + "\"\nmsgstr \"\"\n\"Ligne " +
                id +
                " du dialogue, avec \\\"des guillemets\\\"\\n\"\n\"et une seconde ligne.\"\n\n";
    }
    return text;
}

void BM_LoadPo(benchmark::State& state) {
    const std::string text = dialog_po(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        vn::TranslationServer server;
        benchmark::DoNotOptimize(server.load_po("fr", text, "fr.po"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadPo)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Translate(benchmark::State& state) {
    vn::TranslationServer server;
    server.load_po("fr", dialog_po(10000), "fr.po");
    server.set_locale("fr_CA");  // every lookup falls back to fr
    const bool hit = state.range(0) != 0;
    const std::string key = hit ? "dialog_5000" : "choice_0_3";
    for (auto _ : state) benchmark::DoNotOptimize(server.translate(key));
}
BENCHMARK(BM_Translate)->ArgName("hit")->Arg(1)->Arg(0);

}  // namespace
