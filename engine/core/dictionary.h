#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace vn {

class Variant;
class Array;

// A map shared by handle that keeps insertion order and takes any value as key (the integer
// 1 and the text "1" are different keys). Re-assigning a key keeps its first position;
// erasing keeps the order of the others.
class Dictionary {
public:
    using Entry = std::pair<Variant, Variant>;

    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);

    size_t size() const;
    bool empty() const;
    bool has(const Variant& key) const;
    // The value under key, or fallback when there is none.
    Variant get(const Variant& key, const Variant& fallback) const;
    Variant get(const Variant& key) const;
    // Null when the key is absent; valid until the dictionary changes.
    const Variant* find(const Variant& key) const;
    Variant* find(const Variant& key);
    // The value under key, inserted as nil at the end when absent.
    Variant& operator[](const Variant& key);
    void set(const Variant& key, Variant value);
    bool erase(const Variant& key);
    void clear();

    Array keys() const;
    Array values() const;
    const std::vector<Entry>& entries() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    Dictionary duplicate(bool deep = false) const;
    bool same_as(const Dictionary& other) const { return data_ == other.data_; }
    bool operator==(const Dictionary& other) const;  // same keys with equal values

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

}  // namespace vn
