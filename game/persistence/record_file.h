#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/ref_counted.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/io_result.h"
#include "engine/os/date_time.h"

namespace vn {

// A file of the player's that holds one record (a DictionaryData, pictures allowed inside),
// sealed with a password: the system file and the save slots. Every store replaces the whole
// file atomically. Failures carry a message that starts with the file's path.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(std::filesystem::path path, std::string password);
    // The file at a user:// path of the resource tree; fails, naming the path, for a path that
    // does not map to the player's disk.
    static IoResult<RecordFile> at(std::string_view resource_path, std::string password);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    // FileNotFound when there is no file; any other failure means the file is there but
    // cannot be read: a wrong password, damage, or a value that is not a record.
    IoResult<Ref<DictionaryData>> load() const;
    IoStatus store(const Ref<DictionaryData>& record) const;

    // Renames the file to "<name>.damaged-<yyyymmdd>-<hhmmss>" in its folder (adding "-2",
    // "-3" ... when that name is taken) and gives the new path.
    IoResult<std::filesystem::path> move_aside(const DateTime& now) const;

private:
    std::filesystem::path path_;
    std::string password_;
};

}  // namespace vn
