#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/lint/finding.h"
#include "engine/core/variant.h"

namespace vn {

class ResourceLoader;
class YamlSourceMap;

// Finds where a value is written, for findings. A file is read again for its places only when
// a finding needs one, with the reader the game uses, and kept for the rest of the run, so a
// clean project costs no second read. A path that is not in the file gives the place of the
// nearest value that holds it, and a file that cannot be read its first line.
class SourceLocator {
public:
    enum class Mark { Key, Value };  // point at a map entry's key, or at its value
    struct LoadProblem {
        SourcePlace place;
        std::string message;  // why the file gives no resource, without its path
    };

    explicit SourceLocator(ResourceLoader& loader);
    ~SourceLocator();
    SourceLocator(const SourceLocator&) = delete;
    SourceLocator& operator=(const SourceLocator&) = delete;

    // A value inside the data of the record at res_path.
    SourcePlace in_record(std::string_view res_path, std::span<const Variant> path,
                          Mark mark = Mark::Value);
    SourcePlace in_record(std::string_view res_path, std::initializer_list<Variant> path,
                          Mark mark = Mark::Value) {
        return in_record(res_path, std::span<const Variant>(path.begin(), path.size()), mark);
    }
    // A value of a plain YAML file such as project.yaml, by its path from the document root.
    SourcePlace in_document(std::string_view res_path, std::initializer_list<Variant> path,
                            Mark mark = Mark::Value);
    static SourcePlace at_line(std::string_view res_path, int line);

    // Why the file at res_path gives no resource of the class expected: no such file, a
    // folder, a resource of another class, or the place and words of the reader's error.
    LoadProblem load_problem(std::string_view res_path,
                             std::string_view expected = "DictionaryData");

    // "res://Data/BG/room.yaml" gives "Data/BG/room.yaml"; other paths stay as they are.
    static std::string relative(std::string_view res_path);

private:
    struct Sources;
    Sources& sources_of(std::string_view res_path, bool record);
    SourcePlace place_in(std::string_view res_path, bool record, std::span<const Variant> path,
                         Mark mark);

    ResourceLoader& loader_;
    std::map<std::string, std::unique_ptr<Sources>, std::less<>> files_;
};

}  // namespace vn
