/*
 * Exposes the record's dictionary as one property; the cast picks the const overload of data().
 */
#include "engine/io/dictionary_data.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(DictionaryData) {
    c.property("data", static_cast<const Dictionary& (DictionaryData::*)() const>(&DictionaryData::data),
               &DictionaryData::set_data);
}

}  // namespace vn
