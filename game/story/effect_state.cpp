#include "game/story/effect_state.h"

#include <string_view>

#include "engine/core/array.h"
#include "engine/core/print.h"
#include "game/story/chapters.h"
#include "game/story/effect_records.h"

namespace vn {

namespace {

bool is_text(const Variant& value, std::string_view text) {
    return value.is_string() && value.as_string() == text;
}

// The parameters of an effect record [id or name, parameters]; null when it has none.
const Variant& parameters_of(const Variant& record) {
    static const Variant none;
    if (!record.is_array() || record.as_array().size() < 2) return none;
    return record.as_array()[1];
}

// The parameters of a stored record as a dictionary that it holds, made when it has none.
Dictionary stored_parameters(const Variant& record) {
    Array fields = record.to_array();
    if (fields.size() < 2) fields.resize(2);
    if (!fields[1].is_dictionary()) fields[1] = Dictionary();
    return fields[1].as_dictionary();
}

// A record that can be merged is a list whose first element names an effect; anything else
// (the wrapped form, whose first element is itself a record) is kept as it came.
bool is_mergeable(const Variant& record) {
    return record.is_array() && !record.as_array().empty() && !record.as_array()[0].is_array();
}

long find_by_name(const Array& vfx, const Variant& name) {
    for (size_t i = 0; i < vfx.size(); ++i) {
        if (is_mergeable(vfx[i]) && vfx[i].as_array()[0] == name) return static_cast<long>(i);
    }
    return -1;
}

// One more advance of an effect that advances already: [2] becomes [3], 2 becomes 3.
Variant advanced_once_more(const Variant& value) {
    if (value.is_int()) return value.as_int() + 1;
    if (value.is_real()) return value.as_real() + 1;
    if (value.is_array() && !value.as_array().empty() && value.as_array()[0].is_number()) {
        Array counts = value.as_array();
        counts[0] = advanced_once_more(counts[0]);
        return counts;
    }
    return value;
}

}  // namespace

// Whatever enters the state is copied deeply where it enters, so the state shares nothing
// with the effects it was given, exactly as if it had been given a deep copy of them.
void EffectState::merge(const Dictionary& effects) {
    for (const auto& [key, value] : effects) {
        if (is_text(key, "name")) continue;
        if (is_text(key, "cg")) {
            merge_cg(value);
        } else if (is_text(key, "vfx")) {
            merge_vfx(value);
        } else if (is_text(key, "portrait")) {
            merge_portrait(value);
        } else {
            state_.set(key, value.duplicate(true));
        }
    }
}

// false takes the CG away, true (an advance of the CG shown) changes nothing.
void EffectState::merge_cg(const Variant& value) {
    if (value.is_bool()) {
        if (!value.as_bool()) state_.erase("cg");
        return;
    }
    state_.set("cg", value.duplicate(true));
}

void EffectState::merge_vfx(const Variant& value) {
    // 1. The records of the value in order; each stands on its own, whatever its name.
    EffectRecords::for_each(
        value, false, [this](const Variant&, const Variant& record) { merge_vfx_record(record); });
    // 2.
    if (const Variant* vfx = state_.find("vfx")) {
        if (vfx->to_array().empty()) {
            state_.erase("vfx");
        } else {
            print_line("Loaded vfx value -> " + vfx->to_string());
        }
    }
}

void EffectState::merge_vfx_record(const Variant& record) {
    // 1.1 One-time effects are played and forgotten.
    const bool mergeable = is_mergeable(record);
    if (mergeable && chapters_.is_vfx_onetime(record.as_array()[0])) return;
    // 1.2
    Variant* vfx_value = state_.find("vfx");
    if (!vfx_value) {
        state_.set("vfx", Array{record.duplicate(true)});
        return;
    }
    Array vfx = vfx_value->to_array();
    // 1.3
    const long stored = mergeable ? find_by_name(vfx, record.as_array()[0]) : -1;
    if (stored < 0) {
        vfx.push_back(record.duplicate(true));
        return;
    }
    // 1.4
    const Variant& parameters = parameters_of(record);
    if (parameters.is_dictionary()) merge_vfx_parameters(vfx, stored, parameters.as_dictionary());
}

void EffectState::merge_vfx_parameters(Array& vfx, long stored_index,
                                       const Dictionary& parameters) {
    Dictionary stored = stored_parameters(vfx[static_cast<size_t>(stored_index)]);
    for (const auto& [key, value] : parameters) {
        if (!is_text(key, "action")) {
            stored.set(key, value.duplicate(true));
            continue;
        }
        if (is_text(value, "remove")) {
            vfx.remove_at(static_cast<size_t>(stored_index));
            return;
        }
        if (!is_text(value, "advance")) continue;
        const Variant* action = stored.find("action");
        if (!action) {
            stored.set("action", "advance");
        } else if (is_text(*action, "advance")) {
            const Variant* count = stored.find("value");
            stored.set("value", count ? advanced_once_more(*count) : Variant(Array{int64_t{2}}));
        } else {
            stored.set("action", "advance");
            stored.erase("value");
        }
    }
}

void EffectState::merge_portrait(const Variant& value) {
    const Dictionary records = chapters_.convert_effect_dic(value, false);
    Variant* portrait_value = state_.find("portrait");
    // 1. The first portraits of the walk come without their entrance animation, and bare
    //    portraits (no parameters left) are not kept.
    if (!portrait_value) {
        Dictionary portraits;
        for (const auto& [id, record] : records) {
            const Variant& parameters = parameters_of(record);
            if (parameters.is_nil()) continue;
            const Variant kept = record.duplicate(true);
            if (parameters.is_dictionary()) {
                Dictionary own = stored_parameters(kept);
                own.erase("anim");
                if (own.empty()) continue;
            }
            portraits.set(id, kept);
        }
        if (!portraits.empty()) state_.set("portrait", portraits);
        return;
    }
    // 2. Later portraits change those on stage, or come in whole.
    Dictionary portraits = portrait_value->to_dictionary();
    for (const auto& [id, record] : records) {
        const Variant& parameters = parameters_of(record);
        if (const Variant* stored = portraits.find(id)) {
            if (parameters.is_nil()) {
                portraits.erase(id);
            } else if (parameters.is_dictionary()) {
                Dictionary stored_params = stored_parameters(*stored);
                for (const auto& [key, parameter] : parameters.as_dictionary()) {
                    if (!is_text(key, "anim")) stored_params.set(key, parameter.duplicate(true));
                }
            }
        } else if (!parameters.is_nil()) {
            portraits.set(id, record.duplicate(true));
        }
    }
}

}  // namespace vn
