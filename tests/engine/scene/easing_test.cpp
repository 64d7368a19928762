/*
 * Checks the easing curves as plain functions from 0..1 to a progress value. The ends are tested
 * for every pairing of transition and ease, the shape in between against separately written
 * reference equations, and then the overshoot and the range check for enum values.
 */
#include "engine/scene/easing.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/scene/penner_equations.h"

namespace vn {
namespace {

using Transition = Easing::Transition;
using Ease = Easing::Ease;

// These two lists are written by hand, so a new enumerator is not covered by the loops until it is
// added here.
constexpr Transition kTransitions[] = {Transition::Linear, Transition::Sine,    Transition::Quad,
                                       Transition::Cubic,  Transition::Elastic, Transition::Back};
constexpr Ease kEases[] = {Ease::In, Ease::Out, Ease::InOut, Ease::OutIn};

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (Transition transition : kTransitions) {
        for (Ease ease : kEases) {
            SCOPED_TRACE(testing::Message() << "transition " << static_cast<int>(transition)
                                            << " ease " << static_cast<int>(ease));
            EXPECT_NEAR(Easing::apply(transition, ease, 0.0), 0.0, 1e-12);
            EXPECT_NEAR(Easing::apply(transition, ease, 1.0), 1.0, 1e-12);
            // The two-part eases join their halves in the middle, so each must pass through 0.5
            // there, whatever the transition.
            if (ease == Ease::InOut || ease == Ease::OutIn) {
                EXPECT_NEAR(Easing::apply(transition, ease, 0.5), 0.5, 1e-12);
            }
        }
    }
}

TEST(Easing, CurvesFollowPennersEquations) {
    struct Case {
        Transition transition;
        Ease ease;
        std::function<double(double)> expected;
    };
    const Case cases[] = {
        {Transition::Linear, Ease::In, [](double t) { return t; }},
        {Transition::Linear, Ease::InOut, [](double t) { return t; }},
        {Transition::Elastic, Ease::In, test::penner::elastic_in},
        {Transition::Elastic, Ease::Out, test::penner::elastic_out},
        {Transition::Elastic, Ease::InOut, test::penner::elastic_in_out},
        {Transition::Back, Ease::InOut, test::penner::back_in_out},
        {Transition::Sine, Ease::Out, test::penner::sine_out},
        {Transition::Quad, Ease::InOut, test::penner::quad_in_out},
        {Transition::Cubic, Ease::Out, test::penner::cubic_out},
        // Out then in: the first half is the out curve, the second the in curve, each halved.
        {Transition::Quad, Ease::OutIn,
         [](double t) {
             // At t = 0.25 the first half gives (1 - 0.5 * 0.5) / 2 = 0.375, and at t = 0.75 the
             // second gives 0.5 + 0.5 * 0.5 / 2 = 0.625.
             return t < 0.5 ? (1 - (1 - 2 * t) * (1 - 2 * t)) / 2
                            : 0.5 + (2 * t - 1) * (2 * t - 1) / 2;
         }},
    };
    for (const Case& c : cases) {
        // The times lie on both sides of 0.5 and on it, since the two-part curves change their
        // formula there.
        for (double t : {0.05, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.97}) {
            SCOPED_TRACE(testing::Message() << "transition " << static_cast<int>(c.transition)
                                            << " ease " << static_cast<int>(c.ease) << " t " << t);
            EXPECT_NEAR(Easing::apply(c.transition, c.ease, t), c.expected(t), 1e-12);
        }
    }
}

TEST(Easing, ElasticAndBackOvershoot) {
    // The elastic in-out swings past the target on its way in: that is the overshoot a
    // flash shows.
    double highest = 0.0, lowest = 0.0;
    // A peak can lie anywhere along the curve, so it is sampled at 101 points and only the
    // extremes are kept. They must leave the range 0..1 by more than 0.05 at both ends.
    for (int i = 0; i <= 100; ++i) {
        const double value = Easing::apply(Transition::Elastic, Ease::InOut, i / 100.0);
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
    }
    EXPECT_GT(highest, 1.05);
    EXPECT_LT(lowest, -0.05);
    EXPECT_LT(Easing::apply(Transition::Back, Ease::In, 0.3), 0.0);
}

TEST(Easing, TellsValidCurvesFromNumbersOutOfRange) {
    EXPECT_TRUE(Easing::is_valid(Transition::Back));
    EXPECT_TRUE(Easing::is_valid(Ease::OutIn));
    // 6 and 4 are the first numbers past the six transitions and four eases, so these limits move
    // when an enumerator is added.
    EXPECT_FALSE(Easing::is_valid(static_cast<Transition>(6)));
    EXPECT_FALSE(Easing::is_valid(static_cast<Transition>(-1)));
    EXPECT_FALSE(Easing::is_valid(static_cast<Ease>(4)));
}

}  // namespace
}  // namespace vn
