/*
 * Serves a read-only content tree and a writable user folder through PhysicsFS, each under its own
 * mount point. Path texts are parsed and normalised first and then mapped to PhysicsFS paths, so a
 * refused path does not reach the library. PhysicsFS keeps its state for the whole process, so
 * only one tree can be open at a time; one that failed to open stays closed, and its file
 * operations give failures or empty results. Packs are laid over the content folder, and the user
 * folder has to be set before make_dir and os_path can work.
 */
#include "engine/io/resource_tree.h"

#include <physfs.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/print.h"
#include "engine/io/resource_path.h"

namespace vn {

namespace {

// Where the two roots live inside PhysicsFS's single tree. Normalised paths never climb, so
// neither root can reach the other.
constexpr const char* kResMount = "/res";
constexpr const char* kUserMount = "/user";

ResourceTree* g_tree = nullptr;

std::string last_physfs_error() {
    const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    const char* text = PHYSFS_getErrorByCode(code);
    return text ? text : "unknown error";
}

// FileNotFound has to stay distinct, because the settings and the resource loader test for it to
// say "no such file". Codes without a case of their own count as a file that cannot be opened.
Error error_of(PHYSFS_ErrorCode code) {
    switch (code) {
        case PHYSFS_ERR_NOT_FOUND:
            return Error::FileNotFound;
        case PHYSFS_ERR_CORRUPT:
        case PHYSFS_ERR_UNSUPPORTED:
            return Error::FileCorrupt;
        case PHYSFS_ERR_PERMISSION:
        case PHYSFS_ERR_READ_ONLY:
        case PHYSFS_ERR_NO_SPACE:
            return Error::FileCantWrite;
        default:
            return Error::FileCantOpen;
    }
}

// Call this right after the PhysicsFS call that failed. Reading the last error code also resets
// it, so it is read once and used for both the category and the text.
IoStatus physfs_failure(const std::string& what) {
    const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    const char* text = PHYSFS_getErrorByCode(code);
    return IoStatus::failure(error_of(code), what + ": " + (text ? text : "unknown error"));
}

// The path parsed, or nothing after printing why it is refused (and keeping that in *refusal).
std::optional<ResourcePath> parse_or_refuse(std::string_view text, IoStatus* refusal = nullptr) {
    std::string error;
    std::optional<ResourcePath> path = ResourcePath::parse(text, &error);
    if (!path) {
        const std::string message = "Refused path " + error;
        print_line(message);
        if (refusal) *refusal = IoStatus::failure(Error::InvalidParameter, message);
    }
    return path;
}

std::string virtual_path(const ResourcePath& path) {
    std::string result = path.is_user() ? kUserMount : kResMount;
    if (!path.relative().empty()) result += "/" + path.relative();
    return result;
}

// A refused path and a missing file both give nothing, but only the refused path prints a line.
std::optional<PHYSFS_Stat> stat_of(std::string_view text) {
    const std::optional<ResourcePath> path = parse_or_refuse(text);
    if (!path) return std::nullopt;
    PHYSFS_Stat stat;
    if (!PHYSFS_stat(virtual_path(*path).c_str(), &stat)) return std::nullopt;
    return stat;
}

// PhysicsFS calls this once per name and hands back the vector given to PHYSFS_enumerate as the
// first argument. Returning OK asks for the next name.
PHYSFS_EnumerateCallbackResult collect_name(void* names, const char*, const char* name) {
    static_cast<std::vector<std::string>*>(names)->emplace_back(name);
    return PHYSFS_ENUM_OK;
}

bool is_plain_folder_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

ResourceTree::ResourceTree(const std::string& content_dir) : content_dir_(content_dir) {
    // The object is still constructed, but open_ stays false and the tree that is already open is
    // left alone.
    if (PHYSFS_isInit()) {
        print_line("Cannot open the resource tree at '%s': another one is open", content_dir);
        return;
    }
    if (!PHYSFS_init(nullptr)) {
        print_line("Cannot open the resource tree at '%s': %s", content_dir, last_physfs_error());
        return;
    }
    PHYSFS_permitSymbolicLinks(0);
    // The last argument appends the folder to the search order, which leaves room for packs in
    // front of it.
    if (!PHYSFS_mount(content_dir.c_str(), kResMount, 1)) {
        print_line("Cannot open the content folder '%s': %s", content_dir, last_physfs_error());
        // PhysicsFS has to be shut down again, or the next attempt to open a tree would find it
        // initialised and give up.
        PHYSFS_deinit();
        return;
    }
    open_ = true;
    g_tree = this;
}

ResourceTree::~ResourceTree() {
    // An instance that did not open must not shut down PhysicsFS under the one that did.
    if (!open_) return;
    PHYSFS_deinit();
    g_tree = nullptr;
}

ResourceTree* ResourceTree::singleton() {
    return g_tree;
}

IoStatus ResourceTree::set_user_dir(const std::string& os_path) {
    if (!open_) return IoStatus::failure(Error::Failed, "the resource tree is not open");
    std::error_code error;
    // Done before the old folder is let go, so a failure here leaves the current user folder in
    // use.
    std::filesystem::create_directories(os_path, error);
    if (error) {
        return IoStatus::failure(Error::FileCantWrite,
                                 "'" + os_path + "': cannot make the folder: " + error.message());
    }
    // From here on a failure leaves user_dir_ empty, and make_dir and os_path then refuse to work
    // until a folder is set.
    if (!user_dir_.empty()) PHYSFS_unmount(user_dir_.c_str());
    user_dir_.clear();
    if (!PHYSFS_mount(os_path.c_str(), kUserMount, 1)) {
        return physfs_failure("'" + os_path + "'");
    }
    // The mount only makes the folder readable; PHYSFS_mkdir works in the write directory.
    if (!PHYSFS_setWriteDir(os_path.c_str())) {
        // The status is built before the unmount, which could replace the last error.
        IoStatus status = physfs_failure("'" + os_path + "'");
        PHYSFS_unmount(os_path.c_str());
        return status;
    }
    user_dir_ = os_path;
    return {};
}

IoResult<std::string> ResourceTree::default_user_dir(std::string_view game_id) {
    // A slash in the id could lead out of the data folder, and an absolute id would replace it
    // altogether when the paths are joined with the / operator below.
    if (!is_plain_folder_name(game_id)) {
        return IoStatus::failure(Error::InvalidParameter, "game id '" + std::string(game_id) +
                                                              "' is not a plain folder name");
    }
    // Relative values of XDG_DATA_HOME are to be ignored.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // An empty value fails this test too and falls through to HOME. With /data and the id mygame
    // the result is /data/mygame; nothing is created on disk.
    if (data_home && data_home[0] == '/') {
        return (std::filesystem::path(data_home) / game_id).string();
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return (std::filesystem::path(home) / ".local/share" / game_id).string();
    }
    return IoStatus::failure(Error::DoesNotExist,
                             "neither XDG_DATA_HOME nor HOME names a folder for the player's data");
}

IoStatus ResourceTree::mount_pack(std::string_view text) {
    IoStatus refusal;
    const std::optional<ResourcePath> path = parse_or_refuse(text, &refusal);
    if (!path) return refusal;
    const std::string name = path->to_string();
    if (!open_) {
        return IoStatus::failure(Error::Failed, "'" + name + "': the resource tree is not open");
    }
    // Mounting a pack again succeeds without effect, so it does not move in front of packs mounted
    // after it.
    if (std::find(packs_.begin(), packs_.end(), name) != packs_.end()) return {};

    // The pack is opened through the tree itself, so it can lie in the content folder, in the user
    // folder or inside a pack mounted earlier.
    PHYSFS_File* file = PHYSFS_openRead(virtual_path(*path).c_str());
    if (!file) return physfs_failure("'" + name + "'");
    // Prepending puts the newest pack first in PhysicsFS's search order, where it wins.
    if (!PHYSFS_mountHandle(file, name.c_str(), kResMount, 0)) {
        // After a successful mount PhysicsFS owns the handle; after a failed one it must be closed
        // here, once the error has been read.
        IoStatus status = physfs_failure("'" + name + "'");
        PHYSFS_close(file);
        return status;
    }
    packs_.push_back(name);
    return {};
}

bool ResourceTree::exists(std::string_view path) const {
    // open_ is tested first, since PhysicsFS must not be asked while this tree is closed.
    return open_ && stat_of(path).has_value();
}

bool ResourceTree::is_dir(std::string_view path) const {
    if (!open_) return false;
    const std::optional<PHYSFS_Stat> stat = stat_of(path);
    return stat && stat->filetype == PHYSFS_FILETYPE_DIRECTORY;
}

std::vector<DirEntry> ResourceTree::list_dir(std::string_view text) const {
    if (!open_) return {};
    const std::optional<ResourcePath> path = parse_or_refuse(text);
    if (!path) return {};
    const std::string folder = virtual_path(*path);
    PHYSFS_Stat stat;
    if (!PHYSFS_stat(folder.c_str(), &stat) || stat.filetype != PHYSFS_FILETYPE_DIRECTORY) {
        return {};
    }

    std::vector<std::string> names;
    if (!PHYSFS_enumerate(folder.c_str(), collect_name, &names)) return {};
    // std::string compares as unsigned bytes; packs can repeat a name that a folder has too.
    std::sort(names.begin(), names.end());
    // unique only removes neighbours, so it depends on the sort: a, b from the folder and b from a
    // pack give a, b.
    names.erase(std::unique(names.begin(), names.end()), names.end());

    std::vector<DirEntry> entries;
    entries.reserve(names.size());
    for (std::string& name : names) {
        if (name == "." || name == "..") continue;
        const std::string full = folder + "/" + name;
        // A name whose stat fails is still listed, as a file.
        const bool is_folder =
            PHYSFS_stat(full.c_str(), &stat) && stat.filetype == PHYSFS_FILETYPE_DIRECTORY;
        // The name can be moved out now because the full path was built from it before.
        entries.push_back({std::move(name), is_folder});
    }
    return entries;
}

IoResult<std::vector<uint8_t>> ResourceTree::read_file(std::string_view text) const {
    IoStatus refusal;
    const std::optional<ResourcePath> path = parse_or_refuse(text, &refusal);
    if (!path) return refusal;
    const std::string name = "'" + path->to_string() + "'";
    if (!open_) return IoStatus::failure(Error::Failed, name + ": the resource tree is not open");

    PHYSFS_File* file = PHYSFS_openRead(virtual_path(*path).c_str());
    // With several mounts holding the path, the file opened is the one from the first in search
    // order, so the newest pack wins.
    if (!file) return physfs_failure(name);
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    // PhysicsFS gives -1 when it cannot tell the length; without this test the cast below would
    // turn that into a huge size.
    if (length < 0) {
        PHYSFS_close(file);
        return IoStatus::failure(Error::FileCantOpen, name + ": the length is unknown");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    const PHYSFS_sint64 read = PHYSFS_readBytes(file, bytes.data(), bytes.size());
    PHYSFS_close(file);
    // A short read and an error value of -1 both differ from the length. An empty file reads 0 of
    // 0 bytes and succeeds with an empty vector.
    if (read != length) return IoStatus::failure(Error::FileCorrupt, name + ": read failed");
    return bytes;
}

IoStatus ResourceTree::make_dir(std::string_view text) {
    IoStatus refusal;
    const std::optional<ResourcePath> path = parse_or_refuse(text, &refusal);
    if (!path) return refusal;
    const std::string name = "'" + path->to_string() + "'";
    if (!path->is_user()) {
        return IoStatus::failure(Error::InvalidParameter, name + ": res:// is read-only");
    }
    if (user_dir_.empty()) {
        return IoStatus::failure(Error::Failed, name + ": no user folder is set");
    }
    // The user root was made by set_user_dir, so there is nothing to do.
    if (path->relative().empty()) return {};
    if (!PHYSFS_mkdir(path->relative().c_str())) return physfs_failure(name);
    return {};
}

IoResult<std::string> ResourceTree::os_path(std::string_view text) const {
    IoStatus refusal;
    const std::optional<ResourcePath> path = parse_or_refuse(text, &refusal);
    if (!path) return refusal;
    const std::string name = "'" + path->to_string() + "'";
    // Content may sit inside a pack, where it has no disk path of its own.
    if (!path->is_user()) {
        return IoStatus::failure(Error::InvalidParameter,
                                 name + ": only user:// paths map to the disk");
    }
    if (user_dir_.empty()) {
        return IoStatus::failure(Error::Failed, name + ": no user folder is set");
    }
    // This only joins text and does not look at the disk, so the result may name a file that does
    // not exist yet.
    return (std::filesystem::path(user_dir_) / path->relative()).lexically_normal().string();
}

}  // namespace vn
