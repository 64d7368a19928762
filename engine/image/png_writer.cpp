/*
 * Encodes a picture to PNG bytes in memory first and touches the disk after that succeeds. save()
 * takes the bytes from encode(), where an empty vector is the failure signal, so an existing file
 * is not truncated for a picture that cannot be encoded.
 */
#include "engine/image/png_writer.h"

#include <stb_image_write.h>

#include <cstdio>
#include <limits>

#include "engine/core/print.h"
#include "engine/image/image.h"

namespace vn {

namespace {

// The encoder's write callback: context is the vector whose address encode() passed in, and bytes
// are added at its end.
void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> PngWriter::encode(const Image& image) {
    std::vector<uint8_t> file;
    if (image.is_compressed() || image.is_empty()) return file;
    // The encoder counts row bytes in an int.
    if (image.width() > std::numeric_limits<int>::max() / 4) return file;
    const int stride = image.width() * 4;
    if (!stbi_write_png_to_func(append, &file, image.width(), image.height(), 4,
                                image.data().data(), stride)) {
        // Bytes may have arrived before the failure, and save() would take them for a finished
        // file.
        file.clear();
    }
    return file;
}

Error PngWriter::save(const Image& image, const std::string& path) {
    const std::vector<uint8_t> file = encode(image);
    if (file.empty()) {
        print_line("Cannot save %s as PNG: the picture is %s and %sx%s", path,
                   Image::format_name(image.format()), image.width(), image.height());
        return Error::InvalidParameter;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        print_line("Cannot save PNG: cannot open %s for writing", path);
        return Error::FileCantOpen;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Closing flushes buffered bytes, so a full disk may show up here although fwrite reported
    // success.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());  // a truncated PNG is worse than none
        print_line("Cannot save PNG: writing %s failed", path);
        return Error::FileCantWrite;
    }
    return Error::Ok;
}

}  // namespace vn
