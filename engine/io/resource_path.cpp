/*
 * Brings path texts to one canonical form, so that two spellings of a path compare equal and none
 * climbs above its root. parse splits off the scheme, resolves the parts on a stack and joins what
 * is left. Feeding the result of to_string back into parse gives the same path.
 */
#include "engine/io/resource_path.h"

#include <vector>

namespace vn {

namespace {

constexpr std::string_view kResScheme = "res://";
constexpr std::string_view kUserScheme = "user://";

void set_error(std::string* error, std::string_view text, const char* reason) {
    if (error) *error = "'" + std::string(text) + "' " + reason;
}

}  // namespace

std::optional<ResourcePath> ResourcePath::parse(std::string_view text, std::string* error) {
    // The resource tree passes paths on as C strings, where a NUL would cut them short.
    if (text.find('\0') != std::string_view::npos) {
        set_error(error, text, "holds a NUL byte");
        return std::nullopt;
    }
    Root root = Root::Res;
    std::string_view rest = text;
    if (rest.starts_with(kResScheme)) {
        rest.remove_prefix(kResScheme.size());
    } else if (rest.starts_with(kUserScheme)) {
        root = Root::User;
        rest.remove_prefix(kUserScheme.size());
    } else if (rest.find("://") != std::string_view::npos) {
        set_error(error, text, "names a scheme other than res:// and user://");
        return std::nullopt;
    }

    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Dropping empty parts also removes a leading slash: /Data/a is the same as Data/a.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) {
                set_error(error, text, root == Root::Res ? "leaves res://" : "leaves user://");
                return std::nullopt;
            }
            // For Data/BG/../room.yaml this takes BG off again and leaves Data/room.yaml.
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }

    std::string relative;
    for (const std::string_view part : parts) {
        if (!relative.empty()) relative += '/';
        relative += part;
    }
    return ResourcePath(root, std::move(relative));
}

std::string ResourcePath::to_string() const {
    return std::string(root_ == Root::Res ? kResScheme : kUserScheme) + relative_;
}

std::string ResourcePath::extension() const {
    const size_t slash = relative_.rfind('/');
    const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = relative_.rfind('.');
    // Dots in folder names and at the start of the file name do not count: in Data.v2/room the dot
    // is at 4 and the name starts at 8, and in .hidden both are at 0.
    if (dot == std::string::npos || dot <= name_start) return {};
    std::string extension = relative_.substr(dot + 1);
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

}  // namespace vn
