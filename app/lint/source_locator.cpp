/*
 * Turns a path of keys and indexes into a line and column of a file, and puts into words why a
 * file gives no resource. Both jobs rest on sources_of(), which parses a file at the first request
 * and keeps its source map and error in files_ under the normalised path. Later requests are
 * answered from there, also for files that could not be read.
 */
#include "app/lint/source_locator.h"

#include <charconv>
#include <vector>

#include "engine/io/resource_loader.h"
#include "engine/io/resource_path.h"
#include "engine/io/resource_tree.h"
#include "engine/io/yaml_format_loader.h"
#include "engine/io/yaml_source_map.h"
#include "engine/io/yaml_value_reader.h"

namespace vn {

namespace {

// A path that does not parse is kept as given, so it can still serve as a key and in a message.
std::string normalised(std::string_view path) {
    const std::optional<ResourcePath> parsed = ResourcePath::parse(path);
    return parsed ? parsed->to_string() : std::string(path);
}

// Reads "<line>:<column>: " at the start of text, moving past it.
bool take_mark(std::string_view& text, SourcePlace& place) {
    int numbers[2] = {0, 0};
    for (int& number : numbers) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end == text.data() + text.size() || *end != ':') return false;
        text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
    }
    if (text.starts_with(' ')) text.remove_prefix(1);
    place.line = numbers[0];
    place.column = numbers[1];
    return true;
}

}  // namespace

struct SourceLocator::Sources {
    YamlSourceMap map;
    std::string error;  // the reader's, as "<path>:<line>:<column>: <what>"; empty when read
    bool missing = false;
};

SourceLocator::SourceLocator(ResourceLoader& loader) : loader_(loader) {}
// Defined here because destroying files_ needs the complete Sources, which the header only
// declares.
SourceLocator::~SourceLocator() = default;

std::string SourceLocator::relative(std::string_view res_path) {
    constexpr std::string_view kRes = "res://";
    if (res_path.starts_with(kRes)) res_path.remove_prefix(kRes.size());
    return std::string(res_path);
}

SourcePlace SourceLocator::at_line(std::string_view res_path, int line) {
    return {relative(normalised(res_path)), line, 1};
}

SourceLocator::Sources& SourceLocator::sources_of(std::string_view res_path, bool record) {
    const std::string path = normalised(res_path);
    // The key is the path alone, so the reader chosen by the first call's record also serves later
    // calls for that path.
    const auto found = files_.find(path);
    if (found != files_.end()) return *found->second;

    auto sources = std::make_unique<Sources>();
    const IoResult<std::vector<uint8_t>> bytes = loader_.tree().read_file(path);
    if (!bytes.ok()) {
        sources->missing = true;
    } else if (record) {
        YamlFormatLoader::read(path, bytes.value(), loader_, &sources->error, &sources->map);
    } else {
        YamlEventStream stream(path, bytes.value());
        YamlValueReader reader(stream, nullptr);
        reader.set_source_map(&sources->map);
        // The value read is dropped: only the places noted in the map and the stream's error are
        // wanted.
        reader.read_document();
        sources->error = stream.error();
    }
    // The reference stays valid while more files are added, as each Sources has its own
    // allocation.
    return *files_.emplace(path, std::move(sources)).first->second;
}

SourcePlace SourceLocator::place_in(std::string_view res_path, bool record,
                                    std::span<const Variant> path, Mark mark) {
    const Sources& sources = sources_of(res_path, record);
    SourcePlace place = at_line(res_path, 1);
    // Tries the full path, then ever shorter starts of it: two steps are looked up with lengths 2,
    // 1 and 0, the last being the empty path. The comparison comes before the decrement, so the
    // unsigned length does not wrap inside the body.
    for (size_t length = path.size() + 1; length-- > 0;) {
        const YamlSourceMap::Place* found = sources.map.find(path.first(length));
        if (!found) continue;
        // Only a full match may point at its key; a holder found by a shorter path is shown by its
        // value.
        const YamlMark& at = length == path.size() && mark == Mark::Key ? found->key : found->value;
        place.line = at.line;
        place.column = at.column;
        break;
    }
    return place;
}

SourcePlace SourceLocator::in_record(std::string_view res_path, std::span<const Variant> path,
                                     Mark mark) {
    return place_in(res_path, true, path, mark);
}

SourcePlace SourceLocator::in_document(std::string_view res_path,
                                       std::initializer_list<Variant> path, Mark mark) {
    return place_in(res_path, false, std::span<const Variant>(path.begin(), path.size()), mark);
}

SourceLocator::LoadProblem SourceLocator::load_problem(std::string_view res_path,
                                                       std::string_view expected) {
    const std::string path = normalised(res_path);
    LoadProblem problem{at_line(path, 1), {}};
    if (loader_.tree().is_dir(path)) {
        problem.message = "it is a folder, not a file";
        return problem;
    }
    if (!loader_.tree().exists(path)) {
        problem.message = "no such file";
        return problem;
    }
    if (!loader_.exists(path)) {
        problem.message = "no loader reads files of this kind";
        return problem;
    }
    // A load that succeeds is taken to mean the wrong class. The class is not compared with
    // expected, so callers should come here only after failing to get that class.
    if (const Ref<Resource> resource = loader_.load(path)) {
        problem.message =
            "it holds a " + resource->get_class() + ", not a " + std::string(expected);
        return problem;
    }
    const Sources& sources = sources_of(path, true);
    std::string_view error = sources.error;
    if (error.starts_with(path) && error.substr(path.size()).starts_with(':')) {
        error.remove_prefix(path.size() + 1);
        SourcePlace place = problem.place;
        if (take_mark(error, place)) problem.place = place;
    }
    problem.message = error.empty() ? std::string("it cannot be read") : std::string(error);
    return problem;
}

}  // namespace vn
