#pragma once

#include <string_view>

#include "engine/core/array.h"

namespace vn {

// Builds the list of records of an asset directory. A record's number is its position in the
// list. Both styles walk the same sorted listing, so for a directory that holds only record
// files they number the records alike; a directory that cannot be opened gives an empty list.
class RecordScanner {
public:
    RecordScanner() = delete;

    // Files only, existing resources only, DictionaryData only; anything else takes no number.
    static Array scan_filtered(std::string_view directory);
    // Every entry takes a number, a sub-directory or broken file included, with null behind
    // it when its load yields nothing.
    static Array scan_unfiltered(std::string_view directory);
};

}  // namespace vn
