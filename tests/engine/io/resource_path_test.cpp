#include "engine/io/resource_path.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

struct PathCase {
    std::string_view text;
    std::string_view normalised;  // empty: refused
    std::string_view reason = "";
};

TEST(ResourcePath, NormalisesAndConfinesPaths) {
    const PathCase cases[] = {
        {"res://Data/BG/room.yaml", "res://Data/BG/room.yaml"},
        {"Data/BG/room.yaml", "res://Data/BG/room.yaml"},
        {"/Data/BG/", "res://Data/BG"},
        {"res://Data//BG/./x/../room.yaml", "res://Data/BG/room.yaml"},
        {"res://", "res://"},
        {"", "res://"},
        {"user://save/1.sav", "user://save/1.sav"},
        {"user://save/../save/./1.sav", "user://save/1.sav"},
        {"res://Data/..", "res://"},
        {"res://../etc/passwd", "", "leaves res://"},
        {"Data/../../x", "", "leaves res://"},
        {"user://a/../../b", "", "leaves user://"},
        {"user://..", "", "leaves user://"},
        {"file:///etc/passwd", "", "scheme"},
        {"http://example/x", "", "scheme"},
        {std::string_view("res://a\0/../../b", 16), "", "NUL"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        std::string error;
        const std::optional<ResourcePath> path = ResourcePath::parse(c.text, &error);
        if (c.normalised.empty()) {
            EXPECT_FALSE(path.has_value());
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        } else {
            ASSERT_TRUE(path.has_value()) << error;
            EXPECT_EQ(path->to_string(), c.normalised);
        }
    }
}

TEST(ResourcePath, ExtensionIsTheLowerCasedSuffixOfTheFileName) {
    // Dots in folder names and a leading dot do not start an extension.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Data/BG/room.yaml", "yaml"}, {"Images/A.PNG", "png"},  {"a.b/c", ""},
        {"Data/.hidden", ""},          {"archive.tar.gz", "gz"}, {"res://", ""},
    };
    for (const auto& [text, extension] : cases) {
        SCOPED_TRACE(std::string(text));
        // Dereferenced unchecked, so this table may hold only paths that parse.
        EXPECT_EQ(ResourcePath::parse(text)->extension(), extension);
    }
}

}  // namespace
}  // namespace vn
