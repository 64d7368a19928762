/*
 * Renders a Variant as JSON text by appending to one string. JsonWriter::write starts a Writer in
 * Compact or Indented mode, and Writer::write picks the form by type and recurs for containers,
 * Vec2 and objects. In Indented mode a non-empty container is first rendered by a second Writer in
 * OneLine mode, and the length of that trial decides between one line and several. A Writer holds
 * only its mode and limit; the indent and the output are passed along through the calls.
 */
#include "engine/io/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/resource.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/utf8.h"

namespace vn {

namespace {

constexpr size_t kLineWidth = 100;
constexpr size_t kIndentWidth = 2;

void write_string(std::string_view text, std::string& out) {
    out += '"';
    // The branches advance i themselves, by one byte or by a whole UTF-8 sequence; continue inside
    // the switch goes on with this loop.
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            default:
                break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
            ++i;
            continue;
        }
        const size_t length = utf8::sequence_length(text, i);
        // Only one byte is skipped for each replacement, so a valid character right behind a
        // broken one is kept.
        if (length == 0) {
            out += "\xef\xbf\xbd";  // U+FFFD
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    out += '"';
}

std::string number_text(double value, bool force_decimal_point) {
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same double. 2.0 comes out as 2 and
    // gains .0, so that JsonReader reads it as a real again; 1e+30 has an exponent and stays as it
    // is.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (force_decimal_point && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string key_text(const Variant& key) {
    return key.is_string() ? key.as_string() : key.to_string();
}

// What an object is written as: a resource's path, a path-less record's data, else null.
Variant object_value(const Variant& value) {
    const Object* object = value.to_object();
    // dynamic_cast of a null pointer gives null, so a value without an object also ends as Nil.
    // The path is tried first, so a record that has one is written as its path, not its data.
    if (const auto* resource = dynamic_cast<const Resource*>(object)) {
        if (!resource->get_path().empty()) return resource->get_path();
        if (const auto* record = dynamic_cast<const DictionaryData*>(resource)) {
            return record->data();
        }
    }
    return {};
}

class Writer {
public:
    enum class Mode {
        Compact,   // no spaces
        Indented,  // one element a line where a container does not fit on one line
        OneLine,   // spaces after separators; gives up once the text passes its limit
    };

    explicit Writer(Mode mode, size_t limit = SIZE_MAX) : mode_(mode), limit_(limit) {}

    void write(const Variant& value, size_t indent, std::string& out) const {
        // With the default limit this does not stop anything. A OneLine trial does stop here, and
        // its unfinished text is only measured, then thrown away.
        if (out.size() > limit_) return;
        switch (value.type()) {
            case Variant::Type::Nil:
                out += "null";
                return;
            case Variant::Type::Bool:
                out += value.as_bool() ? "true" : "false";
                return;
            case Variant::Type::Int:
                out += std::to_string(value.as_int());
                return;
            case Variant::Type::Real:
                // Has to come before number_text, which would turn infinity into inf.0.
                if (!std::isfinite(value.as_real())) {
                    out += "null";
                } else {
                    out += number_text(value.as_real(), true);
                }
                return;
            case Variant::Type::String:
                write_string(value.as_string(), out);
                return;
            case Variant::Type::Vec2: {
                const Vec2 v = value.as_vec2();
                write(Array{vec2_component(v.x), vec2_component(v.y)}, indent, out);
                return;
            }
            case Variant::Type::Color:
                write_string(value.as_color().to_hex_rgba(), out);
                return;
            case Variant::Type::Array:
                write_array(value.as_array(), indent, out);
                return;
            case Variant::Type::Dictionary:
                write_dictionary(value.as_dictionary(), indent, out);
                return;
            case Variant::Type::Object:
                write(object_value(value), indent, out);
                return;
        }
    }

private:
    // Vec2 components show without a forced decimal point: [100, 250], [0.5, 2].
    static Variant vec2_component(double x) {
        // 9e15 lies below 2^53, where whole doubles convert to int64_t exactly. 100.0 becomes the
        // integer 100, while 0.5 stays a real.
        if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 9e15) {
            return static_cast<int64_t>(x);
        }
        return x;
    }

    bool fits_on_line(const Variant& container, size_t indent) const {
        // For OneLine this also keeps a trial from starting trials of its own.
        if (mode_ != Mode::Indented) return true;
        if (indent >= kLineWidth) return false;
        const size_t room = kLineWidth - indent;
        std::string line;
        // At indent 4 the room is 96. The trial gives up once it is past that, so a container with
        // many elements is not rendered whole; one long string can still overshoot, hence the
        // comparison afterwards.
        Writer(Mode::OneLine, room).write(container, 0, line);
        return line.size() <= room;
    }

    const char* separator() const { return mode_ == Mode::Compact ? "," : ", "; }
    const char* colon() const { return mode_ == Mode::Compact ? ":" : ": "; }

    void new_line(size_t indent, std::string& out) const {
        out += '\n';
        out.append(indent, ' ');
    }

    void write_array(const Array& array, size_t indent, std::string& out) const {
        const bool inline_form = array.empty() || fits_on_line(array, indent);
        out += '[';
        bool first = true;
        for (const Variant& element : array) {
            if (out.size() > limit_) return;
            // Over several lines the comma stands alone, since a space after it would trail at the
            // end of the line.
            if (!first) out += inline_form ? separator() : ",";
            if (!inline_form) new_line(indent + kIndentWidth, out);
            write(element, indent + kIndentWidth, out);
            first = false;
        }
        if (!inline_form) new_line(indent, out);
        out += ']';
    }

    void write_dictionary(const Dictionary& dictionary, size_t indent, std::string& out) const {
        const bool inline_form = dictionary.empty() || fits_on_line(dictionary, indent);
        out += '{';
        bool first = true;
        for (const auto& [key, element] : dictionary) {
            if (out.size() > limit_) return;
            if (!first) out += inline_form ? separator() : ",";
            if (!inline_form) new_line(indent + kIndentWidth, out);
            write_string(key_text(key), out);
            out += colon();
            write(element, indent + kIndentWidth, out);
            first = false;
        }
        if (!inline_form) new_line(indent, out);
        out += '}';
    }

    Mode mode_;
    size_t limit_;
};

}  // namespace

std::string JsonWriter::write(const Variant& value, Style style) {
    std::string out;
    Writer(style == Style::Compact ? Writer::Mode::Compact : Writer::Mode::Indented)
        .write(value, 0, out);
    return out;
}

}  // namespace vn
