#include "engine/core/object.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"
#include "engine/core/print.h"

namespace vn {

// ---------------------------------------------------------------------------------------
// Registry of live objects

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<ObjectId, Object*> objects;
    std::atomic<ObjectId> next_id{1};
};

Registry& registry() {
    static Registry* instance = new Registry();  // outlives every static object
    return *instance;
}

}  // namespace

Object* ObjectDB::get(ObjectId id) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.objects.find(id);
    return it == r.objects.end() ? nullptr : it->second;
}

size_t ObjectDB::live_count() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.objects.size();
}

// ---------------------------------------------------------------------------------------
// References held by Variants

ObjectRef::ObjectRef(Object* object)
    : object_(object), id_(object->get_instance_id()), counted_(object->is_ref_counted()) {
    if (counted_) static_cast<RefCounted*>(object_)->reference();
}

ObjectRef::ObjectRef(const ObjectRef& other)
    : object_(other.object_), id_(other.id_), counted_(other.counted_) {
    if (counted_) static_cast<RefCounted*>(object_)->reference();
}

ObjectRef::ObjectRef(ObjectRef&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)),
      id_(std::exchange(other.id_, 0)),
      counted_(std::exchange(other.counted_, false)) {}

ObjectRef& ObjectRef::operator=(ObjectRef other) noexcept {
    std::swap(object_, other.object_);
    std::swap(id_, other.id_);
    std::swap(counted_, other.counted_);
    return *this;
}

ObjectRef::~ObjectRef() {
    if (counted_ && static_cast<RefCounted*>(object_)->unreference()) delete object_;
}

Object* ObjectRef::get() const {
    if (counted_) return object_;
    return ObjectDB::get(id_);
}

// ---------------------------------------------------------------------------------------
// Signals

namespace {

struct Slot {
    Connection connection;
    bool alive = true;
};

}  // namespace

struct Object::Signals {
    StringMap<std::vector<std::shared_ptr<Slot>>> slots;

    std::vector<std::shared_ptr<Slot>>* find(std::string_view signal) {
        const auto it = slots.find(signal);
        return it == slots.end() ? nullptr : &it->second;
    }

    static void prune(std::vector<std::shared_ptr<Slot>>& list) {
        std::erase_if(list, [](const std::shared_ptr<Slot>& slot) {
            return !slot->alive || !slot->connection.callable.is_valid();
        });
    }
};

// ---------------------------------------------------------------------------------------
// Object

const ClassInfo& Object::class_static() {
    static const ClassInfo& info = [] () -> const ClassInfo& {
        auto* created = new ClassInfo("Object", nullptr, nullptr);
        ClassBuilder<Object> builder(*created);
        Object::bind_members(builder);
        ClassDB::add(created);
        return *created;
    }();
    return info;
}

void Object::bind_members(ClassBuilder<Object>& c) {
    c.method("get_instance_id", &Object::get_instance_id);
    c.method("get_class", &Object::get_class);
    c.method("is_class", &Object::is_class);
}

Object::Object() : id_(registry().next_id.fetch_add(1)) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.objects.emplace(id_, this);
}

Object::~Object() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.objects.erase(id_);
}

const std::string& Object::get_class() const { return class_info().name(); }

bool Object::is_class(std::string_view name) const { return class_info().is_a(name); }

bool Object::has_method(std::string_view method) const {
    return class_info().find_method(method) != nullptr;
}

Variant Object::call(std::string_view method, std::span<const Variant> args) {
    const MethodBind* bind = class_info().find_method(method);
    if (!bind) {
        print_line("%s has no method '%s'", get_class(), std::string(method));
        return {};
    }
    if (args.size() > bind->arg_count) {
        print_line("%s.%s takes %s arguments, given %s", get_class(), std::string(method),
                   static_cast<int64_t>(bind->arg_count), static_cast<int64_t>(args.size()));
        return {};
    }
    if (args.size() == bind->arg_count) return bind->invoke(*this, args);

    // Fill the missing trailing arguments from the defaults.
    const size_t missing = bind->arg_count - args.size();
    if (missing > bind->defaults.size()) {
        print_line("%s.%s takes %s arguments, given %s", get_class(), std::string(method),
                   static_cast<int64_t>(bind->arg_count), static_cast<int64_t>(args.size()));
        return {};
    }
    std::vector<Variant> full(args.begin(), args.end());
    const size_t first_default = bind->defaults.size() - missing;
    for (size_t i = first_default; i < bind->defaults.size(); ++i) full.push_back(bind->defaults[i]);
    return bind->invoke(*this, full);
}

void Object::call_deferred(std::string_view method, std::vector<Variant> args) {
    MessageQueue::main().push(Callable(this, std::string(method)), std::move(args));
}

bool Object::has_property(std::string_view name) const {
    return class_info().find_property(name) != nullptr;
}

Variant Object::get(std::string_view name) const {
    const PropertyBind* property = class_info().find_property(name);
    return property ? property->get(*this) : Variant();
}

bool Object::set(std::string_view name, const Variant& value) {
    const PropertyBind* property = class_info().find_property(name);
    if (!property || !property->set) return false;
    property->set(*this, value);
    return true;
}

bool Object::has_signal(std::string_view signal) const {
    return class_info().find_signal(signal) != nullptr;
}

Error Object::connect(std::string_view signal, Callable callable, Array binds, uint32_t flags) {
    if (!has_signal(signal)) {
        print_line("Cannot connect: %s has no signal '%s'", get_class(), std::string(signal));
        return Error::DoesNotExist;
    }
    if (is_connected(signal, callable)) {
        print_line("Signal '%s' of %s is already connected to %s", std::string(signal), get_class(),
                   callable.method());
        return Error::AlreadyExists;
    }
    if (!signals_) signals_ = std::make_unique<Signals>();
    auto& list = signals_->slots[std::string(signal)];
    Signals::prune(list);
    list.push_back(std::make_shared<Slot>(
        Slot{Connection{std::string(signal), std::move(callable), std::move(binds), flags}}));
    return Error::Ok;
}

void Object::disconnect(std::string_view signal, const Callable& callable) {
    if (!signals_) return;
    auto* list = signals_->find(signal);
    if (!list) return;
    for (auto& slot : *list) {
        if (slot->alive && slot->connection.callable == callable) slot->alive = false;
    }
    Signals::prune(*list);
}

bool Object::is_connected(std::string_view signal, const Callable& callable) const {
    if (!signals_) return false;
    const auto* list = signals_->find(signal);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const std::shared_ptr<Slot>& slot) {
        return slot->alive && slot->connection.callable == callable &&
               slot->connection.callable.is_valid();
    });
}

std::vector<Connection> Object::get_signal_connection_list(std::string_view signal) const {
    std::vector<Connection> connections;
    if (!signals_) return connections;
    if (const auto* list = signals_->find(signal)) {
        for (const auto& slot : *list) {
            if (slot->alive && slot->connection.callable.is_valid()) {
                connections.push_back(slot->connection);
            }
        }
    }
    return connections;
}

void Object::emit_signal(std::string_view signal, std::span<const Variant> args) {
    if (!signals_) return;
    auto* list = signals_->find(signal);
    if (!list || list->empty()) return;

    // Only the connections present now are called; a handler may free this object.
    const std::vector<std::shared_ptr<Slot>> snapshot = *list;
    const ObjectId self = id_;
    bool any_dropped = false;
    std::vector<Variant> with_binds;
    for (const auto& slot : snapshot) {
        if (!slot->alive) continue;
        const Connection& connection = slot->connection;
        if (!connection.callable.is_valid()) {
            slot->alive = false;
            any_dropped = true;
            continue;
        }
        if (connection.flags & CONNECT_ONESHOT) {
            slot->alive = false;
            any_dropped = true;
        }
        std::span<const Variant> call_args = args;
        if (!connection.binds.empty()) {
            with_binds.assign(args.begin(), args.end());
            with_binds.insert(with_binds.end(), connection.binds.begin(), connection.binds.end());
            call_args = with_binds;
        }
        if (connection.flags & CONNECT_DEFERRED) {
            MessageQueue::main().push(connection.callable,
                                      std::vector<Variant>(call_args.begin(), call_args.end()));
        } else {
            connection.callable.call(call_args);
        }
    }
    if (any_dropped && ObjectDB::is_alive(self)) {
        if (auto* current = signals_->find(signal)) Signals::prune(*current);
    }
}

VN_CLASS_TABLE(RefCounted) { c.method("reference_count", &RefCounted::reference_count); }

}  // namespace vn
