#pragma once

#include <string>
#include <vector>

#include "engine/core/resource.h"

namespace vn {

// A timeline of a fixed length: value tracks that set a property of a node from keyframes,
// and method tracks that call a method of a node when the playhead passes a key. Node paths
// are relative to the node that is animated (the root): "." is the root itself.
//
// The dictionary form (as scenes write it):
//   {length: 0.5, loop: false, tracks: [
//     {type: value, path: "Sprite:modulate", interpolation: linear,
//      keys: [{time: 0.0, value: ...}, {time: 0.5, value: ...}]},
//     {type: method, path: ".", keys: [{time: 0.5, method: finish, args: []}]}]}
// loop and interpolation (linear or nearest) are optional, as are a key's args.
class Animation : public Resource {
    VN_CLASS(Animation, Resource)

public:
    // Linear blends numbers, Vec2 and Colors between keys; any other value, and every value
    // of a nearest track, holds from its key until the next.
    enum class Interpolation { Nearest, Linear };

    struct ValueKey {
        double time = 0.0;
        Variant value;
    };
    struct ValueTrack {
        std::string node_path;
        std::string property;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<ValueKey> keys;  // in time order

        Variant value_at(double time) const;  // nil without keys
    };
    struct MethodKey {
        double time = 0.0;
        std::string method;
        Array args;
    };
    struct MethodTrack {
        std::string node_path;
        std::vector<MethodKey> keys;  // in time order
    };
    // A method key reached by the playhead, with its track.
    struct Call {
        size_t track = 0;
        const MethodKey* key = nullptr;
    };

    // Builds an animation from its dictionary form. Each problem found is appended to
    // problems as one line. A malformed track is left out; an animation whose length, loop
    // or track list is malformed gives null.
    static Ref<Animation> from_dictionary(const Dictionary& data,
                                          std::vector<std::string>& problems);
    Dictionary to_dictionary() const;

    double get_length() const { return length_; }
    void set_length(double seconds);
    bool has_loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }

    // Tracks added here get their keys sorted by time.
    void add_value_track(ValueTrack track);
    void add_method_track(MethodTrack track);
    const std::vector<ValueTrack>& value_tracks() const { return value_tracks_; }
    const std::vector<MethodTrack>& method_tracks() const { return method_tracks_; }

    // The method keys with a time between from and to, in the order a playhead moving from
    // from to to meets them (backwards when to is below from). The key at to counts; the
    // key at from only with include_from.
    std::vector<Call> calls_between(double from, double to, bool include_from) const;

private:
    double length_ = 1.0;
    bool loop_ = false;
    std::vector<ValueTrack> value_tracks_;
    std::vector<MethodTrack> method_tracks_;
};

}  // namespace vn
