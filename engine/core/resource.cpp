/*
 * Registers the resource's path as a property, readable and writable by name.
 */
#include "engine/core/resource.h"

#include "engine/core/class_builder.h"

namespace vn {

VN_CLASS_TABLE(Resource) { c.property("resource_path", &Resource::get_path, &Resource::set_path); }

}  // namespace vn
