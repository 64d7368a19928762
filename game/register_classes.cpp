#include "game/register_classes.h"

#include "game/audio/register_audio_classes.h"
#include "game/blocks/register_blocks_classes.h"
#include "game/persistence/register_persistence_classes.h"
#include "game/stage/register_stage_classes.h"
#include "game/story/chapters.h"
#include "game/story/route.h"

namespace vn {

void register_game_classes() {
    // story
    Route::class_static();
    Chapters::class_static();
    // the other subsystems, each with its own list
    register_persistence_classes();
    register_audio_classes();
    register_stage_classes();
    register_blocks_classes();
}

}  // namespace vn
