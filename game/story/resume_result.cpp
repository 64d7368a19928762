/*
 * Puts the outcome of a Route walk into words and into a dictionary, choosing for each outcome the
 * fields that the walk filled in for it.
 */
#include "game/story/resume_result.h"

#include "engine/core/format.h"

namespace vn {

std::string ResumeResult::message() const {
    switch (outcome) {
        case Outcome::Reached:
            return {};
        // Found before the walk starts, so node and target are still empty and only the id can be
        // named.
        case Outcome::NoDialogNode:
            return format("No dialog node holds dialog id %s", dialog_id);
        case Outcome::MissingAnswer:
            return format(
                "Cannot resume to dialog id %s: the choice record has no answer for choice "
                "node %s",
                dialog_id, node);
        case Outcome::AnswerWithoutPort:
            return format(
                "Cannot resume to dialog id %s: answer %s of choice node %s leads nowhere",
                dialog_id, answer, node);
        // Here node is the last node entered, not the End node: reaching an End leaves the route's
        // current node as it was.
        case Outcome::EndReached:
            return format(
                "Cannot resume to dialog id %s: the walk reached an End node after node %s, "
                "before node %s",
                dialog_id, node, target);
        case Outcome::NoExit:
            return format(
                "Cannot resume to dialog id %s: node %s leads to no further dialog or choice "
                "node, before node %s",
                dialog_id, node, target);
        case Outcome::Loop:
            return format(
                "Cannot resume to dialog id %s: the walk came back to node %s without reaching "
                "node %s",
                dialog_id, node, target);
    }
    // Every Outcome returns inside the switch; this line serves only a value outside the enum.
    return {};
}

// The outcome, target and answer do not cross as keys of their own, so a caller by name can tell
// one kind of stop from another only by the message text.
Variant VariantTraits<ResumeResult>::to(const ResumeResult& result) {
    return Dictionary{{"reached", result.reached()},
                      {"message", result.message()},
                      {"node", result.node},
                      {"dialog", result.dialog_id}};
}

}  // namespace vn
