#pragma once

namespace vn {

// Registers the persistence classes by name, so that scenes can make them.
void register_persistence_classes();

}  // namespace vn
