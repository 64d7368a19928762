/*
 * Turns a resource path into a file on disk, then reads and writes one record there through
 * EncryptedFile, with the password given at construction. Failures travel back as a status, so it
 * is the caller who decides whether a file that cannot be read is moved aside.
 */
#include "game/persistence/record_file.h"

#include <system_error>

#include "engine/core/format.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/resource_tree.h"

namespace vn {

namespace {

// A second-by-second name, so that one damaged file never hides another.
std::filesystem::path aside_path(const std::filesystem::path& path, const DateTime& now,
                                 int attempt) {
    // The zero-padded fields give every stamp the same width, so copies from different seconds
    // sort by time.
    std::string name = format("%s.damaged-%04d%02d%02d-%02d%02d%02d", path.filename().string(),
                              now.year, now.month, now.day, now.hour, now.minute, now.second);
    if (attempt > 1) name += format("-%d", attempt);
    return path.parent_path() / name;
}

}  // namespace

RecordFile::RecordFile(std::filesystem::path path, std::string password)
    : path_(std::move(path)), password_(std::move(password)) {}

IoResult<RecordFile> RecordFile::at(std::string_view resource_path, std::string password) {
    const ResourceTree* tree = ResourceTree::singleton();
    if (!tree) {
        return IoStatus::failure(Error::Failed,
                                 "'" + std::string(resource_path) + "': no resource tree is open");
    }
    IoResult<std::string> os_path = tree->os_path(resource_path);
    if (!os_path.ok()) return os_path.status();
    return RecordFile(os_path.value(), std::move(password));
}

bool RecordFile::exists() const {
    std::error_code error;
    // The overload with an error code reports a failed check through it instead of throwing.
    return std::filesystem::exists(path_, error);
}

IoResult<Ref<DictionaryData>> RecordFile::load() const {
    // The record is itself an object, so load() and store() both have to allow objects in the
    // value.
    const IoResult<Variant> value =
        EncryptedFile(path_, password_).load_value(ValueCodec::Objects::Allowed);
    if (!value.ok()) return value.status();
    Ref<DictionaryData> record = Ref<DictionaryData>::from_variant(value.value());
    // A file can open with the right password and still hold something else; the conversion then
    // gives null, which becomes a ParseError naming the type found.
    if (!record) {
        return IoStatus::failure(Error::ParseError,
                                 format("'%s': holds a value of type %s, not a record",
                                        path_.string(), value.value().type_name()));
    }
    return record;
}

IoStatus RecordFile::store(const Ref<DictionaryData>& record) const {
    return EncryptedFile(path_, password_).store_value(record, ValueCodec::Objects::Allowed);
}

IoResult<std::filesystem::path> RecordFile::move_aside(const DateTime& now) const {
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::filesystem::path target = aside_path(path_, now, attempt);
        std::error_code error;
        // A rename may replace a file that already has the target name, so a taken name is skipped
        // and the next number tried, up to 99 names in all.
        if (std::filesystem::exists(target, error)) continue;
        std::filesystem::rename(path_, target, error);
        // A failed rename ends the search at once; only a taken name leads to another attempt.
        if (error) {
            return IoStatus::failure(Error::FileCantWrite,
                                     format("'%s': cannot be moved to '%s': %s", path_.string(),
                                            target.string(), error.message()));
        }
        return target;
    }
    return IoStatus::failure(
        Error::AlreadyExists,
        format("'%s': every name for a damaged copy is taken", path_.string()));
}

}  // namespace vn
