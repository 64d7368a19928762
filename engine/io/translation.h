#pragma once

#include <string>
#include <string_view>

#include "engine/core/class_info.h"

namespace vn {

// The translated texts of one locale, by message id and optional context.
class Translation {
public:
    explicit Translation(std::string locale) : locale_(std::move(locale)) {}

    const std::string& locale() const { return locale_; }
    size_t size() const { return messages_.size(); }

    // Replaces the text of an id that was set before. An empty context is no context.
    void set_message(std::string_view context, std::string_view id, std::string text);
    // Null when the id has no text in that context.
    const std::string* find(std::string_view id, std::string_view context = {}) const;

private:
    static std::string key_of(std::string_view context, std::string_view id);

    std::string locale_;
    StringMap<std::string> messages_;  // by id, or by context EOT id
};

}  // namespace vn
