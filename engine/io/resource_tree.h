#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"

namespace vn {

// One entry of a folder listing.
struct DirEntry {
    std::string name;
    bool is_dir = false;
    bool operator==(const DirEntry&) const = default;
};

// The file system the game sees. res:// is the game's content folder (or a zip of it) with
// the resource packs mounted over it; user:// is the player's data folder. Paths are given
// as ResourcePath text ("res://Data/BG/room.yaml", "Data/BG/room.yaml", "user://save/1.sav");
// a path that leaves its root is refused with a printed line naming it, and then reads as
// missing. Only one tree can be open at a time; it is the engine's file server.
class ResourceTree {
public:
    explicit ResourceTree(const std::string& content_dir);
    ResourceTree(const ResourceTree&) = delete;
    ResourceTree& operator=(const ResourceTree&) = delete;
    ~ResourceTree();

    static ResourceTree* singleton();  // the open tree, or null
    bool is_open() const { return open_; }

    // Makes user:// the folder at os_path, creating it with its parents when missing.
    IoStatus set_user_dir(const std::string& os_path);
    const std::string& user_dir() const { return user_dir_; }
    // $XDG_DATA_HOME/<game id>/, else ~/.local/share/<game id>/. The id must be a plain
    // folder name.
    static IoResult<std::string> default_user_dir(std::string_view game_id);

    // Mounts the zip file at path over res://. A pack mounted later hides the files of the
    // same path in earlier packs and in the content folder; listings merge them all.
    IoStatus mount_pack(std::string_view path);

    bool exists(std::string_view path) const;
    bool is_dir(std::string_view path) const;
    // The entries of a folder sorted byte-wise by name, the same order on every machine,
    // without "." and "..". Every entry is a real file or folder, so scans that skip only the
    // navigation entries and scans that skip all folders number the files of a folder holding
    // only files alike. Empty when the folder cannot be opened.
    std::vector<DirEntry> list_dir(std::string_view path) const;
    IoResult<std::vector<uint8_t>> read_file(std::string_view path) const;

    // Makes a folder under user://, with every missing parent.
    IoStatus make_dir(std::string_view path);
    // The operating-system path of a user:// path, for writers that go around the tree.
    IoResult<std::string> os_path(std::string_view path) const;

private:
    bool open_ = false;
    std::string content_dir_;
    std::string user_dir_;
    std::vector<std::string> packs_;
};

}  // namespace vn
