/*
 * Builds a Variant tree from YAML events by recursive descent: read() starts read_node() at depth
 * 0, which dispatches on the kind of event to the scalar, list, map and alias readers, and the
 * list and map readers call it again for what they hold. Each reader leaves the stream just past
 * its node and returns the value with its node count and nesting depth, which is what lets an
 * alias be checked against the limits without walking the value again. A failure is recorded in
 * the stream and travels up as an empty optional. Anchors and the two node counters live as long
 * as the reader, while the path starts anew with each read().
 */
#include "engine/io/yaml_value_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/print.h"
#include "engine/core/resource.h"
#include "engine/io/resource_loader.h"
#include "engine/io/yaml_source_map.h"

namespace vn {

namespace {

// Aliases may add this many values, plus kAliasFactor for every value written out.
constexpr size_t kAliasBase = 10000;
// With 100 values written out, for example, aliases may add up to 10000 + 10 * 100 = 11000 values.
constexpr size_t kAliasFactor = 10;

constexpr std::string_view kStandardTag = "tag:yaml.org,2002:";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_octal(char c) {
    return c >= '0' && c <= '7';
}
bool is_hex(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Empty text doesn't match, so a lone "-" is left without digits in integer_form() and ends up as
// text.
template <class Predicate>
bool all_of(std::string_view text, Predicate predicate) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!predicate(c)) return false;
    }
    return true;
}

// Empty plain text counts as null, which is what "key:" with nothing after it gives.
bool is_null_text(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

std::optional<bool> bool_of(std::string_view text) {
    if (text == "true" || text == "True" || text == "TRUE") return true;
    if (text == "false" || text == "False" || text == "FALSE") return false;
    return std::nullopt;
}

// The integer forms of the core schema: [-+]?[0-9]+, 0o[0-7]+ and 0x[0-9a-fA-F]+.
struct IntegerForm {
    std::string_view digits;
    int base = 10;
    bool negative = false;
};

// Finds the form only; whether the number fits is left to integer_value(), so that a too large
// integer can be told from text. A sign goes with decimal digits only: "-0x1F" is no integer.
// Leading zeros don't mean octal: "010" is 10.
std::optional<IntegerForm> integer_form(std::string_view text) {
    if (text.size() > 2 && text[0] == '0' && text[1] == 'o' && all_of(text.substr(2), is_octal)) {
        return IntegerForm{text.substr(2), 8, false};
    }
    if (text.size() > 2 && text[0] == '0' && text[1] == 'x' && all_of(text.substr(2), is_hex)) {
        return IntegerForm{text.substr(2), 16, false};
    }
    IntegerForm form;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        form.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (!all_of(text, is_digit)) return std::nullopt;
    form.digits = text;
    return form;
}

// Nothing when the magnitude does not fit in 64 bits.
std::optional<int64_t> integer_value(const IntegerForm& form) {
    uint64_t magnitude = 0;
    const char* end = form.digits.data() + form.digits.size();
    // The digits come without sign or prefix, because from_chars takes neither "0x" nor "0o" and
    // accepts no sign for an unsigned type.
    const auto [stop, error] = std::from_chars(form.digits.data(), end, magnitude, form.base);
    if (error != std::errc() || stop != end) return std::nullopt;
    constexpr uint64_t kMax = std::numeric_limits<int64_t>::max();
    if (form.negative) {
        // The negative range reaches one further than the positive: -9223372036854775808 is valid,
        // but its magnitude doesn't fit in int64_t, so it can't be made by negating and is
        // returned as the minimum directly.
        if (magnitude > kMax + 1) return std::nullopt;
        return magnitude == kMax + 1 ? std::numeric_limits<int64_t>::min()
                                     : -static_cast<int64_t>(magnitude);
    }
    if (magnitude > kMax) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?
bool is_real_number(std::string_view text) {
    // Walks the pattern from left to right with i as the position. "-1.5e3" has one whole digit,
    // one fraction digit and an exponent; "5." and ".5" pass because one side of the point is
    // enough; "." and "1e" fail for want of digits.
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const size_t whole = digits();
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (digits() == 0) return false;
    }
    // Anything left over, as in "1.2.3", makes the text no number.
    return i == text.size();
}

std::optional<double> special_real(std::string_view text) {
    std::string_view body = text;
    double sign = 1.0;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
        sign = body[0] == '-' ? -1.0 : 1.0;
        body.remove_prefix(1);
    }
    if (body == ".inf" || body == ".Inf" || body == ".INF") {
        return sign * std::numeric_limits<double>::infinity();
    }
    // Compared with the whole text and not the body, so a signed ".nan" is not a NaN, while
    // "-.inf" is negative infinity.
    if (text == ".nan" || text == ".NaN" || text == ".NAN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::nullopt;
}

// Nothing when the text is no real or its value is out of range.
std::optional<double> real_value(std::string_view text) {
    if (const std::optional<double> special = special_real(text)) return special;
    // The pattern is checked first because from_chars would also accept words such as "inf" and
    // "nan", which must stay text here.
    if (!is_real_number(text)) return std::nullopt;
    // from_chars accepts a leading minus but no plus.
    if (text[0] == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string quoted(std::string_view text) {
    constexpr size_t kShown = 40;
    if (text.size() <= kShown) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kShown)) + "...'";
}

bool is_standard(const std::string& tag, std::string_view name) {
    return tag.size() == kStandardTag.size() + name.size() && tag.starts_with(kStandardTag) &&
           std::string_view(tag).substr(kStandardTag.size()) == name;
}

// Turns the long form of a standard tag back into the way it is usually written:
// "tag:yaml.org,2002:int" is shown as "!!int".
std::string shown_tag(const std::string& tag) {
    if (tag.starts_with(kStandardTag)) return "!!" + tag.substr(kStandardTag.size());
    return tag;
}

}  // namespace

YamlValueReader::YamlValueReader(YamlEventStream& stream, ResourceLoader* loader)
    : stream_(stream), loader_(loader) {}

std::optional<Variant> YamlValueReader::read() {
    path_.clear();
    // The value itself has no key in this read, so both marks are its own start. This must come
    // before read_node(), which moves the stream on.
    note_place(stream_.current().mark, stream_.current().mark);
    std::optional<Built> built = read_node(0);
    if (!built) return std::nullopt;
    return std::move(built->value);
}

std::optional<Variant> YamlValueReader::read_document() {
    using Kind = YamlEvent::Kind;
    const auto take = [&](Kind kind, const char* message) {
        if (stream_.failed()) return false;
        if (!stream_.is(kind)) return fail(stream_.current().mark, message);
        return stream_.advance();
    };
    if (!take(Kind::StreamStart, "not a YAML text")) return std::nullopt;
    if (stream_.is(Kind::StreamEnd)) {
        fail(stream_.current().mark, "the file is empty");
        return std::nullopt;
    }
    if (!take(Kind::DocumentStart, "a document must start here")) return std::nullopt;
    std::optional<Variant> value = read();
    if (!value || !take(Kind::DocumentEnd, "the document does not end here")) return std::nullopt;
    if (!stream_.is(Kind::StreamEnd)) {
        fail(stream_.current().mark, "the file holds more than one document");
        return std::nullopt;
    }
    return value;
}

// Returns false so that a caller with a bool result can record the error and leave in one
// statement.
bool YamlValueReader::fail(const YamlMark& mark, const std::string& message) {
    stream_.fail(mark, message);
    return false;
}

void YamlValueReader::note_place(const YamlMark& key, const YamlMark& value) {
    if (sources_) sources_->add(path_, {key, value});
}

std::optional<YamlValueReader::Built> YamlValueReader::read_node(int depth) {
    if (stream_.failed()) return std::nullopt;
    const YamlEvent& event = stream_.current();
    // Copied because the readers below move the stream past this event before the anchor is
    // stored.
    const std::string anchor = event.anchor;
    std::optional<Built> built;
    switch (event.kind) {
        case YamlEvent::Kind::Scalar:
            built = read_scalar();
            break;
        case YamlEvent::Kind::SequenceStart:
            built = read_sequence(depth);
            break;
        case YamlEvent::Kind::MappingStart:
            built = read_mapping(depth);
            break;
        case YamlEvent::Kind::Alias:
            // Returns at once: an alias event carries in its anchor field the name it refers to,
            // and storing that below would register the name again.
            return read_alias(depth);
        default:
            fail(event.mark, "a value is missing here");
            return std::nullopt;
    }
    // Stored only once the node is complete, so an alias inside its own node can't refer to that
    // node and no value can contain itself. A later anchor of the same name replaces the earlier
    // one for the aliases that follow.
    if (built && !anchor.empty()) anchors_[anchor] = {built->value, built->nodes, built->depth};
    return built;
}

std::optional<YamlValueReader::Built> YamlValueReader::read_scalar() {
    const YamlEvent& event = stream_.current();
    const YamlMark mark = event.mark;
    const std::string& tag = event.tag;
    // The tag and the text refer to the current event, so the stream may move on only after the
    // value has been built from them.
    const std::string_view text = event.value;
    Variant value;

    const auto need = [&](bool ok, const char* what) {
        if (!ok) fail(mark, quoted(text) + " is not " + what);
        return ok;
    };

    // The order of the tests matters: "12" fits the pattern of a real as well, so integers are
    // tried first, and text is what remains when nothing else fits.
    if (tag.empty() && event.plain) {
        if (is_null_text(text)) {
            value = Variant();
        } else if (const std::optional<bool> flag = bool_of(text)) {
            value = *flag;
        } else if (const std::optional<IntegerForm> form = integer_form(text)) {
            const std::optional<int64_t> number = integer_value(*form);
            if (!need(number.has_value(), "an integer within 64 bits")) return std::nullopt;
            value = *number;
        } else if (const std::optional<double> real = real_value(text)) {
            // The text looks like a real but real_value() gave nothing, as with "1e999". That is
            // an error rather than a silent fall back to text.
            value = *real;
        } else if (is_real_number(text)) {
            fail(mark, quoted(text) + " is out of the range of reals");
            return std::nullopt;
        } else {
            value = std::string(text);
        }
    } else if (tag.empty() || tag == "!" || is_standard(tag, "str")) {
        // Quoted and block scalars come here without a tag, so "12" in quotes stays text. The tag
        // "!" forces the same for a plain scalar.
        value = std::string(text);
    } else if (is_standard(tag, "int")) {
        const std::optional<IntegerForm> form = integer_form(text);
        const std::optional<int64_t> number = form ? integer_value(*form) : std::nullopt;
        if (!need(number.has_value(), "an integer within 64 bits")) return std::nullopt;
        value = *number;
    } else if (is_standard(tag, "float")) {
        // Integer forms are tried first so that !!float takes them too: 0x10 becomes 16.0. Decimal
        // digits too many for 64 bits still go through real_value().
        const std::optional<IntegerForm> form = integer_form(text);
        const std::optional<int64_t> number = form ? integer_value(*form) : std::nullopt;
        const std::optional<double> real =
            number ? std::optional<double>(static_cast<double>(*number)) : real_value(text);
        if (!need(real.has_value(), "a real")) return std::nullopt;
        value = *real;
    } else if (is_standard(tag, "bool")) {
        const std::optional<bool> flag = bool_of(text);
        if (!need(flag.has_value(), "true or false")) return std::nullopt;
        value = *flag;
    } else if (is_standard(tag, "null")) {
        // Nothing to assign, since value starts out as null.
        if (!need(is_null_text(text), "null")) return std::nullopt;
    } else if (tag == "!color") {
        const std::optional<Color> color = Color::from_hex(text);
        if (!need(color.has_value(), "a colour (\"#rrggbb\" or \"#aarrggbb\")")) {
            return std::nullopt;
        }
        value = *color;
    } else if (tag == "!res") {
        if (!loader_) {
            fail(mark, "!res is not allowed in this file");
            return std::nullopt;
        }
        const std::string path(text);
        const Ref<Resource> resource = loader_->load(path);
        if (resource) {
            value = resource;
        } else {
            // A resource that can't be loaded is no error of this text: the stream isn't failed,
            // the value stays null and reading goes on.
            print_line("%s:%s:%s: the resource %s could not be loaded; the value is null",
                       stream_.source(), mark.line, mark.column, quoted(path));
        }
    } else if (tag == "!vec2") {
        fail(mark, "!vec2 takes a list [x, y]");
        return std::nullopt;
    } else {
        fail(mark, "unknown tag " + shown_tag(tag));
        return std::nullopt;
    }

    // Counts towards what aliases may add, so only values written out in the text raise that
    // limit.
    ++parsed_nodes_;
    if (!stream_.advance()) return std::nullopt;
    return Built{std::move(value), 1, 0};
}

// The outermost collection has depth 0, so depths 0 to 99 are let in and a hundred levels can be
// nested.
bool YamlValueReader::enter_collection(const YamlMark& mark, int depth) {
    if (depth >= kMaxDepth) {
        fail(mark, "the data is nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }
    ++parsed_nodes_;
    return stream_.advance();
}

std::optional<YamlValueReader::Built> YamlValueReader::read_sequence(int depth) {
    const YamlMark mark = stream_.current().mark;
    // Copied, because the tag is needed again after the items have been read.
    const std::string tag = stream_.current().tag;
    if (!tag.empty() && tag != "!vec2" && !is_standard(tag, "seq")) {
        fail(mark, "unknown tag " + shown_tag(tag) + " on a list");
        return std::nullopt;
    }
    if (!enter_collection(mark, depth)) return std::nullopt;

    // Counts the list itself as one node and one level. For [1, [2, 3]] the inner list gives 3
    // nodes and depth 1, so the outer one ends with 1 + 1 + 3 = 5 nodes and depth 2.
    Built built{Array(), 1, 1};
    Array items;
    while (!stream_.is(YamlEvent::Kind::SequenceEnd)) {
        if (sources_) {
            // The number of items read so far is the index of the one about to be read.
            path_.emplace_back(static_cast<int64_t>(items.size()));
            note_place(stream_.current().mark, stream_.current().mark);
        }
        std::optional<Built> item = read_node(depth + 1);
        // Popped before the result is checked, so path_ is balanced on failure as well.
        if (sources_) path_.pop_back();
        if (!item) return std::nullopt;
        built.nodes += item->nodes;
        built.depth = std::max(built.depth, item->depth + 1);
        items.push_back(std::move(item->value));
    }
    if (!stream_.advance()) return std::nullopt;

    // The list has become a single value, so it counts as one node without depth when an alias
    // repeats it.
    if (tag == "!vec2") {
        std::optional<Variant> vector = apply_sequence_tag(tag, mark, std::move(items));
        if (!vector) return std::nullopt;
        return Built{std::move(*vector), 1, 0};
    }
    built.value = std::move(items);
    return built;
}

std::optional<Variant> YamlValueReader::apply_sequence_tag(const std::string& tag,
                                                           const YamlMark& mark, Array items) {
    if (items.size() != 2 || !items[0].is_number() || !items[1].is_number()) {
        fail(mark, tag + " takes a list of two numbers [x, y]");
        return std::nullopt;
    }
    return Variant(Vec2(items[0].to_real(), items[1].to_real()));
}

std::optional<YamlValueReader::Built> YamlValueReader::read_mapping(int depth) {
    const YamlMark mark = stream_.current().mark;
    const std::string& tag = stream_.current().tag;
    if (!tag.empty() && !is_standard(tag, "map")) {
        fail(mark, "unknown tag " + shown_tag(tag) + " on a map");
        return std::nullopt;
    }
    if (!enter_collection(mark, depth)) return std::nullopt;

    Built built{Variant(), 1, 1};
    Dictionary map;
    while (!stream_.is(YamlEvent::Kind::MappingEnd)) {
        // Kept for the errors about the key and as the key's place in the source map, as the
        // stream will have moved on by then.
        const YamlMark key_mark = stream_.current().mark;
        std::optional<Built> key = read_node(depth + 1);
        if (!key) return std::nullopt;
        if (key->value.is_array() || key->value.is_dictionary() || key->value.is_object()) {
            fail(key_mark, "a map key must be a single value, not a list, map or resource");
            return std::nullopt;
        }
        const size_t size_before = map.size();
        // Looking up a new key inserts an empty slot and the size grows; an unchanged size means
        // that the key was there already. For {a: 1, a: 2} the second lookup leaves the size at 1.
        Variant& slot = map[key->value];
        if (map.size() == size_before) {
            fail(key_mark, "duplicate key " + quoted(key->value.to_string()));
            return std::nullopt;
        }
        if (sources_) {
            path_.push_back(key->value);
            note_place(key_mark, stream_.current().mark);
        }
        // The slot is a reference into map, so nothing may be inserted in map until the value has
        // been assigned. Nested maps are built in Dictionaries of their own.
        std::optional<Built> value = read_node(depth + 1);
        if (sources_) path_.pop_back();
        if (!value) return std::nullopt;
        built.nodes += key->nodes + value->nodes;
        // The key's depth is left out because a key is a single value and adds no level.
        built.depth = std::max(built.depth, value->depth + 1);
        slot = std::move(value->value);
    }
    if (!stream_.advance()) return std::nullopt;
    built.value = std::move(map);
    return built;
}

std::optional<YamlValueReader::Built> YamlValueReader::read_alias(int depth) {
    const YamlEvent& event = stream_.current();
    const auto it = anchors_.find(event.anchor);
    if (it == anchors_.end()) {
        fail(event.mark, "unknown alias *" + event.anchor);
        return std::nullopt;
    }
    const Anchored& anchored = it->second;
    // Charged before the copy is made, so an alias beyond the limit costs no memory. The count
    // covers what earlier aliases brought into the anchored value, so nested aliases are charged
    // at their full expanded size.
    expanded_nodes_ += anchored.nodes;
    if (expanded_nodes_ > kAliasBase + kAliasFactor * parsed_nodes_) {
        fail(event.mark, "aliases expand the data far beyond its written size");
        return std::nullopt;
    }
    // The same limit as for written collections: at depth 98 an anchored value with two levels
    // still fits, one with three doesn't.
    if (depth + anchored.depth > kMaxDepth) {
        fail(event.mark, "the data is nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return std::nullopt;
    }
    // Each alias gets its own duplicate instead of the anchored value, with the stored counts
    // passed on to the collection around it.
    Built built{anchored.value.duplicate(true), anchored.nodes, anchored.depth};
    if (!stream_.advance()) return std::nullopt;
    return built;
}

}  // namespace vn
