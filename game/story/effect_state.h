#pragma once

#include "engine/core/dictionary.h"
#include "engine/core/variant.h"

namespace vn {

class Chapters;

// The stage state that a run of lines leaves behind, folded one line's effects at a time:
// the last value of every key, the CG still shown, the portraits on stage and the persistent
// effects with their merged parameters. One-time effects and `name` never enter it. What it
// keeps it copies, so the lines' effects are never changed.
class EffectState {
public:
    explicit EffectState(const Chapters& chapters) : chapters_(chapters) {}

    void merge(const Dictionary& effects);
    const Dictionary& data() const { return state_; }

private:
    void merge_cg(const Variant& value);
    void merge_vfx(const Variant& value);
    void merge_vfx_record(const Variant& record);
    void merge_vfx_parameters(Array& vfx, long stored_index, const Dictionary& parameters);
    void merge_portrait(const Variant& value);

    const Chapters& chapters_;
    Dictionary state_;
};

}  // namespace vn
