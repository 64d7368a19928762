/*
 * Brings the forms of an effect value down to one shape and hands the records to the visitor one
 * at a time.
 */
#include "game/story/effect_records.h"

namespace vn {

namespace {

Variant record_of(const Variant& entry) {
    if (entry.is_int()) return Array{entry, Dictionary()};
    return entry;
}

}  // namespace

void EffectRecords::for_each(const Variant& value, bool key_by_id, const Visitor& visit) {
    if (value.is_int()) {
        visit(value, record_of(value));
    } else if (value.is_array()) {
        const Array& record = value.as_array();
        if (!record.empty()) visit(key_by_id ? record[0] : Variant(int64_t{0}), value);
    } else if (value.is_dictionary()) {
        for (const auto& [key, entry] : value.as_dictionary()) {
            const Variant record = record_of(entry);
            // Under their own keys, entries pass whatever their form; by id, an empty one or one
            // that is not a list has no id and is skipped. {"a": 5} is visited as "a" with [5,
            // {}], or as 5 with key_by_id.
            if (!key_by_id) {
                visit(key, record);
            } else if (record.is_array() && !record.as_array().empty()) {
                visit(record.as_array()[0], record);
            }
        }
    }
}

}  // namespace vn
