/*
 * Reads translation text line by line into a PoCatalog of messages and errors. PoReader::read cuts
 * the lines, read_line sorts them by their first character, and the begin_ methods choose which
 * field of entry_ the strings go to. That choice is kept in target_, so that later lines holding
 * only a quoted string add to the same field. finish_entry checks the gathered entry and either
 * moves it into the catalog or leaves it out. A problem does not end the reading; only reaching
 * the error limit does.
 */
#include "engine/io/po_parser.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/format.h"

namespace vn {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_octal(char c) {
    return c >= '0' && c <= '7';
}
bool is_keyword_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A character for a message: itself when printable, else its byte value.
std::string describe(char c) {
    // Unsigned, so that byte >> 4 is a valid index into digits: 0xC3 gives C and 3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) return format("'%s'", std::string(1, c));
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 15];
}

size_t skip_blanks(std::string_view text, size_t i) {
    while (i < text.size() && is_blank(text[i])) ++i;
    return i;
}

// The entry being read. Its fields stay as read even once it is broken, so that the lines
// that follow still know where the entry ends.
struct Entry {
    PoMessage message;
    int line = 0;  // where the entry began
    int id_line = 0;
    bool started = false;
    bool has_context = false;
    bool has_id = false;
    bool has_plural = false;
    bool has_translation = false;
    bool broken = false;
};

class PoReader {
public:
    explicit PoReader(std::string_view file_name) : file_name_(file_name) {}

    PoCatalog read(std::string_view text) {
        // Left in place, the byte order mark would be taken for the start of a keyword line and
        // refused.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        size_t start = 0;
        // The <= lets the text after the last line feed be read as a line too, even when it is
        // empty; end + 1 then passes the size and ends the loop.
        while (start <= text.size() && !stopped()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (line.ends_with('\r')) line.remove_suffix(1);
            ++line_number_;
            read_line(line);
            start = end + 1;
        }
        // Entries are otherwise closed by a line that follows them, and the last one may have
        // none.
        if (!stopped()) finish_entry();
        return std::move(catalog_);
    }

private:
    // Only the closing note about too many problems takes the count past max_errors, so this turns
    // true once that note is in.
    bool stopped() const { return catalog_.errors.size() > PoParser::max_errors; }

    void read_line(std::string_view line) {
        const size_t first = skip_blanks(line, 0);
        if (first == line.size()) {
            end_of_group();
        } else if (line[first] == '#') {
            // The order matters: the entry before has to be closed first, or a fuzzy flag meant
            // for the next entry would be set on it.
            end_of_group();
            read_comment(line.substr(first));
        } else if (line[first] == '"') {
            read_continuation(line.substr(first));
        } else {
            read_keyword(line.substr(first));
        }
    }

    // A blank line or a comment closes an entry that has its translation.
    void end_of_group() {
        // An entry still waiting for its msgstr stays open, so a blank line between msgid and
        // msgstr does not split it. target_ has to be cleared because it points into the entry
        // that finish_entry has just moved away.
        if (entry_.has_translation) {
            finish_entry();
            target_ = nullptr;
        }
    }

    void read_comment(std::string_view line) {
        if (!line.starts_with("#,")) return;  // translator, extracted, reference, obsolete ...
        line.remove_prefix(2);
        while (!line.empty()) {
            const size_t comma = line.find(',');
            std::string_view flag = line.substr(0, comma);
            while (!flag.empty() && is_blank(flag.front())) flag.remove_prefix(1);
            while (!flag.empty() && is_blank(flag.back())) flag.remove_suffix(1);
            if (flag == "fuzzy") {
                // A flag between the msgid and the msgstr belongs to the open entry. Otherwise it
                // waits for start_entry, which takes it and resets it.
                if (entry_.started) {
                    entry_.message.fuzzy = true;
                } else {
                    pending_fuzzy_ = true;
                }
            }
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
    }

    void read_continuation(std::string_view line) {
        if (!target_) {
            // Uses report and not fail, because no entry is open here to be marked. The strings
            // are still read, so a bad escape in them is reported as well.
            report("a quoted string must follow a keyword or another string");
            read_strings(line, discarded_);
            return;
        }
        read_strings(line, *target_);
    }

    void read_keyword(std::string_view line) {
        // Brackets and digits are not keyword characters, so msgstr[0] splits into msgstr and [0].
        size_t i = 0;
        while (i < line.size() && is_keyword_char(line[i])) ++i;
        const std::string_view keyword = line.substr(0, i);
        std::string_view rest = line.substr(i);
        if (keyword == "msgctxt") {
            begin_context();
        } else if (keyword == "msgid") {
            begin_id();
        } else if (keyword == "msgid_plural") {
            begin_plural();
        } else if (keyword == "msgstr") {
            const size_t open = skip_blanks(rest, 0);
            if (open < rest.size() && rest[open] == '[') {
                const size_t close = rest.find(']', open);
                if (close == std::string_view::npos) {
                    fail("msgstr[ has no closing ]");
                    target_ = &discarded_;
                    return;
                }
                begin_plural_translation(rest.substr(open + 1, close - open - 1));
                rest = rest.substr(close + 1);
            } else {
                begin_translation();
            }
        } else {
            if (entry_.has_translation) finish_entry();  // the line is no part of that entry
            if (keyword.empty()) {
                fail(format("unexpected %s", describe(line[0])));
            } else {
                fail(format("unknown keyword '%s'", std::string(keyword)));
            }
            // Quoted lines that follow the refused keyword go to discarded_ instead of raising an
            // error each.
            target_ = &discarded_;
            return;
        }
        // Catches a known keyword with something attached: msgid2 "x" has already begun an id, but
        // the 2 breaks the entry and the message names the whole word. A quote directly after the
        // keyword, as in msgid"x", is accepted.
        if (!rest.empty() && !is_blank(rest[0]) && rest[0] != '"') {
            fail(format("unknown keyword '%s'", std::string(line.substr(0, line.find(' ')))));
            target_ = &discarded_;
            return;
        }
        read_strings(rest, *target_);
    }

    void begin_context() {
        if (entry_.has_translation) {
            finish_entry();
        } else if (entry_.started) {
            // fail marks the open entry as broken, so finish_entry drops it without a second
            // report.
            fail(format("msgctxt inside the entry begun at line %d, which has no msgstr",
                        entry_.line));
            finish_entry();
        }
        start_entry();
        entry_.has_context = true;
        target_ = &entry_.message.context;
    }

    void begin_id() {
        if (entry_.has_translation) {
            finish_entry();
        } else if (entry_.has_id) {
            fail(format("the msgid at line %d has no msgstr", entry_.id_line));
            finish_entry();
        }
        // An entry opened by msgctxt is continued, not replaced, so the context stays with this
        // id.
        if (!entry_.started) start_entry();
        entry_.has_id = true;
        entry_.id_line = line_number_;
        target_ = &entry_.message.id;
    }

    void begin_plural() {
        target_ = &entry_.message.id_plural;
        if (!entry_.has_id || entry_.has_translation) {
            fail("msgid_plural must follow a msgid");
            target_ = &discarded_;
        } else if (entry_.has_plural) {
            fail("a second msgid_plural in one entry");
            target_ = &discarded_;
        }
        entry_.has_plural = true;
    }

    void begin_translation() {
        if (!entry_.started) start_entry();
        // Refusal is the default: the strings are discarded unless the checks below all pass. This
        // comes after start_entry, which replaces the entry an older target_ may point into.
        target_ = &discarded_;
        if (!entry_.has_id) {
            fail("msgstr without a msgid");
        } else if (entry_.has_plural) {
            fail("an entry with msgid_plural needs msgstr[0], msgstr[1] ...");
        } else if (entry_.has_translation) {
            fail("a second msgstr in one entry");
        } else {
            entry_.message.translations.emplace_back();
            target_ = &entry_.message.translations.back();
        }
        // Set even when the msgstr was refused, so that the next blank line, comment or msgid
        // still ends this entry.
        entry_.has_translation = true;
    }

    void begin_plural_translation(std::string_view index_text) {
        if (!entry_.started) start_entry();
        target_ = &discarded_;
        size_t index = 0;
        const bool numeric = !index_text.empty() && index_text.size() <= 3 &&
                             std::all_of(index_text.begin(), index_text.end(), is_digit);
        // Also runs over text that is not numeric; the unsigned sum may wrap then, but it is not
        // used. At most three digits keep a valid index within 999.
        for (const char c : index_text) index = index * 10 + static_cast<size_t>(c - '0');
        if (!numeric) {
            fail(format("msgstr[%s] needs a number between the brackets", std::string(index_text)));
        } else if (!entry_.has_id || !entry_.has_plural) {
            fail(format("msgstr[%d] without a msgid and msgid_plural", index));
        } else if (index != entry_.message.translations.size()) {
            // Forms must come in order from 0, without gaps or repeats: after msgstr[0] the size
            // is 1, so both msgstr[2] and another msgstr[0] end here.
            fail(format("expected msgstr[%d] here", entry_.message.translations.size()));
        } else {
            entry_.message.translations.emplace_back();
            target_ = &entry_.message.translations.back();
        }
        entry_.has_translation = true;
    }

    void start_entry() {
        // A fresh Entry also clears a broken mark left by a bad line between entries, so that line
        // does not cost the next entry.
        entry_ = Entry{};
        entry_.started = true;
        entry_.line = line_number_;
        entry_.message.fuzzy = std::exchange(pending_fuzzy_, false);
    }

    void finish_entry() {
        // Emptying entry_ first leaves it ready on every return path. A broken entry is left out
        // quietly, as its problem has been reported already.
        Entry entry = std::exchange(entry_, Entry{});
        if (!entry.started || entry.broken) return;
        if (!entry.has_id) {
            report_at(entry.line, "msgctxt without a msgid");
            return;
        }
        if (!entry.has_translation) {
            report_at(entry.id_line, "the msgid has no msgstr");
            return;
        }
        // The context is part of the key, so one id may appear under several contexts: Open under
        // menu and Open under toolbar differ. The plural is not part of it. The first definition
        // is kept, and a repeat is reported with both lines.
        std::string key = entry.message.context;
        key += '\x04';
        key += entry.message.id;
        const auto [seen, is_new] = first_lines_.try_emplace(std::move(key), entry.id_line);
        if (!is_new) {
            report_at(entry.id_line, format("msgid \"%s\" is already defined at line %d",
                                            entry.message.id, seen->second));
            return;
        }
        catalog_.messages.push_back(std::move(entry.message));
    }

    // Reads one or more quoted strings from text onto out, decoding the escapes.
    void read_strings(std::string_view text, std::string& out) {
        size_t i = skip_blanks(text, 0);
        if (i == text.size()) {
            fail("expected a quoted string");
            return;
        }
        while (i < text.size()) {
            if (text[i] != '"') {
                fail("unexpected text after the string");
                return;
            }
            i = read_string(text, i + 1, out);
            if (i == std::string_view::npos) return;
            i = skip_blanks(text, i);
        }
    }

    // Reads from just after an opening quote; gives the position after the closing quote,
    // or npos after reporting a problem.
    size_t read_string(std::string_view text, size_t i, std::string& out) {
        while (i < text.size()) {
            const char c = text[i++];
            if (c == '"') return i;
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            // A backslash at the very end leaves no letter for read_escape, which reads text[i]
            // without a check; it is reported as a missing quote.
            if (i == text.size()) break;
            i = read_escape(text, i, out);
            if (i == std::string_view::npos) return i;
        }
        fail("missing closing quote");
        return std::string_view::npos;
    }

    // Reads the escape whose letter is at text[i]; gives the position after it.
    size_t read_escape(std::string_view text, size_t i, std::string& out) {
        const char c = text[i++];
        switch (c) {
            case 'n':
                out.push_back('\n');
                return i;
            case 't':
                out.push_back('\t');
                return i;
            case 'r':
                out.push_back('\r');
                return i;
            case 'a':
                out.push_back('\a');
                return i;
            case 'b':
                out.push_back('\b');
                return i;
            case 'f':
                out.push_back('\f');
                return i;
            case 'v':
                out.push_back('\v');
                return i;
            case '\\':
            case '"':
            case '\'':
            case '?':
                out.push_back(c);
                return i;
            case 'x': {
                // Up to two hex digits make one byte.
                int value = 0;
                size_t digits = 0;
                // The limit of two digits makes \x41B the byte 0x41 followed by a plain B.
                while (digits < 2 && i < text.size() && hex_value(text[i]) >= 0) {
                    value = value * 16 + hex_value(text[i++]);
                    ++digits;
                }
                if (digits == 0) {
                    fail("\\x must be followed by hex digits");
                    return std::string_view::npos;
                }
                out.push_back(static_cast<char>(value));
                return i;
            }
            default:
                break;
        }
        if (is_octal(c)) {
            int value = c - '0';
            // \101 goes 1, 8, 65. Three octal digits can reach 511, so the value is checked before
            // it becomes a byte: \400 is 256 and fails.
            for (size_t digits = 1; digits < 3 && i < text.size() && is_octal(text[i]); ++digits) {
                value = value * 8 + (text[i++] - '0');
            }
            if (value > 0377) {
                fail("octal escape above \\377");
                return std::string_view::npos;
            }
            out.push_back(static_cast<char>(value));
            return i;
        }
        fail(format("unknown escape sequence \\ followed by %s", describe(c)));
        return std::string_view::npos;
    }

    // Reports a problem on the current line and leaves the current entry out.
    void fail(std::string what) {
        // The mark stays until entry_ is replaced, so one bad line leaves out the whole entry
        // while its other lines are still read and checked.
        entry_.broken = true;
        report(std::move(what));
    }

    void report(std::string what) { report_at(line_number_, std::move(what)); }

    void report_at(int line, std::string what) {
        if (stopped()) return;
        // One place past the limit is kept for the closing note; the problem that triggers it is
        // not listed itself.
        if (catalog_.errors.size() == PoParser::max_errors) {
            catalog_.errors.push_back(format(
                "%s:%d: too many problems; the rest of the file is not read", file_name_, line));
            return;
        }
        catalog_.errors.push_back(format("%s:%d: %s", file_name_, line, what));
    }

    std::string_view file_name_;
    PoCatalog catalog_;
    Entry entry_;
    std::string* target_ = nullptr;  // where a continuation string goes
    std::string discarded_;          // strings of keywords that were refused
    bool pending_fuzzy_ = false;     // a fuzzy flag seen before its entry began
    int line_number_ = 0;
    std::unordered_map<std::string, int> first_lines_;  // context EOT id -> line of its msgid
};

}  // namespace

PoCatalog PoParser::parse(std::string_view text, std::string_view file_name) {
    // A reader serves one text only, since its catalog is moved out at the end, so each call makes
    // a new one.
    return PoReader(file_name).read(text);
}

}  // namespace vn
