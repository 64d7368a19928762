/*
 * Puts the two blocks, BGMChanger and SFXPlayer, into the class registry in one call.
 */
#include "game/blocks/register_blocks_classes.h"

#include "game/blocks/bgm_changer.h"
#include "game/blocks/sfx_player.h"

namespace vn {

void register_blocks_classes() {
    BGMChanger::class_static();
    SFXPlayer::class_static();
}

}  // namespace vn
