#pragma once

namespace vn {

// Registers the stage's classes by name, so that scenes can make them.
void register_stage_classes();

}  // namespace vn
