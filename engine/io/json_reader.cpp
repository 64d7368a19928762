/*
 * Turns JSON text into a Variant in a single forward walk. JsonReader::parse makes a Parser for
 * the call, and parse_document hands the text to parse_value, which picks a branch by the next
 * byte and recurs through the object and array parsers. All of them share one cursor, pos_: a
 * value parser starts with it on the first byte of its value and, on success, leaves it just past
 * the last. Failure travels up as false, while fail() keeps the message and position that
 * error_message() later turns into a line and column.
 */
#include "engine/io/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/format.h"
#include "engine/io/utf8.h"

namespace vn {

namespace {

// Bounds the recursion: without it a long run of '[' could exhaust the stack. The root has depth
// 0, and a value at depth 256 is still parsed.
constexpr int kMaxDepth = 256;

// A recursive-descent parser over the whole text. The first error wins and stops it.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool parse_document(Variant& value) {
        skip_space();
        if (!parse_value(value, 0)) return false;
        skip_space();
        // A complete value is not enough: in "1 2" the cursor stops at the 2 and the text is
        // refused.
        if (pos_ != text_.size()) return fail("unexpected text after the value");
        return true;
    }

    // "line 3, column 7: expected ':'"
    std::string error_message() const {
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i < error_pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return format("line %s, column %s: %s", static_cast<int64_t>(line),
                      static_cast<int64_t>(column), error_);
    }

private:
    // Records the current position with the message, so a caller that wants the error shown
    // elsewhere must move pos_ first. The false it returns lets a parser fail with one return
    // statement.
    bool fail(std::string message) {
        error_ = std::move(message);
        error_pos_ = pos_;
        return false;
    }

    bool at_end() const { return pos_ >= text_.size(); }
    // Gives '\0' at the end, which matches no token, so callers can test the next byte without a
    // bounds check. A real zero byte looks the same, so parse_string asks at_end() first.
    char peek() const { return at_end() ? '\0' : text_[pos_]; }

    void skip_space() {
        while (!at_end()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++pos_;
        }
    }

    bool consume_word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool parse_value(Variant& value, int depth) {
        if (depth > kMaxDepth) return fail("nested deeper than 256 levels");
        switch (peek()) {
            case '{':
                return parse_object(value, depth);
            case '[':
                return parse_array(value, depth);
            case '"': {
                std::string text;
                if (!parse_string(text)) return false;
                value = std::move(text);
                return true;
            }
            case 't':
                if (!consume_word("true")) return fail("expected a value");
                value = true;
                return true;
            case 'f':
                if (!consume_word("false")) return fail("expected a value");
                value = false;
                return true;
            case 'n':
                if (!consume_word("null")) return fail("expected a value");
                value = Variant();
                return true;
            default:
                // parse_number answers "expected a value" when no number starts here, which also
                // covers the end of the text and the ']' after a trailing comma, as in [1,].
                return parse_number(value);
        }
    }

    bool parse_object(Variant& value, int depth) {
        ++pos_;  // '{'
        Dictionary object;
        skip_space();
        if (peek() == '}') {
            ++pos_;
            value = object;
            return true;
        }
        while (true) {
            skip_space();
            if (peek() != '"') return fail("expected a text key");
            const size_t key_pos = pos_;
            std::string key;
            if (!parse_string(key)) return false;
            if (object.has(key)) {
                pos_ = key_pos;
                return fail(format("duplicate key \"%s\"", key));
            }
            skip_space();
            if (peek() != ':') return fail("expected ':'");
            ++pos_;
            skip_space();
            Variant element;
            if (!parse_value(element, depth + 1)) return false;
            object.set(std::move(key), std::move(element));
            skip_space();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                value = object;
                return true;
            }
            return fail("expected ',' or '}'");
        }
    }

    bool parse_array(Variant& value, int depth) {
        ++pos_;  // '['
        Array array;
        skip_space();
        if (peek() == ']') {
            ++pos_;
            value = array;
            return true;
        }
        while (true) {
            skip_space();
            Variant element;
            if (!parse_value(element, depth + 1)) return false;
            array.push_back(std::move(element));
            skip_space();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() == ']') {
                ++pos_;
                value = array;
                return true;
            }
            return fail("expected ',' or ']'");
        }
    }

    bool parse_hex4(uint32_t& code) {
        if (pos_ + 4 > text_.size()) return fail("incomplete \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            // Each digit moves the earlier ones up by four bits: 00e9 goes 0, 0, 0xe, 0xe9.
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<uint32_t>(c - 'A' + 10);
            } else {
                --pos_;
                return fail("bad hex digit in \\u escape");
            }
        }
        return true;
    }

    bool parse_escape(std::string& out) {
        // Entered with pos_ just after the backslash. At the end of the text peek() gives '\0',
        // which lands in the default case; the step back there undoes the increment, so pos_ does
        // not stay beyond the end.
        const char c = peek();
        ++pos_;
        switch (c) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                --pos_;
                return fail("unknown escape");
        }
        uint32_t code = 0;
        if (!parse_hex4(code)) return false;
        if (code >= 0xdc00 && code <= 0xdfff) return fail("unpaired surrogate in \\u escape");
        if (code >= 0xd800 && code <= 0xdbff) {
            uint32_t low = 0;
            if (!consume_word("\\u")) return fail("unpaired surrogate in \\u escape");
            if (!parse_hex4(low)) return false;
            if (low < 0xdc00 || low > 0xdfff) return fail("unpaired surrogate in \\u escape");
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        utf8::append(code, out);
        return true;
    }

    // Copies one UTF-8 sequence of the text, refusing invalid ones.
    bool copy_utf8(std::string& out) {
        const size_t length = utf8::sequence_length(text_, pos_);
        if (length == 0) return fail("invalid UTF-8");
        out.append(text_.substr(pos_, length));
        pos_ += length;
        return true;
    }

    bool parse_string(std::string& out) {
        ++pos_;  // opening quote
        while (true) {
            if (at_end()) return fail("unterminated text");
            // Unsigned, because bytes from 0x80 up could otherwise compare as negative and be
            // taken for control characters.
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                ++pos_;
                if (!parse_escape(out)) return false;
            } else if (c < 0x20) {
                return fail("control character in text");
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
            } else if (!copy_utf8(out)) {
                return false;
            }
        }
    }

    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    bool parse_number(Variant& value) {
        // The form is checked by hand first, because from_chars also accepts texts that JSON
        // forbids, such as 01 or .5.
        const size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (!is_digit(peek())) {
            pos_ = start;
            return fail("expected a value");
        }
        // A leading 0 ends the integer part, so 012 leaves the cursor at the 1 and the caller
        // refuses the rest.
        if (peek() == '0') {
            ++pos_;
        } else {
            while (is_digit(peek())) ++pos_;
        }
        bool integer = true;
        if (peek() == '.') {
            integer = false;
            ++pos_;
            if (!is_digit(peek())) return fail("expected a digit after '.'");
            while (is_digit(peek())) ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            integer = false;
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!is_digit(peek())) return fail("expected a digit in the exponent");
            while (is_digit(peek())) ++pos_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        // An integer too large for int64_t drops through to the double below, so
        // 9223372036854775808 becomes a real instead of an error.
        if (integer) {
            int64_t number = 0;
            const auto result = std::from_chars(first, last, number);
            if (result.ec == std::errc() && result.ptr == last) {
                value = number;
                return true;
            }
        }
        double number = 0.0;
        const auto result = std::from_chars(first, last, number);
        // A number beyond the range of double, such as 1e999, is an error and not infinity; the
        // message points at its first character.
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(number)) {
            pos_ = start;
            return fail("number out of range");
        }
        value = number;
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
    size_t error_pos_ = 0;
};

}  // namespace

IoResult<Variant> JsonReader::parse(std::string_view text, std::string_view source_name) {
    Parser parser(text);
    Variant value;
    if (!parser.parse_document(value)) {
        return IoStatus::failure(Error::ParseError,
                                 format("%s: %s", source_name, parser.error_message()));
    }
    return value;
}

}  // namespace vn
