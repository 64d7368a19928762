/*
 * Exposes the block's track number and its trigger by name, and hands the number to the Audio
 * singleton, doing nothing without one.
 */
#include "game/blocks/bgm_changer.h"

#include "engine/core/class_builder.h"
#include "game/audio/audio.h"

namespace vn {

VN_CLASS_TABLE(BGMChanger) {
    c.property("BGM_id", &BGMChanger::get_bgm_id, &BGMChanger::set_bgm_id);
    c.method("change_bgm", &BGMChanger::change_bgm);
}

void BGMChanger::change_bgm() {
    if (Audio* audio = Audio::of(*this)) audio->change_bgm(bgm_id_);
}

}  // namespace vn
