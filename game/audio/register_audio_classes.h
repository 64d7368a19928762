#pragma once

namespace vn {

// Registers the audio service's classes by name, so that scenes can make them.
void register_audio_classes();

}  // namespace vn
