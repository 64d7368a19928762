#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/array.h"

namespace vn {

class ResourceTree;

// The languages of a game, the records of Data/Langs/ in the order the settings list them, and
// the translations, every res://locale/<locale>.po read into the translation server as the
// game reads them at start-up. Keys are looked up as the game looks them up with a language
// chosen (its locale, then its language without the region), so a choice has exactly the
// answers that its menu would show.
class Languages {
public:
    struct PoProblem {
        int line = 0;
        std::string message;
    };
    struct PoFile {
        std::string path;                 // "res://locale/fr.po"
        std::vector<PoProblem> problems;  // in file order
    };
    struct Language {
        std::string code;         // the record's id
        std::string record_path;  // "res://Data/Langs/en.yaml"
        std::string po_path;      // where its translations belong, "res://locale/en.po"
        bool has_po = false;      // a catalogue serves its locale or its language
    };

    // records: the filtered scan of Data/Langs/. The server's earlier catalogues are dropped.
    void load(const Array& records, const ResourceTree& tree);

    const std::vector<Language>& list() const { return languages_; }
    const std::vector<PoFile>& po_files() const { return po_files_; }
    bool empty() const { return languages_.empty(); }

    // Chooses the language in which translates() and answer_count() look keys up. Lookups
    // leave the languages as they are and only switch the translation server's locale, so
    // they are const; the counts of answers are kept once counted.
    void select(size_t language) const;
    bool translates(std::string_view key) const;
    // The answers of choice index that the choice menu shows in the chosen language: the keys
    // choice_<index>_0, choice_<index>_1, ... up to the first without a translation.
    int64_t answer_count(int64_t choice_index) const;
    // The same for every language, in list order.
    std::vector<int64_t> answer_counts(int64_t choice_index) const;
    // The most answers any language shows; -1 when there is no language to count in.
    int64_t most_answers(int64_t choice_index) const;

private:
    std::vector<Language> languages_;
    std::vector<PoFile> po_files_;
    mutable size_t selected_ = 0;
    mutable std::map<std::pair<size_t, int64_t>, int64_t> answer_counts_;  // by (language, index)
};

}  // namespace vn
