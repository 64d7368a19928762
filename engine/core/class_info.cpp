#include "engine/core/class_info.h"

#include <mutex>

#include "engine/core/object.h"

namespace vn {

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent, Object* (*factory)())
    : name_(std::move(name)), parent_(parent), factory_(factory) {}

bool ClassInfo::is_a(std::string_view class_name) const {
    for (const ClassInfo* info = this; info; info = info->parent_) {
        if (info->name_ == class_name) return true;
    }
    return false;
}

Object* ClassInfo::instantiate() const { return factory_ ? factory_() : nullptr; }

const MethodBind* ClassInfo::find_method(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->parent_) {
        const auto it = info->methods_.find(name);
        if (it != info->methods_.end()) return &it->second;
    }
    return nullptr;
}

const PropertyBind* ClassInfo::find_property(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->parent_) {
        const auto it = info->properties_.find(name);
        if (it != info->properties_.end()) return &it->second;
    }
    return nullptr;
}

const SignalInfo* ClassInfo::find_signal(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->parent_) {
        const auto it = info->signals_.find(name);
        if (it != info->signals_.end()) return &it->second;
    }
    return nullptr;
}

std::vector<std::string> ClassInfo::method_names() const {
    std::vector<std::string> names;
    for (const ClassInfo* info = this; info; info = info->parent_) {
        names.insert(names.end(), info->method_order_.begin(), info->method_order_.end());
    }
    return names;
}

std::vector<std::string> ClassInfo::property_names() const {
    std::vector<std::string> names;
    for (const ClassInfo* info = this; info; info = info->parent_) {
        names.insert(names.end(), info->property_order_.begin(), info->property_order_.end());
    }
    return names;
}

std::vector<std::string> ClassInfo::signal_names() const {
    std::vector<std::string> names;
    for (const ClassInfo* info = this; info; info = info->parent_) {
        names.insert(names.end(), info->signal_order_.begin(), info->signal_order_.end());
    }
    return names;
}

void ClassInfo::add_method(MethodBind method) {
    method_order_.push_back(method.name);
    methods_.insert_or_assign(method.name, std::move(method));
}

void ClassInfo::add_property(PropertyBind property) {
    property_order_.push_back(property.name);
    properties_.insert_or_assign(property.name, std::move(property));
}

void ClassInfo::add_signal(SignalInfo signal) {
    signal_order_.push_back(signal.name);
    signals_.insert_or_assign(signal.name, std::move(signal));
}

namespace {

struct ClassTable {
    std::mutex mutex;
    StringMap<const ClassInfo*> classes;
};

ClassTable& table() {
    static ClassTable* instance = new ClassTable();
    return *instance;
}

}  // namespace

void ClassDB::add(const ClassInfo* info) {
    ClassTable& t = table();
    std::lock_guard lock(t.mutex);
    t.classes.insert_or_assign(info->name(), info);
}

const ClassInfo* ClassDB::find(std::string_view name) {
    ClassTable& t = table();
    std::lock_guard lock(t.mutex);
    const auto it = t.classes.find(name);
    return it == t.classes.end() ? nullptr : it->second;
}

std::vector<std::string> ClassDB::class_names() {
    ClassTable& t = table();
    std::lock_guard lock(t.mutex);
    std::vector<std::string> names;
    for (const auto& [name, info] : t.classes) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vn
