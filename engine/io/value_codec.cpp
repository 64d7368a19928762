/*
 * Turns a Variant tree into a flat byte stream and back. Encoder and Decoder mirror each other: a
 * value function switches on the type or tag and reaches itself again through the container
 * functions, passing the nesting depth down. The Encoder appends to one buffer, while the Decoder
 * moves pos_ forward over the caller's bytes and checks what is left before reading. A failure
 * stores its message in error_ and returns false, which callers pass up until run() turns it into
 * an IoStatus. A change to the layout must be made in both classes.
 */
#include "engine/io/value_codec.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/image/image.h"
#include "engine/io/dictionary_data.h"

namespace vn {
namespace {

// These numbers are written to files, so changing or reusing one would misread data already
// stored. False and true have a tag each and need no body.
enum Tag : uint8_t {
    kNil = 0x00,
    kFalse = 0x01,
    kTrue = 0x02,
    kInt = 0x03,
    kReal = 0x04,
    kText = 0x05,
    kVec2 = 0x06,
    kColor = 0x07,
    kArray = 0x08,
    kDictionary = 0x09,
    kDictionaryData = 0x0A,
    kImage = 0x0B,
};

constexpr uint8_t kMagic[3] = {'V', 'N', 'V'};
// The version byte follows the magic, so the header takes 3 + 1 = 4 bytes.
constexpr size_t kHeaderSize = sizeof kMagic + 1;

// Unsigned integers in the stored (little-endian) byte order.
template <class T>
T to_little_endian(T value) {
    // On a big-endian machine the loop takes bytes from the low end and pushes them in from the
    // right: 0x01020304 becomes 0x04030201. Swapping twice gives the value back, so the same
    // function serves writing and reading.
    if constexpr (std::endian::native == std::endian::big) {
        T swapped = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            swapped = static_cast<T>((swapped << 8) | ((value >> (8 * i)) & 0xFF));
        }
        return swapped;
    }
    return value;
}

// Copies through memcpy because a field can start at any offset, where a read through a T pointer
// could be misaligned. The caller must have checked that sizeof(T) bytes are there.
template <class T>
T load_le(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return to_little_endian(value);
}

// Compares the address of the class record, so an object of a derived class does not match. This
// keeps a subclass from being stored as its base and losing what it adds, and it makes the
// static_casts in put_object() valid.
bool is_class(const Object& object, const ClassInfo& info) {
    return &object.class_info() == &info;
}

// Writes one value after the stream header; the first failure ends the walk.
class Encoder {
public:
    explicit Encoder(ValueCodec::Objects objects) : objects_(objects) {}

    // Starts the buffer with the header, then appends the value at depth 0. On failure the
    // half-written bytes stay in out_ and are not handed out; on success the buffer is moved out
    // rather than copied.
    IoResult<std::vector<uint8_t>> run(const Variant& value) {
        out_.assign(std::begin(kMagic), std::end(kMagic));
        out_.push_back(ValueCodec::kVersion);
        if (!put_value(value, 0)) {
            return IoStatus::failure(Error::InvalidParameter, "cannot store the value: " + error_);
        }
        return std::move(out_);
    }

private:
    // Depth counts the containers around the value. Only lists, dictionaries and records test it,
    // since nothing else can nest.
    bool put_value(const Variant& value, int depth) {
        switch (value.type()) {
            case Variant::Type::Nil:
                put_u8(kNil);
                return true;
            case Variant::Type::Bool:
                put_u8(value.as_bool() ? kTrue : kFalse);
                return true;
            case Variant::Type::Int:
                put_u8(kInt);
                // The cast keeps the two's complement bits: 5 is stored as 03 05 and seven zero
                // bytes, -1 as 03 and eight ff bytes.
                put_le(static_cast<uint64_t>(value.as_int()));
                return true;
            case Variant::Type::Real:
                put_u8(kReal);
                // Storing the bits rather than digits brings back the exact value, negative zero
                // included.
                put_le(std::bit_cast<uint64_t>(value.as_real()));
                return true;
            case Variant::Type::String: {
                const std::string& text = value.as_string();
                put_u8(kText);
                // The text "hi" becomes 05 02 00 00 00 68 69: tag, size in bytes, then the bytes
                // without a terminator.
                if (!put_size(text.size(), "a text")) return false;
                out_.insert(out_.end(), text.begin(), text.end());
                return true;
            }
            case Variant::Type::Vec2:
                put_u8(kVec2);
                put_le(std::bit_cast<uint64_t>(value.as_vec2().x));
                put_le(std::bit_cast<uint64_t>(value.as_vec2().y));
                return true;
            case Variant::Type::Color: {
                const Color color = value.as_color();
                put_u8(kColor);
                for (float channel : {color.r, color.g, color.b, color.a}) {
                    put_le(std::bit_cast<uint32_t>(channel));
                }
                return true;
            }
            case Variant::Type::Array: {
                // Tested before descending, because a list that holds itself would otherwise
                // recurse until the stack ran out.
                if (!enter(depth)) return false;
                const Array& array = value.as_array();
                put_u8(kArray);
                if (!put_size(array.size(), "a list")) return false;
                for (const Variant& element : array) {
                    if (!put_value(element, depth + 1)) return false;
                }
                return true;
            }
            case Variant::Type::Dictionary:
                if (!enter(depth)) return false;
                put_u8(kDictionary);
                return put_pairs(value.as_dictionary(), depth);
            case Variant::Type::Object:
                return put_object(value, depth);
        }
        // Reached only when type() gives something outside the cases above, as each of them
        // returns.
        return fail("it holds a value of unknown type");
    }

    // Shared by dictionaries and DictionaryData records, whose bodies are the same after the tag.
    // Keys go through put_value() too, so they keep their type, and a container inside a key
    // counts towards the depth.
    bool put_pairs(const Dictionary& dictionary, int depth) {
        if (!put_size(dictionary.size(), "a dictionary")) return false;
        for (const auto& [key, element] : dictionary) {
            if (!put_value(key, depth + 1) || !put_value(element, depth + 1)) return false;
        }
        return true;
    }

    // The order of the tests matters: the pointer must be known to be non-null before its class
    // name goes into a message, and the mode comes before the class, so in Refused mode the
    // message blames the mode whatever the class is.
    bool put_object(const Variant& value, int depth) {
        const Object* object = value.to_object();
        if (!object) return fail("it holds a freed object");
        if (objects_ == ValueCodec::Objects::Refused) {
            return fail("it holds an object (" + object->get_class() +
                        ") and objects are not allowed");
        }
        if (is_class(*object, DictionaryData::class_static())) {
            if (!enter(depth)) return false;
            // The separate tag is what makes the decoder build a record again instead of a plain
            // dictionary.
            put_u8(kDictionaryData);
            return put_pairs(static_cast<const DictionaryData*>(object)->data(), depth);
        }
        if (is_class(*object, Image::class_static())) {
            return put_image(*static_cast<const Image*>(object));
        }
        return fail("it holds an object of class " + object->get_class() +
                    "; only DictionaryData and Image can be stored");
    }

    // Applies the same side limit and size match as take_image(), so an image that the decoder
    // would refuse on those grounds is not written.
    bool put_image(const Image& image) {
        if (image.width() > ValueCodec::kMaxImageSide ||
            image.height() > ValueCodec::kMaxImageSide) {
            return fail(format("it holds an image of %sx%s, larger than %s a side", image.width(),
                               image.height(), ValueCodec::kMaxImageSide));
        }
        const size_t size = Image::data_size(image.width(), image.height(), image.format());
        if (image.data().size() != size)
            return fail("it holds an image whose data does not fit its size");
        put_u8(kImage);
        put_le(static_cast<uint32_t>(image.width()));
        put_le(static_cast<uint32_t>(image.height()));
        // The enum's number goes into the stream, so the order of Image::Format is part of the
        // stored form.
        put_u8(static_cast<uint8_t>(image.format()));
        if (!put_size(size, "an image")) return false;
        out_.insert(out_.end(), image.data().begin(), image.data().end());
        return true;
    }

    // Depth starts at 0, so with kMaxDepth at 64 the depths 0 to 63 pass and a 65th nested
    // container fails. A number inside the 64th has depth 64 and is still stored, since it does
    // not come through here.
    bool enter(int depth) {
        if (depth < ValueCodec::kMaxDepth) return true;
        return fail(format("containers nest deeper than %s levels, or one holds itself",
                           ValueCodec::kMaxDepth));
    }

    // A u32 holds at most 4294967295; a larger size would be cut by the cast and no longer match
    // the data after it.
    bool put_size(size_t size, const char* what) {
        if (size > std::numeric_limits<uint32_t>::max()) {
            return fail(format("%s is too large to be stored", what));
        }
        put_le(static_cast<uint32_t>(size));
        return true;
    }

    void put_u8(uint8_t byte) { out_.push_back(byte); }

    template <class T>
    void put_le(T value) {
        const T stored = to_little_endian(value);
        // The offset is taken before resize() and the pointer after it, because growing can move
        // the buffer.
        const size_t at = out_.size();
        out_.resize(at + sizeof stored);
        std::memcpy(out_.data() + at, &stored, sizeof stored);
    }

    // Returns false so that a caller can record the reason and give up in one statement.
    bool fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    ValueCodec::Objects objects_;
    std::vector<uint8_t> out_;
    std::string error_;
};

// Reads one value from a whole stream; the first failure ends the walk and the partly built
// value is dropped with it.
class Decoder {
public:
    Decoder(std::span<const uint8_t> bytes, ValueCodec::Objects objects)
        : bytes_(bytes), objects_(objects) {}

    IoResult<Variant> run() {
        // The size test comes first and guards both the memcmp and the read of the version byte
        // below.
        if (bytes_.size() < kHeaderSize || std::memcmp(bytes_.data(), kMagic, sizeof kMagic) != 0) {
            return IoStatus::failure(Error::FileCorrupt, "not value data (no value header)");
        }
        if (bytes_[sizeof kMagic] != ValueCodec::kVersion) {
            return IoStatus::failure(
                Error::FileCorrupt, format("value data of version %s, which this build cannot read",
                                           bytes_[sizeof kMagic]));
        }
        pos_ = kHeaderSize;
        Variant value;
        if (!take_value(value, 0)) return failure();
        if (pos_ != bytes_.size()) {
            fail_at(pos_, format("%s bytes after the value", bytes_.size() - pos_));
            return failure();
        }
        return value;
    }

private:
    // at keeps the position of the tag, so messages about an unknown tag, a refused object or too
    // deep nesting point to where the value starts, not to where reading had got.
    bool take_value(Variant& out, int depth) {
        const size_t at = pos_;
        if (!need(1, "a value")) return false;
        const uint8_t tag = bytes_[pos_++];
        switch (tag) {
            case kNil:
                out = Variant();
                return true;
            case kFalse:
                out = false;
                return true;
            case kTrue:
                out = true;
                return true;
            case kInt: {
                if (!need(8, "an integer")) return false;
                out = static_cast<int64_t>(take_le<uint64_t>());
                return true;
            }
            case kReal: {
                if (!need(8, "a real")) return false;
                out = std::bit_cast<double>(take_le<uint64_t>());
                return true;
            }
            case kText:
                return take_text(out);
            case kVec2: {
                if (!need(16, "a Vec2")) return false;
                // x and y are read in separate statements because each read moves pos_ and C++
                // leaves the evaluation order of function arguments open.
                const double x = std::bit_cast<double>(take_le<uint64_t>());
                const double y = std::bit_cast<double>(take_le<uint64_t>());
                out = Vec2(x, y);
                return true;
            }
            case kColor: {
                if (!need(16, "a colour")) return false;
                float channels[4];
                for (float& channel : channels) channel = std::bit_cast<float>(take_le<uint32_t>());
                out = Color(channels[0], channels[1], channels[2], channels[3]);
                return true;
            }
            case kArray:
                return enter(at, depth) && take_array(out, depth);
            case kDictionary: {
                Dictionary dictionary;
                // The pairs go into a local dictionary, so out is assigned only once all of them
                // have been read.
                if (!enter(at, depth) || !take_pairs(dictionary, depth)) return false;
                out = std::move(dictionary);
                return true;
            }
            case kDictionaryData: {
                Dictionary data;
                // The mode is checked first, so with objects refused nothing of the record's body
                // is read.
                if (!allow_object(at, "DictionaryData") || !enter(at, depth) ||
                    !take_pairs(data, depth)) {
                    return false;
                }
                out = make_ref<DictionaryData>(std::move(data));
                return true;
            }
            case kImage:
                return allow_object(at, "Image") && take_image(out);
            default:
                return fail_at(at, format("unknown tag 0x%s", hex_byte(tag)));
        }
    }

    bool take_text(Variant& out) {
        uint32_t size = 0;
        // The second check runs before the string is built, so a size field claiming 4 GB in a
        // short stream fails without allocating.
        if (!take_size(size, "a text") || !need(size, "a text")) return false;
        out = std::string(reinterpret_cast<const char*>(bytes_.data() + pos_), size);
        pos_ += size;
        return true;
    }

    bool take_array(Variant& out, int depth) {
        uint32_t count = 0;
        if (!take_size(count, "a list")) return false;
        // Every element takes at least its tag byte.
        if (count > remaining()) {
            // A count of 1000 with 10 bytes left ends here, before a vector of that many Variants
            // is made.
            return fail_at(pos_,
                           format("a list of %s values with %s bytes left", count, remaining()));
        }
        std::vector<Variant> values(count);
        for (Variant& element : values) {
            if (!take_value(element, depth + 1)) return false;
        }
        out = Array(std::move(values));
        return true;
    }

    // On failure out may hold the pairs read so far; both callers pass a local and drop it.
    bool take_pairs(Dictionary& out, int depth) {
        uint32_t count = 0;
        if (!take_size(count, "a dictionary")) return false;
        // Every pair takes at least a key's tag byte and a value's.
        if (count > remaining() / 2) {
            // With 5 bytes left, 5 / 2 allows 2 pairs. Halving the bytes avoids doubling the
            // count, which could wrap in 32 bits.
            return fail_at(
                pos_, format("a dictionary of %s pairs with %s bytes left", count, remaining()));
        }
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = pos_;
            Variant key;
            Variant value;
            if (!take_value(key, depth + 1) || !take_value(value, depth + 1)) return false;
            // The [] operator adds a missing key and returns the slot of an existing one, so a
            // size that has not grown means the key was there already. One lookup thus finds the
            // duplicate and gives the place to fill.
            const size_t size_before = out.size();
            Variant& slot = out[key];
            if (out.size() == size_before) {
                return fail_at(at, "a duplicate dictionary key " + shortened(key.to_string()));
            }
            slot = std::move(value);
        }
        return true;
    }

    bool take_image(Variant& out) {
        const size_t at = pos_;
        // Two u32 sides and the format byte: 4 + 4 + 1 = 9.
        if (!need(9, "an image header")) return false;
        const uint32_t width = take_le<uint32_t>();
        const uint32_t height = take_le<uint32_t>();
        const uint8_t format_byte = bytes_[pos_++];
        // The sides are limited while still unsigned, so 0xffffffff fails here instead of turning
        // negative in the casts to int below.
        if (width > ValueCodec::kMaxImageSide || height > ValueCodec::kMaxImageSide) {
            return fail_at(at, format("an image of %sx%s, larger than %s a side", width, height,
                                      ValueCodec::kMaxImageSide));
        }
        // DXT5 is taken as the highest format number; a format added after it must move this
        // bound, or its images would be refused.
        if (format_byte > static_cast<uint8_t>(Image::Format::DXT5)) {
            return fail_at(at, format("an image of unknown format %s", format_byte));
        }
        const auto image_format = static_cast<Image::Format>(format_byte);
        const size_t expected =
            Image::data_size(static_cast<int>(width), static_cast<int>(height), image_format);
        uint32_t size = 0;
        if (!take_size(size, "image data")) return false;
        // The sides and the format already fix the size, so the stored one must agree before any
        // pixel data is copied.
        if (size != expected) {
            return fail_at(at, format("a %sx%s %s image with %s bytes of data instead of %s", width,
                                      height, Image::format_name(image_format), size, expected));
        }
        if (!need(size, "image data")) return false;
        std::vector<uint8_t> data(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
        pos_ += size;
        Ref<Image> image = Image::create(static_cast<int>(width), static_cast<int>(height),
                                         image_format, std::move(data));
        if (!image) return fail_at(at, "an image that cannot be made");
        out = image;
        return true;
    }

    bool allow_object(size_t at, const char* class_name) {
        if (objects_ == ValueCodec::Objects::Allowed) return true;
        return fail_at(at,
                       std::string("an object (") + class_name + ") where objects are not allowed");
    }

    bool enter(size_t at, int depth) {
        if (depth < ValueCodec::kMaxDepth) return true;
        return fail_at(at,
                       format("containers nested deeper than %s levels", ValueCodec::kMaxDepth));
    }

    bool take_size(uint32_t& size, const char* what) {
        if (!need(4, what)) return false;
        size = take_le<uint32_t>();
        return true;
    }

    // Compares with what is left instead of adding count to pos_, so a large count cannot wrap.
    // take_le() and the direct reads of bytes_ in the take functions rely on this having passed.
    bool need(size_t count, const char* what) {
        if (count <= remaining()) return true;
        return fail_at(pos_, format("the data ends inside %s (%s bytes needed, %s left)", what,
                                    count, remaining()));
    }

    template <class T>
    T take_le() {
        const T value = load_le<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return value;
    }

    // Cannot wrap below zero, because pos_ moves only over bytes that need() or the header test
    // has confirmed.
    size_t remaining() const { return bytes_.size() - pos_; }

    // Keeps messages about a key or a value to one readable line.
    static std::string shortened(std::string text) {
        constexpr size_t kLongest = 40;
        if (text.size() > kLongest) {
            text.resize(kLongest);
            text.append("...");
        }
        return text;
    }

    // High half first: 0x1f gives "1f", and 0x0c keeps its zero as "0c".
    static std::string hex_byte(uint8_t byte) {
        static constexpr char kDigits[] = "0123456789abcdef";
        return {kDigits[byte >> 4], kDigits[byte & 0xF]};
    }

    // The position counts from 0 at the first header byte, so the tag of the outermost value is at
    // byte 4.
    bool fail_at(size_t at, std::string what) {
        error_ = std::move(what) + " at byte " + std::to_string(at);
        return false;
    }

    IoStatus failure() const {
        return IoStatus::failure(Error::FileCorrupt, "damaged value data: " + error_);
    }

    std::span<const uint8_t> bytes_;
    ValueCodec::Objects objects_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

IoResult<std::vector<uint8_t>> ValueCodec::encode(const Variant& value, Objects objects) {
    return Encoder(objects).run(value);
}

IoResult<Variant> ValueCodec::decode(std::span<const uint8_t> bytes, Objects objects) {
    return Decoder(bytes, objects).run();
}

}  // namespace vn
