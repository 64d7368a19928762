#pragma once

#include <vector>

#include "engine/gui/control.h"

namespace vn {

// A control that places its children. It lays them out again at the end of the frame when a
// child is added, removed, moved, shown or hidden, or changes its minimum size or size flags,
// and when the container itself is resized; its own minimum size follows from its children.
// Emits sort_children after each layout.
class Container : public Control {
    VN_CLASS(Container, Control)

public:
    Container();

    void queue_sort();
    // Lays the children out now if a layout is due.
    void sort_now();
    bool is_sort_pending() const { return sort_pending_; }
    // Places child in rect as its size flags ask: filling the rect along an axis, or at its
    // minimum size at the beginning, centre or end of it.
    static void fit_child_in_rect(Control& child, const Rect2& rect);

protected:
    // The children that take part in the layout: the visible controls.
    std::vector<Control*> get_layout_children() const;
    virtual void layout_children() = 0;

    void on_children_changed() override;
    void on_resized() override;
    void on_child_layout_changed() override;
    void on_theme_changed() override;

private:
    bool sort_pending_ = false;
};

}  // namespace vn
