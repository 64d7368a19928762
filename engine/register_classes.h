#pragma once

namespace vn {

// Enters every class of the engine in the class registry, so that scenes and calls by name
// find them (ClassDB::find). Call once at start-up, before the first scene loads.
void register_engine_classes();

}  // namespace vn
