/*
 * Tests the animation data on its own, without a player or a scene. Animations come either from a
 * dictionary, where problems are collected as text in a vector, or from tracks added in code. The
 * tests then ask for the two things playback needs: the value of a track at a time, and the method
 * keys passed between two times. Most checks run over tables of cases, with SCOPED_TRACE naming
 * the case that failed.
 */
#include "engine/scene/animation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace vn {
namespace {

// One track of each kind, both well formed. The malformed cases below borrow the method track at
// index 1 as their good neighbour, so its place in the list matters.
Dictionary fade_in() {
    return Dictionary{
        {"length", 0.5},
        {"loop", false},
        {"tracks",
         Array{Dictionary{{"type", "value"},
                          {"path", "Sprite:modulate"},
                          {"interpolation", "linear"},
                          {"keys", Array{Dictionary{{"time", 0.0}, {"value", Color(1, 1, 1, 0)}},
                                         Dictionary{{"time", 0.5}, {"value", Color(1, 1, 1, 1)}}}}},
               Dictionary{
                   {"type", "method"},
                   {"path", "."},
                   {"keys",
                    Array{Dictionary{{"time", 0.5}, {"method", "finish"}, {"args", Array()}}}}}}}};
}

// The keys are passed on in the order given, which lets a case hand over unsorted ones.
Animation::ValueTrack track_of(Animation::Interpolation interpolation,
                               std::vector<Animation::ValueKey> keys) {
    return Animation::ValueTrack{"Sprite", "value", interpolation, std::move(keys)};
}

TEST(Animation, ReadsTheDictionaryForm) {
    std::vector<std::string> problems;
    const Ref<Animation> animation = Animation::from_dictionary(fade_in(), problems);
    ASSERT_TRUE(animation);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(animation->get_length(), 0.5);
    EXPECT_FALSE(animation->has_loop());
    ASSERT_EQ(animation->value_tracks().size(), 1u);
    // "Sprite:modulate" is split at the colon into node and property. At 0.25 s, half of the 0.5
    // s, alpha is halfway between 0 and 1.
    const Animation::ValueTrack& fade = animation->value_tracks()[0];
    EXPECT_EQ(fade.node_path, "Sprite");
    EXPECT_EQ(fade.property, "modulate");
    EXPECT_EQ(fade.value_at(0.25), Variant(Color(1, 1, 1, 0.5f)));
    ASSERT_EQ(animation->method_tracks().size(), 1u);
    EXPECT_EQ(animation->method_tracks()[0].node_path, ".");
    EXPECT_EQ(animation->method_tracks()[0].keys[0].method, "finish");

    // Written back, it reads the same.
    const Ref<Animation> again = Animation::from_dictionary(animation->to_dictionary(), problems);
    ASSERT_TRUE(again);
    // Compares the dictionary forms, because comparing two Refs would not show whether the
    // contents match. The problems vector is shared by both readings, so it being empty below
    // covers the second as well.
    EXPECT_EQ(again->to_dictionary(), animation->to_dictionary());
    EXPECT_TRUE(problems.empty());
}

TEST(Animation, ValueTracksAtSampleTimes) {
    using I = Animation::Interpolation;
    struct Case {
        const char* what;
        Animation::ValueTrack track;
        std::vector<std::pair<double, Variant>> samples;
    };
    // For the first track, 0.4 is halfway between the keys at 0.2 and 0.6, giving 2.0 between 1.0
    // and 3.0, and 0.8 is halfway down from 3.0 to 2.0, giving 2.5. Times outside the keys take
    // the nearest end key. The nearest mode does not round to the closer key: at 0.49 it still
    // gives the value set at 0.0.
    const Case cases[] = {
        {"linear reals, held before the first key and after the last",
         track_of(I::Linear, {{0.2, 1.0}, {0.6, 3.0}, {1.0, 2.0}}),
         {{0.0, 1.0}, {0.2, 1.0}, {0.4, 2.0}, {0.6, 3.0}, {0.8, 2.5}, {1.0, 2.0}, {2.0, 2.0}}},
        {"linear vectors",
         track_of(I::Linear, {{0.0, Vec2(0, 0)}, {1.0, Vec2(10, -10)}}),
         {{0.25, Vec2(2.5, -2.5)}, {1.0, Vec2(10, -10)}}},
        {"nearest holds each key until the next",
         track_of(I::Nearest, {{0.0, 0.0}, {0.5, 5.0}, {1.0, 10.0}}),
         {{0.49, 0.0}, {0.5, 5.0}, {0.99, 5.0}, {1.0, 10.0}}},
        {"bools are discrete even on a linear track",
         track_of(I::Linear, {{0.0, false}, {0.5, true}, {0.8, false}}),
         {{0.3, false}, {0.5, true}, {0.79, true}, {0.8, false}}},
        {"keys given out of order are sorted",
         track_of(I::Linear, {{1.0, 10.0}, {0.0, 0.0}}),
         {{0.3, 3.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animation animation;
        animation.add_value_track(c.track);
        for (const auto& [time, expected] : c.samples) {
            // The track is read back from the animation and not taken from the case, so that
            // whatever adding does to it, such as putting keys in order, is part of what is
            // tested.
            const Variant value = animation.value_tracks()[0].value_at(time);
            // Blended reals may be off by a rounding error and get a tolerance. Everything else,
            // such as bools and vectors, is compared exactly.
            if (expected.is_real()) {
                EXPECT_TRUE(value.is_real());
                EXPECT_NEAR(value.to_real(), expected.as_real(), 1e-12) << "at " << time;
            } else {
                EXPECT_EQ(value, expected) << "at " << time << ": " << value.to_string();
            }
        }
    }
}

TEST(Animation, CallsBetweenTwoTimesInTheOrderMet) {
    Animation animation;
    animation.set_length(1.0);
    // The two tracks interleave: a at 0.0, b at 0.3, c and d together at 0.5, and e at 1.0.
    animation.add_method_track({".", {{0.0, "a", {}}, {0.5, "c", {}}, {1.0, "e", {}}}});
    animation.add_method_track({"Other", {{0.3, "b", {}}, {0.5, "d", {}}}});
    // Writes each call as its method followed by its track index, so "b1" is method b of the
    // second track and one string shows both order and origin.
    const auto names = [&](double from, double to, bool include_from) {
        std::string text;
        for (const Animation::Call& call : animation.calls_between(from, to, include_from)) {
            text += call.key->method + std::to_string(call.track);
        }
        return text;
    };
    // The far end of the window always counts, while the near end counts only on request. That
    // lets consecutive windows share a border without calling its key twice: 0.0 to 0.5 gives c
    // and d, and 0.5 to 1.0 then gives only e.
    EXPECT_EQ(names(0.0, 0.5, true), "a0b1c0d1");
    EXPECT_EQ(names(0.0, 0.5, false), "b1c0d1");
    EXPECT_EQ(names(0.5, 1.0, false), "e0");
    EXPECT_EQ(names(0.1 + 0.1 + 0.1, 0.5, false), "c0d1");  // 0.30000000000000004 is 0.3
    // Going backwards turns the order of the times around, but not that of keys at the same time:
    // c of track 0 still comes before d of track 1.
    EXPECT_EQ(names(1.0, 0.3, true), "e0c0d1b1");           // backwards
    EXPECT_EQ(names(1.0, 0.3, false), "c0d1b1");
    // No key lies between 0.6 and 0.9, and the included start adds none.
    EXPECT_EQ(names(0.6, 0.9, true), "");
}

// Two levels of failure are told apart. A fault in the animation itself, such as its length, loop
// or list of tracks, refuses the whole and gives a null Ref. A fault within a track drops that
// track alone, even if just one of its keys is bad, and an unknown key is only reported.
TEST(Animation, ReportsWhatIsMalformed) {
    struct Case {
        const char* what;
        Dictionary data;
        bool accepted;
        size_t tracks_kept;
        std::string problem;
    };
    // The track under test comes first, which is why the messages speak of track 0, and a good
    // method track follows. One track kept therefore means that the bad one went and the good one
    // stayed.
    const auto with_track = [](Dictionary track) {
        return Dictionary{{"length", 1.0},
                          {"tracks", Array{track, fade_in()["tracks"].as_array()[1]}}};
    };
    const auto key = [](Variant time, Variant value) {
        return Dictionary{{"time", time}, {"value", value}};
    };
    // The case of a NaN time needs care in any range check: each ordered comparison with NaN is
    // false, so asking whether it is below 0 or above the length would let it pass.
    const Case cases[] = {
        {"no length", Dictionary{{"tracks", Array()}}, false, 0, "has no length"},
        {"negative length", Dictionary{{"length", -1.0}}, false, 0, "has the length -1"},
        {"text length", Dictionary{{"length", "long"}}, false, 0, "has the length long"},
        {"endless length", Dictionary{{"length", std::numeric_limits<double>::infinity()}}, false,
         0, "has the length inf"},
        {"loop of no length", Dictionary{{"length", 0.0}, {"loop", true}}, false, 0,
         "loops but has a length of 0"},
        {"loop not a bool", Dictionary{{"length", 1.0}, {"loop", "yes"}}, false, 0, "has loop yes"},
        {"tracks not a list", Dictionary{{"length", 1.0}, {"tracks", 3}}, false, 0,
         "has tracks that are not a list"},
        {"unknown key", Dictionary{{"length", 1.0}, {"lenght", 2.0}}, true, 0,
         "has an unknown key 'lenght', ignored"},
        {"track not a map", Dictionary{{"length", 1.0}, {"tracks", Array{3}}}, true, 0,
         "track 0 is not a map; left out"},
        {"track without a path", with_track({}), true, 1, "track 0 has no path; left out"},
        {"unknown track type", with_track({{"type", "audio"}, {"path", "A:b"}, {"keys", Array()}}),
         true, 1, "track 0 has the type 'audio', not value or method; left out"},
        {"value path without a property",
         with_track({{"type", "value"}, {"path", "Sprite"}, {"keys", Array()}}), true, 1,
         "track 0 has the path 'Sprite', which names no property"},
        {"unknown interpolation",
         with_track(
             {{"type", "value"}, {"path", "A:b"}, {"interpolation", "cubic"}, {"keys", Array()}}),
         true, 1, "track 0 has the interpolation 'cubic', not linear or nearest; left out"},
        {"key without a time",
         with_track({{"type", "value"},
                     {"path", "A:b"},
                     {"keys", Array{key(0.0, 1), Dictionary{{"value", 2}}}}}),
         true, 1, "track 0 key 1 has no time; track left out"},
        {"key past the length",
         with_track({{"type", "value"}, {"path", "A:b"}, {"keys", Array{key(1.5, 1)}}}), true, 1,
         "track 0 key 0 has the time 1.5, outside the length 1"},
        {"key time not a number",
         with_track({{"type", "value"},
                     {"path", "A:b"},
                     {"keys", Array{key(std::numeric_limits<double>::quiet_NaN(), 1)}}}),
         true, 1, "track 0 key 0 has the time nan, outside the length 1"},
        {"key without a value",
         with_track(
             {{"type", "value"}, {"path", "A:b"}, {"keys", Array{Dictionary{{"time", 0.5}}}}}),
         true, 1, "track 0 key 0 has no value; track left out"},
        {"method key without a method",
         with_track(
             {{"type", "method"}, {"path", "."}, {"keys", Array{Dictionary{{"time", 0.5}}}}}),
         true, 1, "track 0 key 0 has no method; track left out"},
        {"method args not a list",
         with_track({{"type", "method"},
                     {"path", "."},
                     {"keys", Array{Dictionary{{"time", 0.5}, {"method", "m"}, {"args", 1}}}}}),
         true, 1, "track 0 key 0 has args that are not a list; track left out"},
        {"method path with a property",
         with_track({{"type", "method"}, {"path", "A:b"}, {"keys", Array()}}), true, 1,
         "track 0 has the path 'A:b', but a method track names a node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> problems;
        const Ref<Animation> animation = Animation::from_dictionary(c.data, problems);
        EXPECT_EQ(bool(animation), c.accepted);
        // A refused animation has no tracks to count, so tracks_kept is not looked at in those
        // cases.
        if (animation) {
            EXPECT_EQ(animation->value_tracks().size() + animation->method_tracks().size(),
                      c.tracks_kept);
        }
        // Exactly one message for one fault, so a problem must not set off further reports. The
        // assertion also guards the index below.
        ASSERT_EQ(problems.size(), 1u);
        // Looks for a part of the message, so the words around it may change without breaking the
        // case.
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

}  // namespace
}  // namespace vn
