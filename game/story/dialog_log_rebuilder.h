#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "engine/core/dictionary.h"

namespace vn {

class Chapters;
class Route;

// The dialog log that a load rebuilds for the line it resumes at: the lines before it, newest
// first, each with its choice record, speaker number, name, name-plate colour and voice. An
// entry whose speaker has no name of its own takes the character record's; the colour is the
// record's, or transparent for a speaker without a name. The list holds only real entries:
// the dialog log pads it to its size itself.
class DialogLogRebuilder {
public:
    DialogLogRebuilder() = delete;

    // route stands at the dialog node of the line; characters is the unfiltered list of
    // character records.
    static Array build(const Route& route, const Chapters& chapters, const Array& characters,
                       int64_t dialog, const Dictionary& choice, int64_t max_count);
};

}  // namespace vn
