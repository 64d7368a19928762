#pragma once

#include <string>

#include "engine/core/variant.h"
#include "engine/render/node2d.h"

namespace vn {

// The base of every visual effect. A one-time effect (one_time set) is left to its own scene,
// which plays it and frees it; a prop (VNProps) stays until it is removed. vfx_name is the
// effect name it was created under, by which a prop is found again.
class VNEffect : public Node2D {
    VN_CLASS(VNEffect, Node2D)

public:
    // In half widths of the adapted screen size from the layer's origin; 0 leaves it in place.
    void set_pos(const Variant& value);

    bool one_time = false;
    std::string vfx_name;
};

}  // namespace vn
