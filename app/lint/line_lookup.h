#pragma once

#include <cstdint>

#include "engine/core/variant.h"

namespace vn {

class Chapters;
class DictionaryData;

// Finds the line entry of a dialog id as the game does: in the table of the first chapter
// whose range holds it, at the id minus the range's first id. The chapter found last is kept,
// and looked up again only when an id leaves its range, so a walk over a node's lines costs
// one table lookup per line.
class LineLookup {
public:
    struct Line {
        int64_t chapter = -1;                   // -1 when no chapter holds the id
        const DictionaryData* table = nullptr;  // null when the chapter has none
        int64_t index = 0;                      // in the chapter's table
        const Variant* entry = nullptr;         // null when the table has no line there
    };

    explicit LineLookup(const Chapters& chapters) : chapters_(chapters) {}

    Line find(int64_t id);

private:
    const Chapters& chapters_;
    Line last_;
    Vec2 range_;
};

}  // namespace vn
