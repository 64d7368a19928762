/*
 * Puts Audio into the class registry, the one class listed here.
 */
#include "game/audio/register_audio_classes.h"

#include "game/audio/audio.h"

namespace vn {

void register_audio_classes() {
    Audio::class_static();
}

}  // namespace vn
