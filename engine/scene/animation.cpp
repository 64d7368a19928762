/*
 * Keeps an animation's value and method tracks, converts them from and to dictionaries, samples
 * values at a time and finds the method calls within a span. AnimationReader checks the dictionary
 * form and passes each complete track to add_value_track() or add_method_track(). These sort the
 * keys by time, which the binary search in value_at() depends on. A bad length, loop or track list
 * yields no animation, a bad track is left out alone, and an unknown key is merely reported.
 */
#include "engine/scene/animation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/core/class_builder.h"
#include "engine/core/format.h"
#include "engine/scene/variant_lerp.h"

namespace vn {

VN_CLASS_TABLE(Animation) {
    c.property("length", &Animation::get_length, &Animation::set_length);
    c.property("loop", &Animation::has_loop, &Animation::set_loop);
}

namespace {

// Key times this close count as the same moment, so that steps of 0.1 s meet a key at 0.3 s.
constexpr double kTimeEpsilon = 1e-9;

// Stable, so keys with equal times keep the order they were given in: of two value keys at 1.0 s
// the later one in the list takes effect from that moment, and method calls at one moment run as
// listed.
template <class Key>
void sort_by_time(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Where in the dictionary form a problem lies: the animation itself, a track or a key.
struct Place {
    // A negative index means the place is not inside a track or key. text() gives "" for the
    // animation, "track 2 " for a track and "track 2 key 0 " for a key, counted from 0; the space
    // at the end lets report() append its words directly.
    long track = -1;
    long key = -1;

    Place at_key(size_t index) const { return {track, static_cast<long>(index)}; }
    std::string text() const {
        if (track < 0) return "";
        return key < 0 ? format("track %s ", track) : format("track %s key %s ", track, key);
    }
};

// Reads the dictionary form, collecting every problem with the place it was found.
class AnimationReader {
public:
    explicit AnimationReader(std::vector<std::string>& problems) : problems_(problems) {}

    Ref<Animation> read(const Dictionary& data) {
        check_keys(data, {"length", "loop", "tracks"}, {});
        Ref<Animation> animation = make_ref<Animation>();
        const Variant length = data.get("length");
        // A missing length is nil and so fails the number test, but gets its own message.
        // Infinity, nan and negative lengths are refused as well.
        if (!length.is_number() || !std::isfinite(length.to_real()) || length.to_real() < 0.0) {
            report({}, length.is_nil() ? "has no length"
                                       : format("has the length %s, not a number of seconds",
                                                length.to_string()));
            return nullptr;
        }
        // Must be set before any track is read, because read_key() compares key times with it.
        animation->set_length(length.to_real());
        const Variant loop = data.get("loop", false);
        if (!loop.is_bool()) {
            report({}, format("has loop %s, not true or false", loop.to_string()));
            return nullptr;
        }
        // A length of 0 is accepted only for an animation that does not loop.
        if (loop.as_bool() && animation->get_length() <= 0.0) {
            report({}, "loops but has a length of 0");
            return nullptr;
        }
        animation->set_loop(loop.as_bool());
        // Leaving out the tracks is allowed and gives an empty animation.
        const Variant tracks = data.get("tracks", Array());
        if (!tracks.is_array()) {
            report({}, "has tracks that are not a list");
            return nullptr;
        }
        for (size_t i = 0; i < tracks.as_array().size(); ++i) {
            // read_track() reports and drops a bad track by itself, so the loop goes on with the
            // next one.
            read_track(*animation, tracks.as_array()[i], Place{static_cast<long>(i)});
        }
        return animation;
    }

private:
    void report(const Place& place, const std::string& what) {
        problems_.push_back(place.text() + what);
    }

    // Reports each key outside the known names, including keys that are not strings, but stops
    // nothing: a misspelt optional key falls back to its default and shows up only in the
    // problems.
    void check_keys(const Dictionary& data, std::initializer_list<std::string_view> known,
                    const Place& place) {
        for (const auto& [key, value] : data) {
            const bool is_known =
                key.is_string() && std::find(known.begin(), known.end(),
                                             std::string_view(key.as_string())) != known.end();
            if (!is_known) {
                report(place, format("has an unknown key '%s', ignored", key.to_string()));
            }
        }
    }

    void read_track(Animation& animation, const Variant& item, const Place& place) {
        // Returning the void call to report() leaves before anything has been added to the
        // animation.
        if (!item.is_dictionary()) return report(place, "is not a map; left out");
        const Dictionary& track = item.as_dictionary();
        const Variant type = track.get("type");
        const Variant path = track.get("path");
        const Variant keys = track.get("keys");
        if (!path.is_string()) return report(place, "has no path; left out");
        if (!keys.is_array()) return report(place, "has no list of keys; left out");
        if (type == Variant("value")) {
            check_keys(track, {"type", "path", "interpolation", "keys"}, place);
            read_value_track(animation, path.as_string(), track.get("interpolation", "linear"),
                             keys.as_array(), place);
        } else if (type == Variant("method")) {
            check_keys(track, {"type", "path", "keys"}, place);
            read_method_track(animation, path.as_string(), keys.as_array(), place);
        } else {
            report(place,
                   format("has the type '%s', not value or method; left out", type.to_string()));
        }
    }

    void read_value_track(Animation& animation, const std::string& path,
                          const Variant& interpolation, const Array& keys, const Place& place) {
        Animation::ValueTrack track;
        // The first colon splits the path: "Hero/Face:position:x" gives the node "Hero/Face" and
        // the property "position:x". ":visible" means the property of the node ".", and "Hero:" is
        // refused because no property follows.
        const size_t colon = path.find(':');
        if (colon == std::string::npos || colon + 1 == path.size()) {
            return report(place, format("has the path '%s', which names no property "
                                        "(node:property); left out",
                                        path));
        }
        track.node_path = colon == 0 ? "." : path.substr(0, colon);
        track.property = path.substr(colon + 1);
        if (interpolation == Variant("nearest")) {
            track.interpolation = Animation::Interpolation::Nearest;
        } else if (!(interpolation == Variant("linear"))) {
            return report(place, format("has the interpolation '%s', not linear or nearest; "
                                        "left out",
                                        interpolation.to_string()));
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            const Place key_place = place.at_key(i);
            const Dictionary* key = read_key(animation, keys[i], {"time", "value"}, key_place);
            // read_key() has already reported the reason. One bad key drops the whole track, since
            // playing it with a gap would change the values around it.
            if (!key) return;
            // Tests for presence, not for nil, so a key may hold nil as its value.
            if (!key->has("value")) return report(key_place, "has no value; track left out");
            track.keys.push_back({key->get("time").to_real(), key->get("value")});
        }
        // Reached only when every key has passed, so a track is added whole or not at all.
        animation.add_value_track(std::move(track));
    }

    void read_method_track(Animation& animation, const std::string& path, const Array& keys,
                           const Place& place) {
        Animation::MethodTrack track;
        // Paths with a colon are refused here because the method name stands in each key, not in
        // the path.
        if (path.find(':') != std::string::npos) {
            return report(place, format("has the path '%s', but a method track names a node, "
                                        "not a property; left out",
                                        path));
        }
        track.node_path = path.empty() ? "." : path;
        for (size_t i = 0; i < keys.size(); ++i) {
            const Place key_place = place.at_key(i);
            const Dictionary* key =
                read_key(animation, keys[i], {"time", "method", "args"}, key_place);
            if (!key) return;
            const Variant method = key->get("method");
            // Missing args mean a call without arguments; anything given must be a list.
            const Variant args = key->get("args", Array());
            if (!method.is_string() || method.as_string().empty()) {
                return report(key_place, "has no method; track left out");
            }
            if (!args.is_array()) {
                return report(key_place, "has args that are not a list; track left out");
            }
            track.keys.push_back({key->get("time").to_real(), method.as_string(), args.as_array()});
        }
        animation.add_method_track(std::move(track));
    }

    // The key as a map with a time inside the animation, or null (reported).
    const Dictionary* read_key(const Animation& animation, const Variant& item,
                               std::initializer_list<std::string_view> known, const Place& place) {
        if (!item.is_dictionary()) {
            report(place, "is not a map; track left out");
            return nullptr;
        }
        const Dictionary& key = item.as_dictionary();
        // Comes before the time check, so unknown keys are reported even when the track is then
        // dropped.
        check_keys(key, known, place);
        const Variant time = key.get("time");
        if (!time.is_number()) {
            report(place, "has no time; track left out");
            return nullptr;
        }
        // Written so that a time that is not a number (nan) fails too.
        if (!(time.to_real() >= 0.0 && time.to_real() <= animation.get_length() + kTimeEpsilon)) {
            report(place, format("has the time %s, outside the length %s; track left out",
                                 time.to_real(), animation.get_length()));
            return nullptr;
        }
        // Points into the list of keys being read, so it may be used only while that list exists.
        return &key;
    }

    // Held by reference and only appended to: the caller's vector must outlive the reader and
    // keeps the entries it already had.
    std::vector<std::string>& problems_;
};

}  // namespace

// Times before the first key give the first value and times after the last key give the last one;
// a track without keys gives nil.
Variant Animation::ValueTrack::value_at(double time) const {
    if (keys.empty()) return {};
    // Finds the first key later than the time, so a time exactly on a key belongs to that key.
    // With keys at 0, 1 and 2, time 1 makes 2 the next key and 1 the previous.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](double t, const ValueKey& key) { return t < key.time; });
    if (next == keys.begin()) return keys.front().value;
    const ValueKey& previous = *(next - 1);
    // The test for the end must come first, as the last condition reads the next key. Values that
    // cannot be blended hold until the next key, as with Nearest.
    if (next == keys.end() || interpolation == Interpolation::Nearest ||
        !can_lerp(previous.value, next->value)) {
        return previous.value;
    }
    // The divisor is above 0 because previous.time <= time < next->time. With keys at 1 and 3,
    // time 1.5 gives 0.5 / 2 = 0.25.
    const double weight = (time - previous.time) / (next->time - previous.time);
    return lerp_variant(previous.value, next->value, weight);
}

// A returned animation may still come with problems, since faulty tracks and unknown keys do not
// stop the reading; only a null result means nothing could be made.
Ref<Animation> Animation::from_dictionary(const Dictionary& data,
                                          std::vector<std::string>& problems) {
    return AnimationReader(problems).read(data);
}

// Writes the form that from_dictionary() reads, with keys in time order. Value tracks come before
// method tracks, so a list that mixed the two kinds is not written back in its old order.
Dictionary Animation::to_dictionary() const {
    Array tracks;
    for (const ValueTrack& track : value_tracks_) {
        Array keys;
        for (const ValueKey& key : track.keys)
            keys.push_back(Dictionary{{"time", key.time}, {"value", key.value}});
        tracks.push_back(Dictionary{
            {"type", "value"},
            {"path", track.node_path + ":" + track.property},
            {"interpolation", track.interpolation == Interpolation::Linear ? "linear" : "nearest"},
            {"keys", keys}});
    }
    for (const MethodTrack& track : method_tracks_) {
        Array keys;
        for (const MethodKey& key : track.keys) {
            keys.push_back(
                Dictionary{{"time", key.time}, {"method", key.method}, {"args", key.args}});
        }
        tracks.push_back(Dictionary{{"type", "method"}, {"path", track.node_path}, {"keys", keys}});
    }
    return Dictionary{{"length", length_}, {"loop", loop_}, {"tracks", tracks}};
}

void Animation::set_length(double seconds) {
    // Negative lengths become 0, and so does nan, because 0.0 comes first in the comparison. Keys
    // already added are not checked against the new length.
    length_ = std::max(0.0, seconds);
}

// Sorting on entry covers tracks added from code as well as those read from a dictionary.
void Animation::add_value_track(ValueTrack track) {
    sort_by_time(track.keys);
    value_tracks_.push_back(std::move(track));
}

void Animation::add_method_track(MethodTrack track) {
    sort_by_time(track.keys);
    method_tracks_.push_back(std::move(track));
}

// Finds the method keys passed when moving from one time to another, in either direction. The end
// always counts and the start only with include_from, so steps 0 to 0.1 and 0.1 to 0.2 call a key
// at 0.1 once.
std::vector<Animation::Call> Animation::calls_between(double from, double to,
                                                      bool include_from) const {
    const bool forward = to >= from;
    const double low = forward ? from : to;
    const double high = forward ? to : from;
    // The options follow the direction: going from 0.5 back to 0.2, the low side 0.2 is the end
    // and is included, while 0.5 depends on include_from. Equal times count as forward and find
    // keys only with include_from.
    const bool include_low = forward ? include_from : true;
    const bool include_high = forward ? true : include_from;
    std::vector<Call> calls;
    for (size_t t = 0; t < method_tracks_.size(); ++t) {
        for (const MethodKey& key : method_tracks_[t].keys) {
            // An included side reaches out by the tolerance and an excluded side draws in by the
            // same amount, so neighbouring spans neither miss nor repeat a key. Eight steps of 0.1
            // add up to 0.7999999999999999: a key at 0.8 is called in the span ending there and
            // not in the next.
            const bool above_low =
                include_low ? key.time >= low - kTimeEpsilon : key.time > low + kTimeEpsilon;
            const bool below_high =
                include_high ? key.time <= high + kTimeEpsilon : key.time < high - kTimeEpsilon;
            // The call points at the key inside this animation, so it holds only while the
            // animation lives and its tracks stay unchanged.
            if (above_low && below_high) calls.push_back({t, &key});
        }
    }
    // Calls were gathered track by track and must be merged by time, latest first when going
    // backwards. Calls at equal times keep track and key order in both directions.
    std::stable_sort(calls.begin(), calls.end(), [forward](const Call& a, const Call& b) {
        return forward ? a.key->time < b.key->time : a.key->time > b.key->time;
    });
    return calls;
}

}  // namespace vn
