#pragma once

#include <cstdint>
#include <string>

#include "engine/core/variant_traits.h"

namespace vn {

// How a Route's resume ended: at the dialog node that holds the id, or stopped, and why.
struct ResumeResult {
    enum class Outcome {
        Reached,            // the node that holds the id is current
        NoDialogNode,       // no dialog node holds the id
        MissingAnswer,      // the choice record has no answer for the choice node in `node`
        AnswerWithoutPort,  // the recorded answer of the choice node in `node` leads nowhere
        EndReached,         // the walk came to an End node and stood still at `node`
        NoExit,             // `node` leads to no further dialog or choice node
        Loop,               // the walk came back to `node` without passing the target
    };

    Outcome outcome = Outcome::Reached;
    int64_t dialog_id = 0;
    std::string target;   // the dialog node that holds the id; empty when none does
    std::string node;     // where the walk stopped
    int64_t answer = -1;  // the answer that led nowhere

    bool reached() const { return outcome == Outcome::Reached; }
    // One line naming what happened, the node and the id; empty when reached.
    std::string message() const;
};

// Across a call by name a result is a dictionary {reached, message, node, dialog}.
template <>
struct VariantTraits<ResumeResult> {
    static Variant to(const ResumeResult& result);
};

}  // namespace vn
