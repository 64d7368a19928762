#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vn {

// A path in the resource tree: a root (res:// for the game's content, user:// for the
// player's data) and a normalised path below it, with "." and empty parts dropped and ".."
// applied. A path without a scheme is relative to res://. A path that climbs above its root,
// names another scheme or holds a NUL byte is refused.
class ResourcePath {
public:
    enum class Root : uint8_t { Res, User };

    // The path, or nothing with the reason in *error.
    static std::optional<ResourcePath> parse(std::string_view text, std::string* error = nullptr);

    Root root() const { return root_; }
    bool is_user() const { return root_ == Root::User; }
    // Below the root, "Data/BG/room.yaml"; empty for the root itself.
    const std::string& relative() const { return relative_; }
    // "res://Data/BG/room.yaml".
    std::string to_string() const;
    // The file name's extension in lower case, without the dot; empty when there is none.
    std::string extension() const;

    bool operator==(const ResourcePath&) const = default;

private:
    ResourcePath(Root root, std::string relative) : root_(root), relative_(std::move(relative)) {}

    Root root_ = Root::Res;
    std::string relative_;
};

}  // namespace vn
