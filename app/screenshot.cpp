/*
 * Reads the root viewport's picture back, turns it upright and writes it as a PNG file. Saving
 * stops before it touches the disk when there is no picture.
 */
#include "app/screenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/core/print.h"
#include "engine/image/png_writer.h"
#include "engine/render/viewport.h"

namespace vn {

Ref<Image> Screenshot::take(Viewport& root) {
    Ref<Image> picture = root.get_image();
    if (!picture) {
        print_line("Cannot take a screenshot: the window's picture cannot be read back");
        return {};
    }
    // Read-backs give the rows bottom first.
    if (picture->flip_vertically() != Error::Ok) return {};
    return picture;
}

Error Screenshot::save(Viewport& root, const std::string& path) {
    const Ref<Image> picture = take(root);
    if (!picture) return Error::Failed;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare name such as "shot.png" has an empty parent path and needs no folder. The error_code
    // overloads report a failure here instead of throwing, so it can be printed and returned.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            print_line("Cannot save the screenshot %s: cannot make the folder %s: %s", path,
                       folder.string(), error.message());
            return Error::FileCantWrite;
        }
    }
    const Error saved = PngWriter::save(*picture, path);
    if (saved == Error::Ok) print_line("Screenshot saved at %s", path);
    return saved;
}

}  // namespace vn
