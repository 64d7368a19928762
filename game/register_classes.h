#pragma once

namespace vn {

// Enters every class of the game in the class registry, so that scenes and calls by name find
// them. Call once at start-up, after register_engine_classes().
void register_game_classes();

}  // namespace vn
