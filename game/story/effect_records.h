#pragma once

#include <functional>

#include "engine/core/variant.h"

namespace vn {

// The effect records [id or name, parameters] that an effect value stands for, by its form:
// an integer n is the record [n, {}], a list is one record, a dictionary holds one record (or
// integer) per key; any other form holds none. Portraits are keyed by the record's id,
// visual effects by their own key (0 for a single record). The records are the value's own
// lists, except those made from integers.
class EffectRecords {
public:
    using Visitor = std::function<void(const Variant& key, const Variant& record)>;

    EffectRecords() = delete;

    // Calls visit for every record in the value's order. With key_by_id, the key is the
    // record's id; such a key may come more than once.
    static void for_each(const Variant& value, bool key_by_id, const Visitor& visit);
};

}  // namespace vn
