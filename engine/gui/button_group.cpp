/*
 * Keeps members as instance ids and looks them up in ObjectDB on each request, so a freed button
 * drops out of the results. The list holds them in the order they joined, and BaseButton changes
 * it through add and remove.
 */
#include "engine/gui/button_group.h"

#include <algorithm>

#include "engine/core/class_builder.h"
#include "engine/gui/base_button.h"

namespace vn {

VN_CLASS_TABLE(ButtonGroup) {
    c.method("get_pressed_button", &ButtonGroup::get_pressed_button);
    c.method("get_buttons", &ButtonGroup::get_buttons_array);
    c.signal("pressed", {"button"});
}

BaseButton* ButtonGroup::get_pressed_button() const {
    for (BaseButton* button : get_buttons()) {
        // If several are pressed, the one that joined first is returned.
        if (button->is_pressed()) return button;
    }
    return nullptr;
}

std::vector<BaseButton*> ButtonGroup::get_buttons() const {
    std::vector<BaseButton*> buttons;
    for (ObjectId id : buttons_) {
        if (auto* button = dynamic_cast<BaseButton*>(ObjectDB::get(id))) buttons.push_back(button);
    }
    return buttons;
}

Array ButtonGroup::get_buttons_array() const {
    Array buttons;
    for (BaseButton* button : get_buttons()) buttons.push_back(Variant(button));
    return buttons;
}

void ButtonGroup::add(BaseButton& button) {
    const ObjectId id = button.get_instance_id();
    // Adding a member twice leaves a single entry.
    if (std::find(buttons_.begin(), buttons_.end(), id) == buttons_.end()) buttons_.push_back(id);
}

void ButtonGroup::remove(const BaseButton& button) {
    std::erase(buttons_, button.get_instance_id());
}

void ButtonGroup::release_others(const BaseButton& button) {
    for (BaseButton* other : get_buttons()) {
        // A member that was pressed emits its own toggled(false); for the rest set_pressed returns
        // at once.
        if (other != &button) other->set_pressed(false);
    }
}

}  // namespace vn
