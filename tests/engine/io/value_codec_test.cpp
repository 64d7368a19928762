/*
 * Checks the binary form of values in both directions: what encode writes, decode must give back,
 * and whatever cannot be stored or read must fail with a reason and no partial result. Valid
 * values come from a table of round trips, run with objects refused and with objects allowed.
 * Damaged input is put together with a small byte builder, because the encoder would not produce
 * it. Byte positions in the expected messages count from the start of the data, including the four
 * header bytes. The last test cuts one stored value at every possible length.
 */
#include "engine/io/value_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/image/image.h"
#include "engine/io/dictionary_data.h"
#include "tests/support/same_value.h"

namespace vn {
namespace {

using Objects = ValueCodec::Objects;
using test::same_value;

// Tags of the stored form, as documented in value_codec.h.
enum : uint8_t {
    // The order is the format: values count up from 0, so inserting a tag in the middle would
    // renumber those after it. kImage is 11, which makes 0x0C the first unknown tag.
    kNil,
    kFalse,
    kTrue,
    kInt,
    kReal,
    kText,
    kVec2,
    kColor,
    kArray,
    kDictionary,
    kDictionaryData,
    kImage
};

// Builds a stored form byte by byte, to feed the decoder what the encoder never writes.
class Stream {
public:
    // Starts with the complete four-byte header, so the first tag appended lands at byte 4.
    Stream() : bytes_{'V', 'N', 'V', ValueCodec::kVersion} {}
    // Gives an empty stream, for headers that are wrong on purpose and for fragments to be
    // repeated inside another stream.
    static Stream raw() {
        Stream stream;
        stream.bytes_.clear();
        return stream;
    }
    Stream& u8(uint8_t byte) {
        bytes_.push_back(byte);
        return *this;
    }
    Stream& u32(uint32_t value) { return le(value, 4); }
    Stream& i64(int64_t value) { return le(static_cast<uint64_t>(value), 8); }
    Stream& text(std::string_view text) {
        u8(kText).u32(static_cast<uint32_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    // The part must be a different stream, because a vector cannot insert a range of its own
    // elements into itself.
    Stream& repeat(const Stream& part, int times) {
        for (int i = 0; i < times; ++i) {
            bytes_.insert(bytes_.end(), part.bytes_.begin(), part.bytes_.end());
        }
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    // Writes the lowest byte first whatever the machine's own byte order: 258 in four bytes
    // becomes 2, 1, 0, 0.
    Stream& le(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

// Wraps nil in one more list per step, so depth 2 gives a list holding a list holding nil, and
// depth 0 gives nil alone.
Variant nested_lists(int depth) {
    Variant value;
    for (int i = 0; i < depth; ++i) value = Array{value};
    return value;
}

Variant image(int width, int height, Image::Format format) {
    Ref<Image> picture = Image::create(width, height, format);
    // Bytes step by 7 and wrap at 256, so neighbours differ and shifted or dropped image data
    // shows up in the comparison. An image of size 0x0 has no bytes to fill.
    for (size_t i = 0; i < picture->data().size(); ++i) {
        picture->data()[i] = static_cast<uint8_t>(i * 7);
    }
    return picture;
}

// A save record as the game keeps it: a record holding scalars, a dictionary and a picture.
Variant save_record() {
    return make_ref<DictionaryData>(Dictionary{
        {"dialog", 120},
        {"chapter", -1},
        {"choice", Dictionary{{"door", 1}}},
        {"thumb", image(8, 4, Image::Format::DXT5)},
        {"datetime", Dictionary{{"year", 2026}, {"month", 3}, {"dst", false}}},
    });
}

struct RoundTrip {
    const char* name;
    Variant value;
    // True when a DictionaryData or an Image occurs anywhere in the value, however deep; such a
    // value must fail to encode when objects are refused.
    bool has_objects = false;
};

std::vector<RoundTrip> round_trips() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The rows aim at the edges of each kind: both ends of the 64-bit range, a text whose explicit
    // length of 9 carries it past its zero byte, keys of many types in one dictionary, and lists
    // nested exactly to the limit. The 5x5 DXT1 image has sides that are not multiples of the
    // format's 4x4 blocks.
    return {
        {"nil", Variant()},
        {"false", false},
        {"true", true},
        {"zero", 0},
        {"smallest integer", std::numeric_limits<int64_t>::min()},
        {"largest integer", std::numeric_limits<int64_t>::max()},
        {"real", 0.1},
        {"negative zero", -0.0},
        {"infinity", -inf},
        {"not a number", nan},
        {"empty text", ""},
        {"text with a zero byte and UTF-8", std::string("caf\xc3\xa9\0end", 9)},
        {"Vec2", Vec2(100, 250.5)},
        {"Color", Color(0.1f, 0.2f, 0.3f, 0.4f)},
        {"empty list", Array()},
        {"mixed list", Array{1, 1.0, "1", Array{Vec2(4, 6)}, Dictionary{}}},
        {"dictionary in insertion order", Dictionary{{"z", 1}, {"a", 2}, {"m", 3}}},
        {"dictionary keys of every kind", Dictionary{{Variant(), 0},
                                                     {true, 1},
                                                     {7, 2},
                                                     {7.5, 3},
                                                     {"t", 4},
                                                     {Vec2(1, 2), 5},
                                                     {Color(1, 0, 0), 6},
                                                     {Array{1, 2}, 7},
                                                     {Dictionary{{1, 2}}, 8}}},
        {"read-line ranges", Dictionary{{"readed_line", Array{Vec2(4, 8), Vec2(10, 10)}}}},
        {"nested as deep as allowed", nested_lists(ValueCodec::kMaxDepth)},
        {"record", make_ref<DictionaryData>(Dictionary{{"current_page", 1}}), true},
        {"empty record", make_ref<DictionaryData>(), true},
        {"save record with a thumbnail", save_record(), true},
        {"RGBA8 image", image(3, 2, Image::Format::RGBA8), true},
        {"DXT1 image", image(5, 5, Image::Format::DXT1), true},
        {"empty image", image(0, 0, Image::Format::RGBA8), true},
        {"images in a list", Array{image(1, 1, Image::Format::RGBA8), Variant()}, true},
    };
}

TEST(ValueCodec, EveryKindOfValueComesBackExactlyInEachModeThatAdmitsIt) {
    for (const RoundTrip& c : round_trips()) {
        SCOPED_TRACE(c.name);
        for (Objects mode : {Objects::Refused, Objects::Allowed}) {
            const auto encoded = ValueCodec::encode(c.value, mode);
            // Refusal is the expected result here, and there are no bytes to decode, so the loop
            // moves on to the next mode.
            if (c.has_objects && mode == Objects::Refused) {
                EXPECT_FALSE(encoded.ok());
                continue;
            }
            ASSERT_TRUE(encoded.ok()) << encoded.message();
            const auto decoded = ValueCodec::decode(encoded.value(), mode);
            ASSERT_TRUE(decoded.ok()) << decoded.message();
            // A plain == would not do: NaN is unequal even to itself, and -0.0 equals 0.0 although
            // their bits differ.
            EXPECT_TRUE(same_value(decoded.value(), c.value));
            // The stored form is canonical: the decoded value encodes to the same bytes.
            EXPECT_EQ(ValueCodec::encode(decoded.value(), mode).value(), encoded.value());
        }
    }
}

TEST(ValueCodec, IntegerRealAndTextKeysStayApart) {
    const Dictionary table{{1, "integer"}, {1.0, "real"}, {"1", "text"}};
    const auto decoded =
        ValueCodec::decode(ValueCodec::encode(table, Objects::Refused).value(), Objects::Refused);
    ASSERT_TRUE(decoded.ok()) << decoded.message();
    const Dictionary& result = decoded.value().as_dictionary();
    // Three entries prove that no key was merged with another, although 1, 1.0 and the text 1 look
    // alike when printed.
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result.get(1), Variant("integer"));
    EXPECT_EQ(result.get(1.0), Variant("real"));
    EXPECT_EQ(result.get("1"), Variant("text"));
}

TEST(ValueCodec, TheStoredFormIsLittleEndianAndTagged) {
    const auto encoded = ValueCodec::encode(Array{258, "ab"}, Objects::Refused);
    // Reads as header and version, list tag with a count of 2, integer tag with 258 in eight bytes
    // (2, 1, then zeros), and text tag with a length of 2 before its letters. Changing any of this
    // makes stored data unreadable under the same version number.
    const std::vector<uint8_t> expected{'V', 'N', 'V', 1, kArray, 2,     0, 0, 0, kInt, 2,   1,  0,
                                        0,   0,   0,   0, 0,      kText, 2, 0, 0, 0,    'a', 'b'};
    EXPECT_EQ(encoded.value(), expected);
}

TEST(ValueCodec, ValuesThatCannotBeStoredAreRefusedWithTheReason) {
    Variant freed;
    {
        // Destroyed at the end of this block, which leaves freed referring to an object that no
        // longer exists.
        Object gone;
        freed = Variant(&gone);
    }
    Array holds_itself;
    // Copies of an Array share their contents, so the list becomes its own element, and an encoder
    // without a limit would never finish.
    holds_itself.push_back(holds_itself);
    struct Case {
        const char* name;
        Variant value;
        Objects mode;
        const char* reason;
    };
    const Case cases[] = {
        {"a record without objects", save_record(), Objects::Refused, "objects are not allowed"},
        {"an image deep inside, without objects",
         Dictionary{{"a", Array{image(1, 1, Image::Format::RGBA8)}}}, Objects::Refused,
         "(Image) and objects are not allowed"},
        {"an object of another class", make_ref<Resource>(), Objects::Allowed,
         "class Resource; only DictionaryData and Image"},
        {"a freed object", freed, Objects::Allowed, "freed object"},
        {"a list that holds itself", holds_itself, Objects::Refused, "or one holds itself"},
        {"nesting one level too deep", nested_lists(ValueCodec::kMaxDepth + 1), Objects::Refused,
         "deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto encoded = ValueCodec::encode(c.value, c.mode);
        ASSERT_FALSE(encoded.ok());
        EXPECT_EQ(encoded.error(), Error::InvalidParameter);
        // The value can still be asked for after a failure; it must be empty, so that no
        // half-written bytes can be saved.
        EXPECT_TRUE(encoded.value().empty());
        EXPECT_NE(encoded.message().find(c.reason), std::string::npos) << encoded.message();
    }
    holds_itself.clear();  // breaks the cycle so that the list is freed
}

TEST(ValueCodec, DamagedInputIsRejectedWithWhatAndWhere) {
    // Five bytes, a tag and a count of 1, whose single element is whatever comes next. Repeated,
    // it opens one level per copy: after the header, 64 levels take 320 bytes, so the tag that
    // goes too deep sits at byte 324.
    const Stream list_in_list = Stream::raw().u8(kArray).u32(1);
    // The same nesting through the key of a pair, which must count toward the depth just as a list
    // element does.
    const Stream key_in_key = Stream::raw().u8(kDictionary).u32(1);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
        // Objects are allowed unless a row says otherwise, so that a row about a damaged image
        // fails for its damage and not for being an object.
        Objects mode = Objects::Allowed;
    };
    // Each row has one fault and is otherwise consistent. The image 16385 wide states 16385 * 4 =
    // 65540 bytes, so only its width is wrong. Counts are compared with the bytes left: three
    // pairs need at least six bytes, and two remain. The duplicate key is at byte 19, after 4
    // header bytes, 5 for the dictionary's tag and count, and 10 for the first pair.
    const Case cases[] = {
        {"no bytes", {}, "not value data"},
        {"another header", Stream::raw().u8('V').u8('N').u8('X').u8(1).u8(kNil).bytes(),
         "not value data"},
        {"a newer version", Stream::raw().u8('V').u8('N').u8('V').u8(2).u8(kNil).bytes(),
         "version 2, which this build cannot read"},
        {"no value", Stream().bytes(), "ends inside a value"},
        {"an unknown tag", Stream().u8(0x0C).bytes(), "unknown tag 0x0c at byte 4"},
        {"a byte after the value", Stream().u8(kNil).u8(kNil).bytes(),
         "1 bytes after the value at byte 5"},
        {"a cut integer", Stream().u8(kInt).u32(7).bytes(), "ends inside an integer"},
        {"a text longer than the data", Stream().u8(kText).u32(1000).u8('a').bytes(),
         "ends inside a text (1000 bytes needed, 1 left)"},
        {"a list longer than the data", Stream().u8(kArray).u32(0xFFFFFFFF).bytes(),
         "a list of 4294967295 values with 0 bytes left"},
        {"a dictionary longer than the data",
         Stream().u8(kDictionary).u32(3).u8(kNil).u8(kNil).bytes(),
         "a dictionary of 3 pairs with 2 bytes left"},
        {"a duplicate key",
         Stream().u8(kDictionary).u32(2).u8(kInt).i64(1).u8(kNil).u8(kInt).i64(1).u8(kNil).bytes(),
         "duplicate dictionary key 1 at byte 19"},
        {"a record without objects", Stream().u8(kDictionaryData).u32(0).bytes(),
         "an object (DictionaryData) where objects are not allowed", Objects::Refused},
        {"an image without objects", Stream().u8(kImage).u32(0).u32(0).u8(0).u32(0).bytes(),
         "an object (Image) where objects are not allowed", Objects::Refused},
        {"an image of unknown format", Stream().u8(kImage).u32(1).u32(1).u8(3).u32(4).bytes(),
         "unknown format 3"},
        {"an image too wide", Stream().u8(kImage).u32(16385).u32(1).u8(0).u32(65540).bytes(),
         "larger than 16384 a side"},
        {"image data of the wrong size", Stream().u8(kImage).u32(2).u32(2).u8(0).u32(15).bytes(),
         "2x2 RGBA8 image with 15 bytes of data instead of 16"},
        {"cut image data", Stream().u8(kImage).u32(2).u32(2).u8(0).u32(16).u8(1).u8(2).bytes(),
         "ends inside image data (16 bytes needed, 2 left)"},
        {"a text in place of an image header", Stream().u8(kImage).u32(2).bytes(),
         "ends inside an image header"},
        {"a bomb of nested lists", Stream().repeat(list_in_list, 100000).u8(kNil).bytes(),
         "containers nested deeper than 64 levels at byte 324"},
        {"a bomb of nested keys", Stream().repeat(key_in_key, 100000).u8(kNil).bytes(),
         "containers nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = ValueCodec::decode(c.bytes, c.mode);
        ASSERT_FALSE(decoded.ok());
        // The same error covers damage, a newer version and refused objects; only the message
        // tells them apart.
        EXPECT_EQ(decoded.error(), Error::FileCorrupt);
        EXPECT_TRUE(decoded.value().is_nil()) << "no partial value";
        EXPECT_NE(decoded.message().find(c.reason), std::string::npos) << decoded.message();
    }
}

TEST(ValueCodec, EveryTruncationOfAStoredValueIsRejected) {
    // Together these use every tag of the enum. The final nil is a single byte, so cutting just
    // that byte leaves whole values behind, and only the list's count shows that one is gone.
    const Variant value = Array{
        save_record(), Dictionary{{"k", "text"}}, Vec2(1, 2), 2.5, Color(1, 1, 1), true, Variant()};
    const std::vector<uint8_t> whole = ValueCodec::encode(value, Objects::Allowed).value();
    // Stops one short of the full size, since the whole data does decode.
    for (size_t size = 0; size < whole.size(); ++size) {
        const auto decoded = ValueCodec::decode(std::span(whole).first(size), Objects::Allowed);
        ASSERT_FALSE(decoded.ok()) << "a prefix of " << size << " of " << whole.size() << " bytes";
        EXPECT_TRUE(decoded.value().is_nil());
    }
}

}  // namespace
}  // namespace vn
