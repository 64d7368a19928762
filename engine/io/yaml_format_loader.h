#pragma once

#include "engine/io/resource_format_loader.h"

namespace vn {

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
};

}  // namespace vn
