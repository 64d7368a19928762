/*
 * Calls class_static() on each gui class in turn, discarding the results, so that the classes are
 * registered before anything looks them up by name. The list is alphabetical and written out by
 * hand: a new gui class needs both its include and a call here.
 */
#include "engine/gui/register_gui_classes.h"

#include "engine/gui/base_button.h"
#include "engine/gui/box_container.h"
#include "engine/gui/button.h"
#include "engine/gui/button_group.h"
#include "engine/gui/center_container.h"
#include "engine/gui/check_button.h"
#include "engine/gui/color_rect.h"
#include "engine/gui/container.h"
#include "engine/gui/control.h"
#include "engine/gui/grid_container.h"
#include "engine/gui/gui_context.h"
#include "engine/gui/h_box_container.h"
#include "engine/gui/h_scroll_bar.h"
#include "engine/gui/h_slider.h"
#include "engine/gui/label.h"
#include "engine/gui/margin_container.h"
#include "engine/gui/nine_patch_rect.h"
#include "engine/gui/panel.h"
#include "engine/gui/panel_container.h"
#include "engine/gui/range.h"
#include "engine/gui/scroll_bar.h"
#include "engine/gui/scroll_container.h"
#include "engine/gui/slider.h"
#include "engine/gui/style_box.h"
#include "engine/gui/style_box_flat.h"
#include "engine/gui/texture_button.h"
#include "engine/gui/texture_progress.h"
#include "engine/gui/texture_rect.h"
#include "engine/gui/theme.h"
#include "engine/gui/v_box_container.h"
#include "engine/gui/v_scroll_bar.h"
#include "engine/gui/v_slider.h"

namespace vn {

void register_gui_classes() {
    // Abstract-looking bases are listed along with the controls built on them, since scenes and
    // scripts are not the only users of a class entry.
    BaseButton::class_static();
    BoxContainer::class_static();
    Button::class_static();
    ButtonGroup::class_static();
    CenterContainer::class_static();
    CheckButton::class_static();
    ColorRect::class_static();
    Container::class_static();
    Control::class_static();
    GridContainer::class_static();
    // Not a control but an Object that serves a whole scene tree; it is registered like the rest.
    GuiContext::class_static();
    HBoxContainer::class_static();
    // Comes before its base ScrollBar, as HSlider does before Slider, so registration must not
    // depend on bases being listed first.
    HScrollBar::class_static();
    HSlider::class_static();
    Label::class_static();
    MarginContainer::class_static();
    NinePatchRect::class_static();
    Panel::class_static();
    PanelContainer::class_static();
    Range::class_static();
    ScrollBar::class_static();
    ScrollContainer::class_static();
    Slider::class_static();
    StyleBox::class_static();
    StyleBoxFlat::class_static();
    TextureButton::class_static();
    TextureProgress::class_static();
    TextureRect::class_static();
    Theme::class_static();
    VBoxContainer::class_static();
    VScrollBar::class_static();
    VSlider::class_static();
}

}  // namespace vn
