/*
 * Drives an AnimationPlayer inside a small live scene and checks what it does to its neighbours.
 * Each test builds a library of animations as dictionaries, starts one by name and moves time on
 * by hand with SceneTree::step, then reads the animated properties and a log of calls. Method keys
 * and the player's signals write to that one log, so their order relative to each other can be
 * compared. Paths in the tracks start at the player's parent: "." is the root node and "Sprite" is
 * the player's sibling.
 */
#include "engine/scene/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/print.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/scene/animated_node.h"

namespace vn {
namespace {

using test::AnimatedNode;

Dictionary key(double time, Variant value) {
    return {{"time", time}, {"value", std::move(value)}};
}

// The method is always mark, so a key that fires ends up in the log as its label.
Dictionary call(double time, const std::string& label) {
    return {{"time", time}, {"method", "mark"}, {"args", Array{label}}};
}

// The path holds a node and a property with a colon between them, as in "Sprite:tint".
Dictionary value_track(const std::string& path, Array keys, const char* interpolation = "linear") {
    return {{"type", "value"}, {"path", path}, {"interpolation", interpolation}, {"keys", keys}};
}

// The path names a node alone, since each key carries the method to call.
Dictionary method_track(const std::string& path, Array keys) {
    return {{"type", "method"}, {"path", path}, {"keys", keys}};
}

Dictionary animation(double length, bool loop, Array tracks) {
    return {{"length", length}, {"loop", loop}, {"tracks", tracks}};
}

// Root (the animated scene) with a child Sprite and the player Anim; the player's signals
// and the root's marks go to one log, in the order they come.
struct PlayerFixture {
    // The callbacks set up below capture this, so a fixture has to stay where it was built and
    // must not be copied or moved.
    SceneTree tree;
    AnimatedNode* root = new AnimatedNode();
    AnimatedNode* sprite = new AnimatedNode();
    AnimationPlayer* player = new AnimationPlayer();
    std::vector<std::string> log;

    // The order matters for the messages: the player is named before it gets its library and
    // enters the tree only afterwards. Problems in the library are therefore reported under the
    // plain name "Anim", while later ones carry the path /root/Root/Anim.
    explicit PlayerFixture(const Dictionary& animations) {
        root->set_name("Root");
        sprite->set_name("Sprite");
        player->set_name("Anim");
        player->set_animations(animations);
        root->add_child(sprite);
        root->add_child(player);
        tree.get_root()->add_child(root);
        root->on_mark = [this](const std::string& label) { log.push_back(label); };
        for (const char* signal : {"animation_started", "animation_finished"}) {
            // The lambda keeps only the pointer to the signal name, which is enough because string
            // literals live as long as the program. The first argument of both signals is the
            // animation's name, giving entries such as "animation_started fade".
            player->connect(
                signal,
                Callable::function(player, signal, [this, signal](std::span<const Variant> args) {
                    log.push_back(std::string(signal) + " " + args[0].to_string());
                    return Variant();
                }));
        }
    }
    void steps(int count, double dt) {
        for (int i = 0; i < count; ++i) tree.step(dt);
    }
    // What was logged since the last look.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

// Half a second with round numbers: alpha grows by 0.2 and offset.x by 10 for each 0.1 s. The flag
// turns at 0.2 s, and the calls sit on both ends and at 0.25 s, between two steps of 0.1 s.
Dictionary fade_and_calls() {
    return {
        {"fade",
         animation(
             0.5, false,
             Array{value_track("Sprite:tint",
                               Array{key(0.0, Color(1, 1, 1, 0)), key(0.5, Color(1, 1, 1, 1))}),
                   value_track("Sprite:offset", Array{key(0.0, Vec2(0, 0)), key(0.5, Vec2(50, 0))}),
                   value_track("Sprite:flag", Array{key(0.0, false), key(0.2, true)}),
                   method_track(
                       ".", Array{call(0.0, "start"), call(0.25, "middle"), call(0.5, "end")})})}};
}

TEST(AnimationPlayer, ValueTracksFollowThePlayhead) {
    PlayerFixture f(fade_and_calls());
    f.player->play("fade");
    // 0.1 s is a fifth of the way, so alpha is 0.2 and offset.x is 10. The bool does not blend: it
    // keeps its first key until the playhead reaches the second.
    f.steps(1, 0.1);
    EXPECT_FLOAT_EQ(f.sprite->tint.a, 0.2f);
    EXPECT_NEAR(f.sprite->offset.x, 10.0, 1e-9);
    EXPECT_FALSE(f.sprite->flag);
    f.steps(1, 0.1);
    EXPECT_FLOAT_EQ(f.sprite->tint.a, 0.4f);
    EXPECT_TRUE(f.sprite->flag);
    // The end is compared exactly, without a tolerance, because the last key's own value has to be
    // applied there and not one blended from a rounded time.
    f.steps(3, 0.1);
    EXPECT_EQ(f.sprite->tint, Color(1, 1, 1, 1));
    EXPECT_EQ(f.sprite->offset, Vec2(50, 0));
}

TEST(AnimationPlayer, MethodKeysAreCalledOnceEachAndTheEndComesLast) {
    PlayerFixture f(fade_and_calls());
    f.player->play("fade");
    // The signal comes from play() itself, whereas the key at 0 s waits for the first step.
    EXPECT_EQ(f.take(), std::vector<std::string>{"animation_started fade"});
    f.steps(1, 0.1);
    EXPECT_EQ(f.take(), std::vector<std::string>{"start"});
    // The two steps go from 0.1 to 0.3 s and pass 0.25 s once.
    f.steps(2, 0.1);
    EXPECT_EQ(f.take(), std::vector<std::string>{"middle"});
    f.steps(1, 0.1);
    EXPECT_TRUE(f.take().empty());
    EXPECT_TRUE(f.player->is_playing());
    f.steps(1, 0.1);  // the fifth step of 0.1 s reaches 0.5 s
    EXPECT_EQ(f.take(), (std::vector<std::string>{"end", "animation_finished fade"}));
    EXPECT_FALSE(f.player->is_playing());
    // Finishing clears the current animation but keeps the assigned one.
    EXPECT_EQ(f.player->get_current_animation(), "");
    EXPECT_EQ(f.player->get_assigned_animation(), "fade");
    f.steps(5, 0.1);
    EXPECT_TRUE(f.take().empty());
}

// The steps add up to 0.5 s exactly or nearly so in the first two cases and overshoot it in the
// others: two of 0.3 s make 0.6 s, and one of 2.0 s passes the end at once. In each case the
// position must stop at exactly 0.5.
TEST(AnimationPlayer, FinishesAtTheLengthWhateverTheStep) {
    struct Case {
        double dt;
        int steps_to_finish;
    };
    for (const Case c : {Case{0.1, 5}, Case{1.0 / 60, 30}, Case{0.3, 2}, Case{2.0, 1}}) {
        SCOPED_TRACE(c.dt);
        PlayerFixture f(fade_and_calls());
        f.player->play("fade");
        f.take();
        // For the 2.0 s case this is zero steps, so the check that follows looks at the player
        // straight after play().
        f.steps(c.steps_to_finish - 1, c.dt);
        EXPECT_TRUE(f.player->is_playing());
        f.steps(1, c.dt);
        const std::vector<std::string> seen = f.take();
        // Stops the test here on an empty log, since back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), "animation_finished fade");
        EXPECT_EQ(f.player->get_position(), 0.5);
    }
}

TEST(AnimationPlayer, LoopsCallEveryKeyOncePerRound) {
    PlayerFixture f(
        {{"spin",
          animation(0.4, true,
                    Array{method_track(".", Array{call(0.0, "a"), call(0.2, "b"), call(0.4, "c")}),
                          value_track("Sprite:value", Array{key(0.0, 0.0), key(0.4, 4.0)})})}});
    f.player->play("spin");
    f.take();
    f.steps(4, 0.1);  // one round: the end key and the next round's start key meet at 0.4 s
    EXPECT_EQ(f.take(), (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_NEAR(f.player->get_position(), 0.0, 1e-9);
    // Half a round of 0.4 s: value is halfway from 0 to 4, and "a" is not repeated because it was
    // already called when the last round wrapped.
    f.steps(2, 0.1);
    EXPECT_EQ(f.take(), std::vector<std::string>{"b"});
    EXPECT_NEAR(f.sprite->value, 2.0, 1e-9);
    // The step of 1.0 s splits into 0.2 s to the end (c, a) and two full rounds of 0.4 s (b, c, a
    // each), which lands on 0 again. The key at 0.2 s was called by the step before, so the list
    // does not begin with "b".
    f.steps(1, 1.0);  // from 0.2 s, two and a half rounds in one step
    EXPECT_EQ(f.take(), (std::vector<std::string>{"c", "a", "b", "c", "a", "b", "c", "a"}));
    EXPECT_NEAR(f.player->get_position(), 0.0, 1e-9);
    EXPECT_TRUE(f.player->is_playing());
}

TEST(AnimationPlayer, PlaysBackwardsFromTheEnd) {
    PlayerFixture f(fade_and_calls());
    f.player->play_backwards("fade");
    f.take();
    // Playing backwards starts at 0.5 s, so the end key is the first one called, and one step
    // leads to 0.4 s with an alpha of 0.8.
    f.steps(1, 0.1);
    EXPECT_EQ(f.take(), std::vector<std::string>{"end"});
    EXPECT_FLOAT_EQ(f.sprite->tint.a, 0.8f);
    // Backwards, the animation finishes at 0, and the position has to be exactly 0 despite the
    // rounding of five subtractions.
    f.steps(4, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"middle", "start", "animation_finished fade"}));
    EXPECT_EQ(f.sprite->tint, Color(1, 1, 1, 0));
    EXPECT_EQ(f.player->get_position(), 0.0);

    // A window that closes with the reverse of its opening: forwards to the end, then back.
    f.player->play("fade");
    f.steps(5, 0.1);
    f.take();
    // The forward run stopped at 0.5 s, which is where the way back begins. Two steps lead to 0.3
    // s, so alpha is 0.6 and the key at 0.25 s is not reached yet.
    f.player->play_backwards("fade");
    f.steps(2, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"animation_started fade", "end"}));
    EXPECT_FLOAT_EQ(f.sprite->tint.a, 0.6f);
}

TEST(AnimationPlayer, ReplayResumesOrRestarts) {
    PlayerFixture f(fade_and_calls());
    f.player->play("fade");
    f.steps(2, 0.1);
    f.take();
    // The log checked below holds "middle" alone: a second play() of the running animation emits
    // no new animation_started and leaves the position at 0.2 s.
    f.player->play("fade");  // already playing: goes on
    f.steps(1, 0.1);
    EXPECT_NEAR(f.player->get_position(), 0.3, 1e-9);
    EXPECT_EQ(f.take(), std::vector<std::string>{"middle"});

    f.player->stop(false);  // paused where it stands; the key there is not called again
    f.steps(3, 0.1);
    EXPECT_NEAR(f.player->get_position(), 0.3, 1e-9);
    // Playing on after a pause does emit animation_started again, but continues from 0.3 s, so
    // only the end key is left to call.
    f.player->play("fade");
    f.steps(2, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"animation_started fade", "end",
                                                  "animation_finished fade"}));

    f.player->play("fade");  // finished: starts again from the beginning
    f.steps(1, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"animation_started fade", "start"}));
    f.player->stop();  // reset to 0: the next play calls the start key again
    f.player->play("fade");
    f.steps(1, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"animation_started fade", "start"}));
}

TEST(AnimationPlayer, SeekMovesWithoutCalling) {
    PlayerFixture f(fade_and_calls());
    f.player->play("fade");
    // The second argument applies the values at once: alpha is 0.8 before any step is made. The
    // keys at 0 and 0.25 s are jumped over, and the next step calls only what lies after 0.4 s.
    f.player->seek(0.4, true);
    EXPECT_FLOAT_EQ(f.sprite->tint.a, 0.8f);
    f.steps(1, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"animation_started fade", "end",
                                                  "animation_finished fade"}));
    // At 0.1 s alpha would be 0.2, but without the second argument the sprite keeps the values of
    // the finished animation.
    f.player->seek(0.1);
    EXPECT_EQ(f.sprite->tint, Color(1, 1, 1, 1));  // no update asked for
}

TEST(AnimationPlayer, LibraryFromScenesWithMalformedEntriesReported) {
    std::vector<std::string> lines;
    // The capture has to exist before the fixture, whose constructor loads the library and so
    // prints the problems.
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    Dictionary library = fade_and_calls();
    library.set("broken", Dictionary{{"loop", true}});
    library.set("odd", 3);
    PlayerFixture f(library);
    // Each bad entry gives two lines, first the reason and then that it was left out. The good
    // entry beside them is still loaded.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"AnimationPlayer Anim: animation 'broken' has no length",
                                        "AnimationPlayer Anim: animation 'broken' left out",
                                        "AnimationPlayer Anim: animation 'odd' is not a map",
                                        "AnimationPlayer Anim: animation 'odd' left out"}));
    EXPECT_TRUE(f.player->has_animation("fade"));
    EXPECT_FALSE(f.player->has_animation("broken"));
    EXPECT_EQ(f.player->get_animation("fade")->get_length(), 0.5);
    // The property reads back as the dictionary form of the accepted animations, so the two bad
    // entries are gone from it.
    EXPECT_EQ(f.player->get("animations"),
              Variant(Dictionary{{"fade", f.player->get_animation("fade")->to_dictionary()}}));

    lines.clear();
    f.player->play("missing");
    EXPECT_FALSE(f.player->is_playing());
    EXPECT_EQ(lines, std::vector<std::string>{
                         "AnimationPlayer /root/Root/Anim has no animation 'missing'"});
}

// The first two tracks have no target, one for want of the node and the other for want of the
// property. The remaining tracks must play on regardless.
TEST(AnimationPlayer, MissingAndFreedTargetsAreSkipped) {
    std::vector<std::string> lines;
    PrintCapture capture([&](std::string_view line) { lines.emplace_back(line); });
    PlayerFixture f(
        {{"move", animation(0.3, false,
                            Array{value_track("Ghost:value", Array{key(0.0, 1.0)}),
                                  value_track("Sprite:width", Array{key(0.0, 1.0)}),
                                  value_track("Sprite:value", Array{key(0.0, 0.0), key(0.3, 3.0)}),
                                  method_track("Sprite", Array{call(0.2, "sprite")}),
                                  method_track(".", Array{call(0.3, "root")})})}});
    f.player->play("move");
    f.steps(1, 0.1);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "AnimationPlayer /root/Root/Anim: animation 'move' finds no node at 'Ghost'",
                  "AnimationPlayer /root/Root/Anim: animation 'move' animates 'width', which "
                  "Sprite does not have"}));
    EXPECT_NEAR(f.sprite->value, 1.0, 1e-9);
    // The sprite is freed with a value track still running and a call to it due at 0.2 s. Both are
    // passed over, and the call on the root at 0.3 s still comes. The fixture's sprite pointer is
    // dangling from here on.
    f.sprite->free();
    f.steps(2, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"animation_started move", "root",
                                                  "animation_finished move"}));
    // Still the two lines of the first step: a missing target is not reported again on later
    // steps, and the freed sprite adds no line.
    EXPECT_EQ(lines.size(), 2u);
}

TEST(AnimationPlayer, KeysMayReplaceOrFreeThePlayer) {
    PlayerFixture f(
        {{"first",
          animation(0.5, false,
                    Array{method_track(".", Array{call(0.1, "switch"), call(0.1, "dropped"),
                                                  call(0.5, "never")})})},
         {"second", animation(0.2, false,
                              Array{method_track(".", Array{call(0.0, "second"), call(0.1, "free"),
                                                            call(0.2, "gone")})})}});
    // This replaces the fixture's own handler, so it has to write the log itself. It acts on the
    // player from within one of the player's own key calls.
    f.root->on_mark = [&f](const std::string& label) {
        f.log.push_back(label);
        if (label == "switch") f.player->play("second");
        if (label == "free") f.player->free();
    };
    f.player->play("first");
    // "switch" and "dropped" share the time 0.1 s, so both fall into this step. The first call
    // starts the other animation, after which neither "dropped" nor "never" may come. The new
    // animation's key at 0 s waits for the next step.
    f.steps(1, 0.1);  // the rest of the first animation is dropped with it
    EXPECT_EQ(f.take(), (std::vector<std::string>{"animation_started first", "switch",
                                                  "animation_started second"}));
    // The first of these steps calls "second" and then "free", which destroys the player in the
    // middle of its step. The other two run without it, so "gone" and animation_finished never
    // come.
    f.steps(3, 0.1);
    EXPECT_EQ(f.take(), (std::vector<std::string>{"second", "free"}));
    EXPECT_EQ(f.root->get_node_or_null("Anim"), nullptr);
}

// Builds its own scene instead of using the fixture, because autoplay has to be set before the
// player enters the tree: that is the moment it starts.
TEST(AnimationPlayer, AutoplayAndSpeed) {
    SceneTree tree;
    auto* root = new AnimatedNode();
    auto* player = new AnimationPlayer();
    player->set_animations(
        {{"idle", animation(1.0, false,
                            Array{value_track(".:value", Array{key(0.0, 0.0), key(1.0, 1.0)})})}});
    player->set_autoplay("idle");
    player->set_playback_speed(2.0);
    root->add_child(player);
    EXPECT_FALSE(player->is_playing());
    tree.get_root()->add_child(root);
    EXPECT_EQ(player->get_current_animation(), "idle");
    // At double speed 0.25 s of tree time moves the playhead by 0.5 s, so the animation of 1.0 s
    // finishes after two such steps.
    tree.step(0.25);
    EXPECT_NEAR(root->value, 0.5, 1e-9);
    tree.step(0.25);
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(root->value, 1.0);
}

}  // namespace
}  // namespace vn
