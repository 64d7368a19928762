#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace vn::test {

// A class registry table found in the sources: the class and the file that defines it.
struct ClassTable {
    std::string class_name;
    std::string file;
};

// Every VN_CLASS_TABLE(Name) in the .cpp files below the folders, which are listed with '|'
// between them. The registration functions must enter each one.
inline std::vector<ClassTable> class_tables_in(std::string_view folders) {
    static const std::regex table(R"(^VN_CLASS_TABLE\((\w+)\))", std::regex::multiline);
    std::vector<ClassTable> tables;
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find('|', start);
        if (end == std::string_view::npos) end = folders.size();
        const std::filesystem::path folder(std::string(folders.substr(start, end - start)));
        start = end + 1;
        if (folder.empty()) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
            for (std::sregex_iterator it(text.begin(), text.end(), table), done; it != done; ++it) {
                tables.push_back({(*it)[1].str(), entry.path().string()});
            }
        }
    }
    return tables;
}

}  // namespace vn::test
