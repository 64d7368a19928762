#pragma once

#include <vector>

#include "engine/core/ref_counted.h"

namespace vn {

class BaseButton;

// Toggle buttons of which at most one is pressed: pressing one releases the others, and a
// pressed member stays pressed when pressed again. Emits pressed(button) when a member is
// pressed. Buttons hold their group; the group only knows its members.
class ButtonGroup : public RefCounted {
    VN_CLASS(ButtonGroup, RefCounted)

public:
    BaseButton* get_pressed_button() const;
    std::vector<BaseButton*> get_buttons() const;
    Array get_buttons_array() const;

private:
    friend class BaseButton;
    void add(BaseButton& button);
    void remove(const BaseButton& button);
    // Releases every member but this one.
    void release_others(const BaseButton& button);

    std::vector<ObjectId> buttons_;
};

}  // namespace vn
