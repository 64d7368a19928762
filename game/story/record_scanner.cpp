/*
 * Loads the entries of a directory in listing order, so that the order of the listing decides the
 * number of each record.
 */
#include "game/story/record_scanner.h"

#include <string>

#include "engine/core/variant.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/resource_loader.h"
#include "engine/io/resource_tree.h"

namespace vn {

namespace {

// Adds a slash only where one is needed: "a" and "a/" both give "a/b" for b, and an empty
// directory gives the bare name.
std::string join(std::string_view directory, const std::string& name) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + name;
}

}  // namespace

Array RecordScanner::scan_filtered(std::string_view directory) {
    Array records;
    ResourceLoader* loader = ResourceLoader::singleton();
    if (!loader) return records;
    for (const DirEntry& entry : loader->tree().list_dir(directory)) {
        if (entry.is_dir) continue;
        const std::string path = join(directory, entry.name);
        if (!loader->exists(path)) continue;
        // A skipped entry leaves no gap: when the second of three files is not a DictionaryData,
        // the third becomes number 1.
        if (Ref<DictionaryData> record = loader->load_as<DictionaryData>(path)) {
            records.push_back(record);
        }
    }
    return records;
}

Array RecordScanner::scan_unfiltered(std::string_view directory) {
    Array records;
    ResourceLoader* loader = ResourceLoader::singleton();
    if (!loader) return records;
    for (const DirEntry& entry : loader->tree().list_dir(directory)) {
        // Pushed without a check, because dropping a null would shift the number of every later
        // entry; DialogLogRebuilder finds characters by such positions.
        records.push_back(loader->load(join(directory, entry.name)));
    }
    return records;
}

}  // namespace vn
