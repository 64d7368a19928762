/*
 * Reads the translation catalogues into the one translation server and tells, language by
 * language, whether a key is translated and how many answers a choice has. load() comes first and
 * leaves the first language chosen. From then on select() sets the server's locale, which
 * translates() and answer_count() depend on. Counts are kept by chosen language and choice index,
 * so they hold only as long as the catalogues stay as load() left them.
 */
#include "app/lint/languages.h"

#include <algorithm>
#include <charconv>

#include "engine/core/format.h"
#include "engine/core/print.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/resource_tree.h"
#include "engine/io/translation_server.h"

namespace vn {

namespace {

// A problem printed by the translation server, "<name>:<line>: <what>".
Languages::PoProblem problem_of(std::string_view line, std::string_view name) {
    Languages::PoProblem problem{0, std::string(line)};
    if (!line.starts_with(name) || !line.substr(name.size()).starts_with(':')) return problem;
    std::string_view rest = line.substr(name.size() + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end == rest.data() + rest.size() || *end != ':') return problem;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()) + 1);
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    return {number, std::string(rest)};
}

}  // namespace

void Languages::load(const Array& records, const ResourceTree& tree) {
    constexpr std::string_view kFolder = "res://locale/";
    constexpr std::string_view kSuffix = ".po";
    TranslationServer& server = TranslationServer::get_singleton();
    server.clear();
    languages_.clear();
    po_files_.clear();
    answer_counts_.clear();
    for (const DirEntry& entry : tree.list_dir(kFolder)) {
        if (entry.is_dir || !entry.name.ends_with(kSuffix)) continue;
        PoFile file{std::string(kFolder) + entry.name, {}};
        const IoResult<std::vector<uint8_t>> bytes = tree.read_file(file.path);
        if (!bytes.ok()) continue;
        const std::string_view text(reinterpret_cast<const char*>(bytes.value().data()),
                                    bytes.value().size());
        {
            // The capture writes into file by reference, so its block must end before file is
            // moved into po_files_.
            PrintCapture problems([&](std::string_view line) {
                file.problems.push_back(problem_of(line, file.path));
            });
            server.load_po(entry.name.substr(0, entry.name.size() - kSuffix.size()), text,
                           file.path);
        }
        po_files_.push_back(std::move(file));
    }
    const std::vector<std::string> loaded = server.get_loaded_locales();
    const auto has_catalogue = [&](const std::string& locale) {
        return std::find(loaded.begin(), loaded.end(), locale) != loaded.end();
    };
    for (const Variant& entry : records) {
        const auto* record = entry.to_object<DictionaryData>();
        const Variant code = record ? record->data().get("id") : Variant();
        // A record without a text id is dropped, so an index into languages_ can differ from the
        // record's index.
        if (!code.is_string() || code.as_string().empty()) continue;
        const std::string locale = TranslationServer::standardize_locale(code.as_string());
        languages_.push_back(
            {code.as_string(), record->get_path(), format("res://locale/%s.po", code.as_string()),
             has_catalogue(locale) || has_catalogue(TranslationServer::language_of(locale))});
    }
    select(0);
}

void Languages::select(size_t language) const {
    selected_ = language;
    if (language < languages_.size()) {
        TranslationServer::get_singleton().set_locale(languages_[language].code);
    }
}

bool Languages::translates(std::string_view key) const {
    // An entry whose text equals its key counts as untranslated too.
    return TranslationServer::get_singleton().translate(key) != key;
}

int64_t Languages::answer_count(int64_t choice_index) const {
    const auto key = std::make_pair(selected_, choice_index);
    if (const auto found = answer_counts_.find(key); found != answer_counts_.end()) {
        return found->second;
    }
    // The first gap ends the count: with choice_3_0, choice_3_1 and choice_3_3 translated, choice
    // 3 has 2 answers.
    int64_t count = 0;
    while (translates(format("choice_%s_%s", choice_index, count))) ++count;
    answer_counts_.emplace(key, count);
    return count;
}

std::vector<int64_t> Languages::answer_counts(int64_t choice_index) const {
    // Counting switches the server's locale, so the earlier choice is put back afterwards.
    const size_t selected = selected_;
    std::vector<int64_t> counts;
    for (size_t i = 0; i < languages_.size(); ++i) {
        select(i);
        counts.push_back(answer_count(choice_index));
    }
    select(selected);
    return counts;
}

int64_t Languages::most_answers(int64_t choice_index) const {
    // Starting at 0 keeps "no answers in any language" apart from "no language", which is -1.
    int64_t most = languages_.empty() ? -1 : 0;
    for (const int64_t count : answer_counts(choice_index)) most = std::max(most, count);
    return most;
}

}  // namespace vn
