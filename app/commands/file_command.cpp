/*
 * Opens one encrypted game file, decodes the value in it and prints that value as JSON. The
 * project is loaded first, because its settings are needed to tell the file's kind when none is
 * given. The kind then selects both the password and whether the decoder accepts objects. Pictures
 * and records are turned into plain data before the JSON is written. A failure at any stage prints
 * its reason to standard error and returns before anything is written to standard output.
 */
#include "app/commands/file_command.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>

#include "app/project_setup.h"
#include "engine/core/format.h"
#include "engine/core/print.h"
#include "engine/image/image.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/encrypted_file.h"
#include "engine/io/json_writer.h"
#include "game/story/func.h"

namespace vn {

namespace {

constexpr int kUnusable = 1;
constexpr int kUnreadable = 2;

void print_error(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

// A kind of file as the command line names it, and its file id in the project's settings.
struct FileKind {
    // The name is what --kind accepts and messages show; the file id is what the settings keys and
    // the password lookup use. They differ for "save", whose id is "data".
    const char* name;
    const char* file_id;
    ValueCodec::Objects objects;  // settings are stored without objects
};

// A row added here takes part in both the --kind check and the match by name, but the error texts
// and the option help spell the kinds out by hand. The row order only decides which kind an
// ambiguity message names first.
constexpr FileKind kKinds[] = {
    {"system", "system", ValueCodec::Objects::Allowed},
    {"save", "data", ValueCodec::Objects::Allowed},
    {"setting", "setting", ValueCodec::Objects::Refused},
};

// Whether file_name is the last part of the configured path; the placeholder of the slot
// path stands for a slot number.
bool name_matches(const std::string& configured_path, const std::string& file_name) {
    // Only the last path part is compared, so a file copied to another folder is still recognised.
    const std::string pattern_name = std::filesystem::path(configured_path).filename().string();
    // A configured path that is empty or ends in a slash has no file name, and its empty
    // expression could only match an empty name.
    if (pattern_name.empty()) return false;
    std::string expression;
    for (size_t i = 0; i < pattern_name.size(); ++i) {
        // The two characters of "%s" are consumed together, hence the extra step of i.
        // "slot-%s.dat" becomes slot\-[0-9]+\.dat, which fits "slot-12.dat" but not "slot-.dat".
        if (pattern_name.compare(i, 2, "%s") == 0) {
            expression += "[0-9]+";
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(pattern_name[i]))) {
            // Letters and digits must stay bare, since a backslash would give some of them a
            // special meaning, such as \d for any digit.
            expression += pattern_name[i];
        } else {
            // Everything else is escaped, so that a dot in the name matches only a dot.
            expression += std::string("\\") + pattern_name[i];
        }
    }
    // The whole name has to match, so "slot-12.dat.bak" is refused.
    return std::regex_match(file_name, std::regex(expression));
}

// The kind given, or the one kind whose configured file name the file has.
const FileKind* kind_of(const FileCommand::DumpOptions& options, const ProjectSettings& settings) {
    // A kind given by hand wins and the file's name is not looked at. The pointers returned here
    // and below point into kKinds and stay valid for the whole run.
    if (!options.kind.empty()) {
        for (const FileKind& kind : kKinds) {
            if (options.kind == kind.name) return &kind;
        }
        print_error(format("--kind: %s is not system, save or setting", options.kind));
        return nullptr;
    }
    const std::string file_name = std::filesystem::path(options.file).filename().string();
    const FileKind* found = nullptr;
    for (const FileKind& kind : kKinds) {
        const Variant path = settings.get(format("vn/files/%s/path", kind.file_id));
        // A kind without a text path in the settings can't be told from a name; it is reached
        // through --kind alone.
        if (!path.is_string() || !name_matches(path.as_string(), file_name)) continue;
        // A second match is an error rather than a tie broken by table order, because the kind
        // decides the password and the object rule.
        if (found) {
            print_error(format("%s: the name fits both the %s and the %s files; give --kind",
                               options.file, found->name, kind.name));
            return nullptr;
        }
        found = &kind;
    }
    if (!found) {
        print_error(
            format("%s: the name fits none of the project's system, save and setting "
                   "files; give --kind",
                   options.file));
    }
    // Null has already been explained on standard error by this point, so the caller only has to
    // return its status.
    return found;
}

// The value as JSON shows it: pictures by their size and format, records by their data.
Variant printable(const Variant& value) {
    // Containers are rebuilt element by element, so pictures and records are found at any depth.
    // Dictionary keys are kept as they are.
    if (value.is_array()) {
        Array shown;
        for (const Variant& element : value.as_array()) shown.push_back(printable(element));
        return shown;
    }
    if (value.is_dictionary()) {
        Dictionary shown;
        for (const auto& [key, element] : value.as_dictionary()) shown.set(key, printable(element));
        return shown;
    }
    if (const auto* image = value.to_object<Image>()) {
        return Dictionary{
            {"image", Array{image->width(), image->height(), Image::format_name(image->format())}}};
    }
    // The record's data goes through the same conversion, which also covers a picture held inside
    // a record.
    if (const auto* record = value.to_object<DictionaryData>()) return printable(record->data());
    return value;
}

}  // namespace

void FileCommand::add_to(CLI::App& app, int& exit_code) {
    CLI::App* file = app.add_subcommand("file", "Look into the game's encrypted files");
    file->require_subcommand(1);
    // The parser fills these fields and runs the callback after add_to has returned, so the
    // callback's copy of the shared pointer keeps them alive. exit_code is held by reference and
    // must outlive the parse.
    auto options = std::make_shared<DumpOptions>();
    CLI::App* dump_command =
        file->add_subcommand("dump", "Print a system, save or settings file as JSON");
    dump_command->add_option("--project", options->project, "The project folder")
        ->capture_default_str();
    dump_command->add_option("file", options->file, "The file to open")->required();
    dump_command->add_option("--kind", options->kind,
                             "system, save or setting; by default told from the file's name");
    dump_command->callback([options, &exit_code] { exit_code = dump(*options); });
}

int FileCommand::dump(const DumpOptions& options) {
    // Diagnostics go to standard error; standard output holds the JSON alone.
    PrintCapture to_stderr(print_error);

    ProjectSetup project(options.project);
    if (!project.ok()) {
        print_error(project.status().message());
        return kUnusable;
    }
    const FileKind* kind = kind_of(options, project.settings());
    if (!kind) return kUnusable;
    // The lookup goes by file id, so a save file asks for the password of "data".
    const std::string password = Func::get_file_pepper(kind->file_id);
    if (password.empty()) {
        print_error(format("The project has no password for %s files (vn/files/%s/pepper)",
                           kind->name, kind->file_id));
        return kUnusable;
    }

    const IoResult<Variant> value = EncryptedFile(options.file, password).load_value(kind->objects);
    if (!value.ok()) {
        print_error(value.message());
        const Error error = value.error();
        // A file that is missing or can't be opened counts as a bad argument and gives 1; every
        // other load error gives 2.
        return error == Error::FileNotFound || error == Error::FileCantOpen ? kUnusable
                                                                            : kUnreadable;
    }
    const std::string json = JsonWriter::write(printable(value.value())) + "\n";
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}

}  // namespace vn
