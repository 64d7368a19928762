/*
 * Calls class_static() for the engine's classes, group by group, in one pass at start-up. The
 * render and gui groups have registration functions of their own, which are called from here in
 * their turn. The function takes nothing, returns nothing and reports no outcome to its caller.
 */
#include "engine/register_classes.h"

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/sound_library.h"
#include "engine/core/resource.h"
#include "engine/core/task.h"
#include "engine/gui/register_gui_classes.h"
#include "engine/image/image.h"
#include "engine/input/input_event.h"
#include "engine/io/dictionary_data.h"
#include "engine/io/packed_scene.h"
#include "engine/io/scene_switcher.h"
#include "engine/io/translation_server.h"
#include "engine/os/os.h"
#include "engine/render/register_render_classes.h"
#include "engine/scene/animation.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/state_animator.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"

namespace vn {

// The list is kept by hand. A new class in one of the groups spelled out here needs its own line
// and its header above, while a render or gui class belongs in the function of its group. A class
// left out of all of them is not entered by this call.
void register_engine_classes() {
    // core
    RefCounted::class_static();
    Resource::class_static();
    TaskState::class_static();
    // scene
    Node::class_static();
    SceneTree::class_static();
    SceneTreeTimer::class_static();
    Timer::class_static();
    Tween::class_static();
    Animation::class_static();
    AnimationPlayer::class_static();
    StateAnimator::class_static();
    // input
    InputEvent::class_static();
    InputEventKey::class_static();
    InputEventMouseButton::class_static();
    InputEventMouseMotion::class_static();
    InputEventScreenTouch::class_static();
    InputEventJoypadButton::class_static();
    InputEventJoypadMotion::class_static();
    InputEventAction::class_static();
    // image
    Image::class_static();
    // io
    DictionaryData::class_static();
    PackedScene::class_static();
    TranslationServer::class_static();
    SceneSwitcher::class_static();
    // render
    register_render_classes();
    // gui
    register_gui_classes();
    // audio
    AudioStream::class_static();
    AudioStreamPlayer::class_static();
    AudioServer::class_static();
    SoundLibrary::class_static();
    // os
    OS::class_static();
}

}  // namespace vn
