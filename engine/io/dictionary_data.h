#pragma once

#include "engine/core/resource.h"

namespace vn {

// The one record type of all data: a resource holding a single dictionary. A new record
// starts with an empty dictionary of its own.
class DictionaryData : public Resource {
    VN_CLASS(DictionaryData, Resource)

public:
    DictionaryData() = default;
    explicit DictionaryData(Dictionary data) : data_(std::move(data)) {}

    const Dictionary& data() const { return data_; }
    Dictionary& data() { return data_; }
    void set_data(Dictionary data) { data_ = std::move(data); }

private:
    Dictionary data_;
};

}  // namespace vn
