#include "engine/io/translation.h"

namespace vn {

// The key of an id with a context joins them with EOT, as gettext's catalogues do; an id
// without one is its own key, so the common lookup needs no new string.
std::string Translation::key_of(std::string_view context, std::string_view id) {
    std::string key;
    key.reserve(context.size() + 1 + id.size());
    key.append(context).push_back('\x04');
    key.append(id);
    return key;
}

void Translation::set_message(std::string_view context, std::string_view id, std::string text) {
    std::string key = context.empty() ? std::string(id) : key_of(context, id);
    messages_.insert_or_assign(std::move(key), std::move(text));
}

const std::string* Translation::find(std::string_view id, std::string_view context) const {
    const auto it = context.empty() ? messages_.find(id) : messages_.find(key_of(context, id));
    return it == messages_.end() ? nullptr : &it->second;
}

}  // namespace vn
