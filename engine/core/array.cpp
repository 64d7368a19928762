/*
 * Implements the list as a shared pointer to one vector. The constructors here and duplicate()
 * make a new vector, while the changing methods work on the one that all copies share, so an
 * insertion or removal through one copy can invalidate iterators and references taken through
 * another.
 */
#include "engine/core/array.h"

#include <algorithm>

#include "engine/core/variant.h"

namespace vn {

Array::Array() : data_(std::make_shared<std::vector<Variant>>()) {}
Array::Array(std::initializer_list<Variant> values)
    : data_(std::make_shared<std::vector<Variant>>(values)) {}
Array::Array(std::vector<Variant> values)
    : data_(std::make_shared<std::vector<Variant>>(std::move(values))) {}

size_t Array::size() const { return data_->size(); }
bool Array::empty() const { return data_->empty(); }
// Neither operator checks the index, which must be below size(); get() is the checked read.
Variant& Array::operator[](size_t index) { return (*data_)[index]; }
const Variant& Array::operator[](size_t index) const { return (*data_)[index]; }

Variant Array::get(long index) const {
    const long count = static_cast<long>(data_->size());
    // With 3 values, -1 becomes 2, the last one, while -4 becomes -1 and gives nil.
    if (index < 0) index += count;
    if (index < 0 || index >= count) return {};
    return (*data_)[static_cast<size_t>(index)];
}

void Array::push_back(Variant value) { data_->push_back(std::move(value)); }
void Array::insert(size_t index, Variant value) {
    // The clamp turns an index past the end into an append: 9 in a list of 3 becomes 3.
    data_->insert(data_->begin() + static_cast<long>(std::min(index, data_->size())), std::move(value));
}
void Array::remove_at(size_t index) {
    // An index outside the list is ignored.
    if (index < data_->size()) data_->erase(data_->begin() + static_cast<long>(index));
}
bool Array::erase(const Variant& value) {
    const long index = find(value);
    if (index < 0) return false;
    remove_at(static_cast<size_t>(index));
    return true;
}
void Array::clear() { data_->clear(); }
void Array::resize(size_t size) { data_->resize(size); }
bool Array::has(const Variant& value) const { return find(value) >= 0; }
long Array::find(const Variant& value) const {
    const auto it = std::find(data_->begin(), data_->end(), value);
    return it == data_->end() ? -1 : static_cast<long>(it - data_->begin());
}
// front() and back() need a list that is not empty.
const Variant& Array::front() const { return data_->front(); }
const Variant& Array::back() const { return data_->back(); }

Array Array::duplicate(bool deep) const {
    // The new list is independent, but an array nested in it is still the same shared array; a
    // deep copy duplicates each value as well.
    if (!deep) return Array(*data_);
    std::vector<Variant> copy;
    copy.reserve(data_->size());
    for (const Variant& value : *data_) copy.push_back(value.duplicate(true));
    return Array(std::move(copy));
}

std::vector<Variant>::iterator Array::begin() { return data_->begin(); }
std::vector<Variant>::iterator Array::end() { return data_->end(); }
std::vector<Variant>::const_iterator Array::begin() const { return data_->begin(); }
std::vector<Variant>::const_iterator Array::end() const { return data_->end(); }

bool Array::operator==(const Array& other) const {
    // Two handles on the same list are equal without a look at the elements.
    return data_ == other.data_ || *data_ == *other.data_;
}

}  // namespace vn
