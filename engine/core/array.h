#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vn {

class Variant;

// A list of values shared by handle: copying an Array copies the handle, so every copy sees
// the same elements. duplicate() makes an independent list.
class Array {
public:
    Array();
    Array(std::initializer_list<Variant> values);
    explicit Array(std::vector<Variant> values);

    size_t size() const;
    bool empty() const;
    Variant& operator[](size_t index);
    const Variant& operator[](size_t index) const;
    // Bounds-checked read: nil for an index outside the list (negative counts from the end).
    Variant get(long index) const;

    void push_back(Variant value);
    void insert(size_t index, Variant value);
    void remove_at(size_t index);
    bool erase(const Variant& value);  // the first equal element
    void clear();
    void resize(size_t size);
    bool has(const Variant& value) const;
    long find(const Variant& value) const;  // -1 when absent
    const Variant& front() const;
    const Variant& back() const;

    Array duplicate(bool deep = false) const;
    bool same_as(const Array& other) const { return data_ == other.data_; }

    std::vector<Variant>::iterator begin();
    std::vector<Variant>::iterator end();
    std::vector<Variant>::const_iterator begin() const;
    std::vector<Variant>::const_iterator end() const;
    const std::vector<Variant>& values() const { return *data_; }

    bool operator==(const Array& other) const;

private:
    std::shared_ptr<std::vector<Variant>> data_;
};

}  // namespace vn
