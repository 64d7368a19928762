#pragma once

#include <memory>

#include "engine/render/size2i.h"

namespace vn {

class GpuTexture;

// An offscreen picture that a renderer draws into, such as the canvas of a viewport. Made by
// Renderer::create_target; it lives in that renderer and is freed with it at the latest.
class RenderTarget {
public:
    RenderTarget(Size2i size, std::shared_ptr<GpuTexture> texture)
        : size_(size), texture_(std::move(texture)) {}

    Size2i size() const { return size_; }
    const std::shared_ptr<GpuTexture>& texture() const { return texture_; }

private:
    Size2i size_;
    std::shared_ptr<GpuTexture> texture_;
};

}  // namespace vn
