/*
 * Cuts the picture and the control into three columns and three rows at the patch margins and
 * draws each source patch into its matching target patch. The margins are in pixels on both sides,
 * which keeps the corners unscaled while the middle row and column take up the difference in size.
 * Changing a margin also changes the minimum size; the other setters only ask for a redraw.
 */
#include "engine/gui/nine_patch_rect.h"

#include <algorithm>

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(NinePatchRect) {
    c.property("texture", &NinePatchRect::get_texture, &NinePatchRect::set_texture);
    c.property("region_rect", &NinePatchRect::get_region_rect, &NinePatchRect::set_region_rect);
    c.property("draw_center", &NinePatchRect::is_center_drawn, &NinePatchRect::set_draw_center);
    c.property("patch_margin_left", &NinePatchRect::margin_at<SIDE_LEFT>,
               &NinePatchRect::set_margin_at<SIDE_LEFT>);
    c.property("patch_margin_top", &NinePatchRect::margin_at<SIDE_TOP>,
               &NinePatchRect::set_margin_at<SIDE_TOP>);
    c.property("patch_margin_right", &NinePatchRect::margin_at<SIDE_RIGHT>,
               &NinePatchRect::set_margin_at<SIDE_RIGHT>);
    c.property("patch_margin_bottom", &NinePatchRect::margin_at<SIDE_BOTTOM>,
               &NinePatchRect::set_margin_at<SIDE_BOTTOM>);
}

NinePatchRect::NinePatchRect() {
    set_mouse_filter(MOUSE_FILTER_PASS);
}

void NinePatchRect::set_texture(const Ref<Texture>& texture) {
    texture_ = texture;
    queue_redraw();
}

void NinePatchRect::set_patch_margin(Side side, int pixels) {
    // Negative margins become 0, so neighbouring patches cannot start outside the picture or the
    // control.
    margins_[side] = std::max(0, pixels);
    update_minimum_size();
    queue_redraw();
}

void NinePatchRect::set_region_rect(const Rect2& region) {
    region_ = region;
    queue_redraw();
}

void NinePatchRect::set_draw_center(bool draw) {
    draw_center_ = draw;
    queue_redraw();
}

Vec2 NinePatchRect::get_minimum_size() const {
    return {double(margins_[SIDE_LEFT] + margins_[SIDE_RIGHT]),
            double(margins_[SIDE_TOP] + margins_[SIDE_BOTTOM])};
}

void NinePatchRect::on_draw() {
    if (!texture_) return;
    // A region without area selects the whole texture.
    const Rect2 source = region_.has_area() ? region_ : Rect2({}, texture_->get_size());
    const Vec2 size = get_size();
    // Column and row boundaries, in the texture and on the control.
    const double sx[4] = {source.position.x, source.position.x + margins_[SIDE_LEFT],
                          source.end().x - margins_[SIDE_RIGHT], source.end().x};
    const double sy[4] = {source.position.y, source.position.y + margins_[SIDE_TOP],
                          source.end().y - margins_[SIDE_BOTTOM], source.end().y};
    // With margins of 16, a picture 48 wide is cut at 0, 16, 32 and 48, and a control 100 wide at
    // 0, 16, 84 and 100, so the middle 16 pixels stretch over 68.
    const double dx[4] = {0.0, double(margins_[SIDE_LEFT]), size.x - margins_[SIDE_RIGHT], size.x};
    const double dy[4] = {0.0, double(margins_[SIDE_TOP]), size.y - margins_[SIDE_BOTTOM], size.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !draw_center_) continue;
            const Rect2 to(dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]);
            const Rect2 from(sx[column], sy[row], sx[column + 1] - sx[column],
                             sy[row + 1] - sy[row]);
            // A margin of 0 leaves its row or column without area, and those patches are skipped.
            if (to.has_area() && from.has_area()) {
                draw_texture_rect_region(texture_, to, from, Color::white());
            }
        }
    }
}

}  // namespace vn
