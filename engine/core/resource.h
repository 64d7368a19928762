#pragma once

#include <string>

#include "engine/core/ref_counted.h"

namespace vn {

// Data loaded from the resource tree (or made at run time): records, scenes, pictures,
// sounds, fonts. Knows the path it was loaded from, empty for one made at run time.
class Resource : public RefCounted {
    VN_CLASS(Resource, RefCounted)

public:
    const std::string& get_path() const { return path_; }
    void set_path(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

}  // namespace vn
