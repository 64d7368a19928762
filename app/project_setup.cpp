/*
 * Does all the work in the constructor and leaves the outcome in status_, which callers must
 * check. A folder that does not open gets neither format loaders nor settings.
 */
#include "app/project_setup.h"

#include "engine/audio/audio_stream_format_loader.h"
#include "engine/render/font_format_loader.h"
#include "engine/render/texture_format_loader.h"

namespace vn {

// loader_ is built from tree_, so tree_ must stay declared before it.
ProjectSetup::ProjectSetup(const std::string& folder) : tree_(folder), loader_(tree_) {
    if (!tree_.is_open()) {
        status_ = IoStatus::failure(Error::FileCantOpen,
                                    "Cannot open the project folder '" + folder + "'");
        return;
    }
    loader_.add_format_loader(std::make_unique<AudioStreamFormatLoader>());
    loader_.add_format_loader(std::make_unique<TextureFormatLoader>());
    loader_.add_format_loader(std::make_unique<FontFormatLoader>());
    status_ = settings_.load(tree_);
}

}  // namespace vn
