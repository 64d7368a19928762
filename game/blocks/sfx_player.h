#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

namespace vn {

// A scene block that plays its sound effect at its priority when its play() is called through
// the scene's wiring.
class SFXPlayer : public Node {
    VN_CLASS(SFXPlayer, Node)

public:
    const std::string& get_sfx_name() const { return sfx_name_; }
    void set_sfx_name(std::string name) { sfx_name_ = std::move(name); }
    int64_t get_priority() const { return priority_; }
    void set_priority(int64_t priority) { priority_ = priority; }

    void play();

private:
    std::string sfx_name_;  // an effect of the Audio singleton's sound library
    int64_t priority_ = 0;
};

}  // namespace vn
