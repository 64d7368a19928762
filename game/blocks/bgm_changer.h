#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace vn {

// A scene block that switches the music to its track, with a cross-fade, when its
// change_bgm() is called through the scene's wiring.
class BGMChanger : public Node {
    VN_CLASS(BGMChanger, Node)

public:
    int64_t get_bgm_id() const { return bgm_id_; }
    void set_bgm_id(int64_t id) { bgm_id_ = id; }

    void change_bgm();

private:
    int64_t bgm_id_ = 0;  // a track number of the music list
};

}  // namespace vn
