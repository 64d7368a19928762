#include "engine/core/dictionary.h"

#include <unordered_map>

#include "engine/core/variant.h"

namespace vn {

// Small dictionaries (most records) are searched in order; larger ones keep a hash index
// from key to position.
struct Dictionary::Data {
    static constexpr size_t kIndexThreshold = 8;

    std::vector<Entry> entries;
    std::unordered_map<Variant, size_t, VariantHash> index;

    long position(const Variant& key) const {
        if (entries.size() > kIndexThreshold) {
            const auto it = index.find(key);
            return it == index.end() ? -1 : static_cast<long>(it->second);
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].first == key) return static_cast<long>(i);
        }
        return -1;
    }

    Variant& append(const Variant& key, Variant value) {
        entries.emplace_back(key, std::move(value));
        if (entries.size() > kIndexThreshold) {
            if (index.empty()) {
                rebuild_index(0);
            } else {
                index.emplace(key, entries.size() - 1);
            }
        }
        return entries.back().second;
    }

    void rebuild_index(size_t from) {
        if (entries.size() <= kIndexThreshold) {
            index.clear();
            return;
        }
        for (size_t i = from; i < entries.size(); ++i) index[entries[i].first] = i;
    }
};

Dictionary::Dictionary() : data_(std::make_shared<Data>()) {}
Dictionary::Dictionary(std::initializer_list<Entry> entries) : Dictionary() {
    for (const Entry& entry : entries) set(entry.first, entry.second);
}

size_t Dictionary::size() const { return data_->entries.size(); }
bool Dictionary::empty() const { return data_->entries.empty(); }
bool Dictionary::has(const Variant& key) const { return data_->position(key) >= 0; }

Variant Dictionary::get(const Variant& key, const Variant& fallback) const {
    const Variant* value = find(key);
    return value ? *value : fallback;
}
Variant Dictionary::get(const Variant& key) const { return get(key, Variant()); }

const Variant* Dictionary::find(const Variant& key) const {
    const long i = data_->position(key);
    return i < 0 ? nullptr : &data_->entries[static_cast<size_t>(i)].second;
}
Variant* Dictionary::find(const Variant& key) {
    const long i = data_->position(key);
    return i < 0 ? nullptr : &data_->entries[static_cast<size_t>(i)].second;
}

Variant& Dictionary::operator[](const Variant& key) {
    if (Variant* value = find(key)) return *value;
    return data_->append(key, Variant());
}

void Dictionary::set(const Variant& key, Variant value) {
    if (Variant* existing = find(key)) {
        *existing = std::move(value);
    } else {
        data_->append(key, std::move(value));
    }
}

bool Dictionary::erase(const Variant& key) {
    const long i = data_->position(key);
    if (i < 0) return false;
    data_->index.erase(key);
    data_->entries.erase(data_->entries.begin() + i);
    data_->rebuild_index(static_cast<size_t>(i));
    return true;
}

void Dictionary::clear() {
    data_->entries.clear();
    data_->index.clear();
}

Array Dictionary::keys() const {
    std::vector<Variant> keys;
    keys.reserve(size());
    for (const Entry& entry : data_->entries) keys.push_back(entry.first);
    return Array(std::move(keys));
}

Array Dictionary::values() const {
    std::vector<Variant> values;
    values.reserve(size());
    for (const Entry& entry : data_->entries) values.push_back(entry.second);
    return Array(std::move(values));
}

const std::vector<Dictionary::Entry>& Dictionary::entries() const { return data_->entries; }
std::vector<Dictionary::Entry>::const_iterator Dictionary::begin() const {
    return data_->entries.begin();
}
std::vector<Dictionary::Entry>::const_iterator Dictionary::end() const {
    return data_->entries.end();
}

Dictionary Dictionary::duplicate(bool deep) const {
    Dictionary copy;
    *copy.data_ = *data_;
    if (deep) {
        for (Entry& entry : copy.data_->entries) entry.second = entry.second.duplicate(true);
    }
    return copy;
}

bool Dictionary::operator==(const Dictionary& other) const {
    if (data_ == other.data_) return true;
    if (size() != other.size()) return false;
    for (const Entry& entry : data_->entries) {
        const Variant* value = other.find(entry.first);
        if (!value || !(*value == entry.second)) return false;
    }
    return true;
}

}  // namespace vn
