/*
 * Shows content children through a view rectangle and moves them by the values of two scroll bars.
 * layout_children measures the content, decides which bars show, sizes the children and gives each
 * bar its maximum and page; scroll_content then places the children. The bars' value_changed
 * signal is connected to scroll_content as well, so the setters, the wheel and
 * ensure_control_visible only have to change a bar's value. The bars are kept as object ids and
 * looked up at each use, which is why the code checks them for null.
 */
#include "engine/gui/scroll_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_builder.h"
#include "engine/core/message_queue.h"
#include "engine/gui/h_scroll_bar.h"
#include "engine/gui/v_scroll_bar.h"

namespace vn {

VN_CLASS_TABLE(ScrollContainer) {
    c.property("scroll_horizontal", &ScrollContainer::get_h_scroll, &ScrollContainer::set_h_scroll);
    c.property("scroll_vertical", &ScrollContainer::get_v_scroll, &ScrollContainer::set_v_scroll);
    c.property("scroll_horizontal_enabled", &ScrollContainer::is_h_scroll_enabled,
               &ScrollContainer::set_h_scroll_enabled);
    c.property("scroll_vertical_enabled", &ScrollContainer::is_v_scroll_enabled,
               &ScrollContainer::set_v_scroll_enabled);
    c.property("follow_focus", &ScrollContainer::is_following_focus,
               &ScrollContainer::set_follow_focus);
    c.method("get_h_scroll_bar", &ScrollContainer::get_h_scroll_bar);
    c.method("get_v_scroll_bar", &ScrollContainer::get_v_scroll_bar);
    c.method("ensure_control_visible", &ScrollContainer::ensure_control_visible);
}

namespace {

// How many rounds of pending layouts ensure_control_visible settles before it measures.
constexpr int kLayoutRounds = 4;

}  // namespace

ScrollContainer::ScrollContainer() {
    set_mouse_filter(MOUSE_FILTER_PASS);
    auto* h_bar = new HScrollBar();
    auto* v_bar = new VScrollBar();
    h_bar->set_name("HScrollBar");
    v_bar->set_name("VScrollBar");
    for (ScrollBar* bar : {static_cast<ScrollBar*>(h_bar), static_cast<ScrollBar*>(v_bar)}) {
        // Comes before the connection, so scroll_content can't run from this call while h_bar_ and
        // v_bar_ are still 0 and is_own_bar would take the bars for content.
        bar->set_max(0.0);
        bar->hide();
        bar->connect("value_changed",
                     Callable::function(this, "scroll_content", [this](std::span<const Variant>) {
                         scroll_content();
                         return Variant();
                     }));
        add_child(bar);
    }
    h_bar_ = h_bar->get_instance_id();
    v_bar_ = v_bar->get_instance_id();
}

ScrollContainer::~ScrollContainer() {
    // A bar taken out and not yet placed anywhere has no other owner.
    for (ObjectId id : {h_bar_, v_bar_}) {
        auto* bar = dynamic_cast<ScrollBar*>(ObjectDB::get(id));
        // A bar that has a parent, this container or some other node, is not deleted here;
        // deleting it as well would risk freeing it twice.
        if (bar && !bar->get_parent()) delete bar;
    }
}

HScrollBar* ScrollContainer::get_h_scroll_bar() const {
    return dynamic_cast<HScrollBar*>(ObjectDB::get(h_bar_));
}

VScrollBar* ScrollContainer::get_v_scroll_bar() const {
    return dynamic_cast<VScrollBar*>(ObjectDB::get(v_bar_));
}

// Goes by id and not by parent or type, so another ScrollBar added as a child counts as content
// and is scrolled with the rest.
bool ScrollContainer::is_own_bar(const Node* node) const {
    const ObjectId id = node->get_instance_id();
    return id == h_bar_ || id == v_bar_;
}

int ScrollContainer::get_h_scroll() const {
    const ScrollBar* bar = get_h_scroll_bar();
    // The bar's value is a real number; lround takes it to the nearest whole pixel, halves away
    // from zero, so 12.5 reads as 13. Without a bar the scroll is 0.
    return bar ? int(std::lround(bar->get_value())) : 0;
}

void ScrollContainer::set_h_scroll(int pixels) {
    if (ScrollBar* bar = get_h_scroll_bar()) bar->set_value(pixels);
}

int ScrollContainer::get_v_scroll() const {
    const ScrollBar* bar = get_v_scroll_bar();
    return bar ? int(std::lround(bar->get_value())) : 0;
}

void ScrollContainer::set_v_scroll(int pixels) {
    if (ScrollBar* bar = get_v_scroll_bar()) bar->set_value(pixels);
}

void ScrollContainer::set_h_scroll_enabled(bool enabled) {
    if (enabled == h_enabled_) return;
    h_enabled_ = enabled;
    // Both calls are needed: get_minimum_size depends on the flag, and so does the choice of bars
    // in layout_children.
    update_minimum_size();
    queue_sort();
}

void ScrollContainer::set_v_scroll_enabled(bool enabled) {
    if (enabled == v_enabled_) return;
    v_enabled_ = enabled;
    update_minimum_size();
    queue_sort();
}

Vec2 ScrollContainer::get_minimum_size() const {
    // Along a direction that scrolls, the content needs no room.
    Vec2 content;
    for (const Node* child : get_children()) {
        const auto* control = dynamic_cast<const Control*>(child);
        if (!control || !control->is_visible() || is_own_bar(child)) continue;
        const Vec2 minimum = control->get_combined_minimum_size();
        content = {std::max(content.x, minimum.x), std::max(content.y, minimum.y)};
    }
    // With only vertical scrolling enabled, content of 300 by 900 asks for (300, 0) before the
    // style's margins are added. The bars themselves are not counted.
    Vec2 minimum(h_enabled_ ? 0.0 : content.x, v_enabled_ ? 0.0 : content.y);
    if (const Ref<StyleBox> style = get_stylebox("bg")) minimum += style->get_minimum_size();
    return minimum;
}

// Reads the bars' current visibility, so after a change it is right only once layout_children has
// shown or hidden them. Bars inside sit at the right and bottom edges, so they shrink the size and
// leave the position alone.
Rect2 ScrollContainer::get_view_rect() const {
    const Rect2 whole({}, get_size());
    const Ref<StyleBox> style = get_stylebox("bg");
    Rect2 view = style ? style->get_content_rect(whole) : whole;
    const ScrollBar* h_bar = get_h_scroll_bar();
    const ScrollBar* v_bar = get_v_scroll_bar();
    if (v_bar && v_bar->get_parent() == this && v_bar->is_visible()) {
        view.size.x = std::max(0.0, view.size.x - v_bar->get_combined_minimum_size().x);
    }
    if (h_bar && h_bar->get_parent() == this && h_bar->is_visible()) {
        view.size.y = std::max(0.0, view.size.y - h_bar->get_combined_minimum_size().y);
    }
    return view;
}

// Works in an order that matters: the content's minimum decides the bars, the bars decide the
// view, and the view decides the content's final size and the bars' ranges.
void ScrollContainer::layout_children() {
    const Rect2 whole({}, get_size());
    const Ref<StyleBox> style = get_stylebox("bg");
    const Rect2 area = style ? style->get_content_rect(whole) : whole;
    ScrollBar* h_bar = get_h_scroll_bar();
    ScrollBar* v_bar = get_v_scroll_bar();
    const bool h_inside = h_bar && h_bar->get_parent() == this;
    const bool v_inside = v_bar && v_bar->get_parent() == this;
    const Vec2 h_size = h_bar ? h_bar->get_combined_minimum_size() : Vec2();
    const Vec2 v_size = v_bar ? v_bar->get_combined_minimum_size() : Vec2();

    // 1. What the content needs.
    std::vector<Control*> content;
    // The largest minimum on each axis, not a sum, because the content children all share one
    // corner and overlap.
    Vec2 needed;
    for (Node* child : get_children()) {
        auto* control = dynamic_cast<Control*>(child);
        if (!control || !control->is_visible() || is_own_bar(child)) continue;
        content.push_back(control);
        const Vec2 minimum = control->get_combined_minimum_size();
        needed = {std::max(needed.x, minimum.x), std::max(needed.y, minimum.y)};
    }

    // 2. Which bars it takes; a bar inside the area takes room from the other direction.
    bool show_v = v_enabled_ && needed.y > area.size.y;
    // The vertical bar is decided first and narrows the width tested here. In an area of 100 by
    // 100 with bars 10 thick, content of 95 by 105 shows the vertical bar, which leaves 90, so the
    // horizontal one shows too.
    const bool show_h =
        h_enabled_ && needed.x > area.size.x - (show_v && v_inside ? v_size.x : 0.0);
    // The horizontal bar may in turn take the height the content needed. In that same area,
    // content of 105 by 95 passes the first height test, but only 90 remains under the horizontal
    // bar, so the vertical one shows after all. No further round is needed, as both are then
    // shown.
    if (show_h && h_inside && !show_v) show_v = v_enabled_ && needed.y > area.size.y - h_size.y;
    Rect2 view = area;
    if (show_v && v_inside) view.size.x = std::max(0.0, view.size.x - v_size.x);
    if (show_h && h_inside) view.size.y = std::max(0.0, view.size.y - h_size.y);

    // 3. The content: as large as it needs along a direction that scrolls (or the view,
    //    when it expands), and as large as the view along one that does not.
    Vec2 extent = view.size;
    for (Control* control : content) {
        const Vec2 minimum = control->get_combined_minimum_size();
        Vec2 size(std::max(view.size.x, minimum.x), std::max(view.size.y, minimum.y));
        // In a view 200 wide, a control with a minimum of 120 gets 120 here, or 200 if it expands;
        // one with a minimum of 300 gets 300 either way.
        if (h_enabled_ && !(control->get_size_flags(HORIZONTAL) & SIZE_EXPAND)) size.x = minimum.x;
        if (v_enabled_ && !(control->get_size_flags(VERTICAL) & SIZE_EXPAND)) size.y = minimum.y;
        control->set_size(size);
        extent = {std::max(extent.x, size.x), std::max(extent.y, size.y)};
    }

    // 4. The bars: their ranges always, their places only while they are inside.
    if (h_bar) {
        h_bar->set_max(extent.x);
        h_bar->set_page(view.size.x);
        h_bar->set_visible(show_h);
        if (h_inside) {
            // When both bars are inside, each stops short of the other and the bottom-right corner
            // stays free: in an area of 100 by 100 with bars 10 thick, this one spans x 0 to 90 at
            // y 90.
            h_bar->set_rect({area.position.x, area.end().y - h_size.y,
                             area.size.x - (show_v && v_inside ? v_size.x : 0.0), h_size.y});
        }
    }
    if (v_bar) {
        v_bar->set_max(extent.y);
        v_bar->set_page(view.size.y);
        v_bar->set_visible(show_v);
        if (v_inside) {
            v_bar->set_rect({area.end().x - v_size.x, area.position.y, v_size.x,
                             area.size.y - (show_h && h_inside ? h_size.y : 0.0)});
        }
    }
    // Called directly because the view or the children may have changed while the bars' values did
    // not. It must follow set_visible, since get_view_rect reads the visibility.
    scroll_content();
}

void ScrollContainer::scroll_content() {
    const Rect2 view = get_view_rect();
    // A larger scroll moves the content up and left: with the view at (4, 4) and a vertical scroll
    // of 30, the children go to (4, -26).
    const Vec2 corner = view.position - Vec2(get_h_scroll(), get_v_scroll());
    for (Node* child : get_children()) {
        auto* control = dynamic_cast<Control*>(child);
        if (control && !is_own_bar(child)) control->set_position(corner);
    }
}

void ScrollContainer::ensure_control_visible(Control* control) {
    if (!control || !is_ancestor_of(control)) return;
    // Measure only once the layouts on the way down are done, outer ones first.
    std::vector<ObjectId> chain;
    // Collected from the inside out, so the reverse walk below sorts outer containers first. Ids
    // are kept because a sort may run code that frees a container in the chain.
    for (Node* node = control->get_parent(); node && node != this; node = node->get_parent()) {
        if (dynamic_cast<Container*>(node)) chain.push_back(node->get_instance_id());
    }
    // Sorting one container can make another pending again, so rounds repeat until one finds
    // nothing pending. The cap ends the loop when containers keep asking each other for new
    // layouts.
    for (int round = 0; round < kLayoutRounds; ++round) {
        bool pending = is_sort_pending();
        sort_now();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (auto* container = dynamic_cast<Container*>(ObjectDB::get(*it))) {
                // Read before this container's own sort but after those of the outer ones, so
                // requests they have just caused count as well.
                pending = pending || container->is_sort_pending();
                container->sort_now();
            }
        }
        if (!pending) break;
    }
    const Rect2 view = get_global_transform().xform_bounds(get_view_rect());
    const Rect2 target = control->get_global_rect();
    // With a view from 0 to 100, a target from 120 to 150 gives 50 and one from -20 to 10 gives
    // -20. A target from 150 to 400 would need 300 to show its end, but the smaller 150 wins and
    // puts its start at the view's start.
    const auto shift = [](double view_begin, double view_end, double begin, double end) {
        if (begin < view_begin) return begin - view_begin;
        if (end > view_end) return std::min(end - view_end, begin - view_begin);
        return 0.0;
    };
    const double dx = shift(view.position.x, view.end().x, target.position.x, target.end().x);
    const double dy = shift(view.position.y, view.end().y, target.position.y, target.end().y);
    if (dx != 0.0) set_h_scroll(int(std::lround(get_h_scroll() + dx)));
    if (dy != 0.0) set_v_scroll(int(std::lround(get_v_scroll() + dy)));
}

std::optional<Rect2> ScrollContainer::get_children_clip() const {
    // The whole rectangle and not the view, since the bars are children too and lie outside the
    // view; content may therefore show in the style's margins.
    return Rect2({}, get_size());
}

void ScrollContainer::on_gui_input(const Ref<InputEvent>& event) {
    const auto* button = dynamic_cast<const InputEventMouseButton*>(event.get());
    if (!button || !button->pressed) return;
    const bool up = button->button_index == InputEventMouseButton::WHEEL_UP;
    const bool down = button->button_index == InputEventMouseButton::WHEEL_DOWN;
    if (!up && !down) return;
    // The wheel scrolls vertically, or horizontally when only that is possible.
    ScrollBar* v_bar = get_v_scroll_bar();
    ScrollBar* h_bar = get_h_scroll_bar();
    const auto can_scroll = [](const ScrollBar* bar, bool enabled) {
        return enabled && bar && bar->get_max() > bar->get_page();
    };
    ScrollBar* bar = can_scroll(v_bar, v_enabled_)   ? v_bar
                     : can_scroll(h_bar, h_enabled_) ? h_bar
                                                     : nullptr;
    if (!bar) return;
    // With a page of 400, one notch moves the value by 50. The event is accepted even if the value
    // is already at its end, but not when neither bar can scroll.
    bar->set_value(bar->get_value() + (up ? -1.0 : 1.0) * bar->get_page() / 8.0);
    accept_event();
}

void ScrollContainer::on_descendant_focused(Control& control) {
    if (!follow_focus_) return;
    // Once the frame's layouts are done, the control's place is known.
    const ObjectId id = control.get_instance_id();
    MessageQueue::main().push(
        Callable::function(this, "ensure_focused_visible", [this, id](std::span<const Variant>) {
            // The control is looked up again when the message runs. If it is gone by then or no
            // longer inside, ensure_control_visible returns without scrolling.
            ensure_control_visible(dynamic_cast<Control*>(ObjectDB::get(id)));
            return Variant();
        }));
}

void ScrollContainer::on_draw() {
    draw_style_box(get_stylebox("bg"), {{}, get_size()});
}

}  // namespace vn
