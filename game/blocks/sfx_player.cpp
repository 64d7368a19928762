/*
 * Exposes the effect's name, its priority and the trigger by name; the trigger passes both values
 * to the Audio singleton and does nothing when that is missing.
 */
#include "game/blocks/sfx_player.h"

#include "engine/core/class_builder.h"
#include "game/audio/audio.h"

namespace vn {

VN_CLASS_TABLE(SFXPlayer) {
    c.property("sfx_name", &SFXPlayer::get_sfx_name, &SFXPlayer::set_sfx_name);
    c.property("priority", &SFXPlayer::get_priority, &SFXPlayer::set_priority);
    c.method("play", &SFXPlayer::play);
}

void SFXPlayer::play() {
    if (Audio* audio = Audio::of(*this)) audio->play_sfx(sfx_name_, priority_);
}

}  // namespace vn
