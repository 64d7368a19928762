#pragma once

namespace vn {

// Registers every class of the gui module with the class registry, so that scenes can make
// and wire them by name. Call once at start-up, before scenes are loaded.
void register_gui_classes();

}  // namespace vn
