#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vn {

// One entry of a gettext PO file, with its escapes decoded.
struct PoMessage {
    std::string context;    // msgctxt; empty when the entry has none
    std::string id;         // msgid; empty for the header entry
    std::string id_plural;  // msgid_plural; empty when the entry has no plural forms
    std::vector<std::string> translations;  // msgstr, or msgstr[0], msgstr[1] ...
    bool fuzzy = false;                     // flagged "#, fuzzy"
};

struct PoCatalog {
    std::vector<PoMessage> messages;  // in file order
    std::vector<std::string> errors;  // "<file>:<line>: <what>", in file order
};

// Reads the text of a gettext PO file: entries of msgctxt, msgid, msgid_plural, msgstr and
// msgstr[n], strings continued on the following lines, the C escapes (\n \t \" \\ and the
// others, octal \ooo and hex \xhh), comments and flags, CRLF line ends and a leading BOM.
// A problem leaves out the entry it is in and is reported with the file and line; the other
// entries are kept. After max_errors problems the rest of the file is not read.
class PoParser {
public:
    static constexpr size_t max_errors = 20;

    static PoCatalog parse(std::string_view text, std::string_view file_name);
};

}  // namespace vn
