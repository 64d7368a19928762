#pragma once

#include <span>

#include "engine/io/resource_format_loader.h"

namespace vn {

class YamlSourceMap;

// Reads records (*.yaml) and scenes (*.scene): a YAML map whose first key, type, names the
// resource class and so how the rest is read.
//
//   type: DictionaryData       type: PackedScene
//   data: {...}                root: {...}
//                              connections: [...]
//
// Any syntax or type error makes the whole file null, with one line naming the file, line
// and column; nothing half-read is ever given out.
class YamlFormatLoader : public ResourceFormatLoader {
public:
    bool handles_extension(const std::string& extension) const override;
    Ref<Resource> load(const std::string& path, std::vector<uint8_t> bytes,
                       ResourceLoader& loader) override;

    // What load() reads, without printing: null on an error, which *error then holds as
    // "<path>:<line>:<column>: <what>". With sources, the place of every value of a record's
    // data is noted there, by its path inside data (so {} is data itself).
    static Ref<Resource> read(const std::string& path, std::span<const uint8_t> bytes,
                              ResourceLoader& loader, std::string* error,
                              YamlSourceMap* sources = nullptr);
};

}  // namespace vn
