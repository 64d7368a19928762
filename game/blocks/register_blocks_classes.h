#pragma once

namespace vn {

// Registers the scene blocks by name, so that scenes can make them.
void register_blocks_classes();

}  // namespace vn
