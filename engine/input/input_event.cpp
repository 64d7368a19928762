#include "engine/input/input_event.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(InputEvent) {
    c.method("is_action", &InputEvent::is_action);
    c.method("is_action_pressed", &InputEvent::is_action_pressed);
    c.method("is_pressed", &InputEvent::is_pressed);
}

bool InputEvent::is_action(std::string_view) const { return false; }

}  // namespace vn
