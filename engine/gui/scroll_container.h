#pragma once

#include "engine/gui/container.h"

namespace vn {

class HScrollBar;
class VScrollBar;

// Shows part of its content (its other children) through its own rectangle, which clips
// them, scrolled by a horizontal and a vertical bar. The bars are its children at first; they
// may be taken out and placed anywhere else in the tree and still scroll the area (they are
// then left where they are put, only shown or hidden). A bar shows only while its direction
// is enabled and the content does not fit. The wheel scrolls by an eighth of a page; with
// follow_focus, a control that takes the focus inside is scrolled into view.
class ScrollContainer : public Container {
    VN_CLASS(ScrollContainer, Container)

public:
    ScrollContainer();
    ~ScrollContainer() override;

    HScrollBar* get_h_scroll_bar() const;
    VScrollBar* get_v_scroll_bar() const;
    int get_h_scroll() const;
    void set_h_scroll(int pixels);
    int get_v_scroll() const;
    void set_v_scroll(int pixels);
    bool is_h_scroll_enabled() const { return h_enabled_; }
    void set_h_scroll_enabled(bool enabled);
    bool is_v_scroll_enabled() const { return v_enabled_; }
    void set_v_scroll_enabled(bool enabled);
    bool is_following_focus() const { return follow_focus_; }
    void set_follow_focus(bool follow) { follow_focus_ = follow; }

    // Scrolls as little as needed for control (inside the content) to be in view; a control
    // larger than the view shows its top-left part. Pending layouts are done first.
    void ensure_control_visible(Control* control);

    Vec2 get_minimum_size() const override;
    std::optional<Rect2> get_children_clip() const override;

protected:
    void layout_children() override;
    void on_gui_input(const Ref<InputEvent>& event) override;
    void on_descendant_focused(Control& control) override;
    void on_draw() override;

private:
    bool is_own_bar(const Node* node) const;
    // The part of the rectangle that shows content: less the style's margins and the bars
    // that are shown inside it.
    Rect2 get_view_rect() const;
    void scroll_content();

    ObjectId h_bar_ = 0;
    ObjectId v_bar_ = 0;
    bool h_enabled_ = true;
    bool v_enabled_ = true;
    bool follow_focus_ = false;
};

}  // namespace vn
