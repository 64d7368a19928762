#pragma once

#include "engine/render/sprite.h"

namespace vn {

// A background picture. It shows at full strength the moment it is added; remove() fades it
// out over 0.5 s and frees it. Its template puts it in the group VNBackground.
class VNBackground : public Sprite {
    VN_CLASS(VNBackground, Sprite)

public:
    static constexpr double kFadeSeconds = 0.5;

    void remove();
};

}  // namespace vn
