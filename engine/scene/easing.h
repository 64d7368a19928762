#pragma once

namespace vn {

// Penner's easing equations, over a progress from 0 (start) to 1 (end). A transition names
// the shape of the curve; an ease says which end it shapes: In at the start, Out at the end,
// InOut both (in over the first half, out over the second), OutIn the other way round.
// Elastic and Back overshoot: their result leaves [0, 1] on the way.
struct Easing {
    enum class Transition { Linear = 0, Sine = 1, Quad = 2, Cubic = 3, Elastic = 4, Back = 5 };
    enum class Ease { In = 0, Out = 1, InOut = 2, OutIn = 3 };

    static bool is_valid(Transition transition);
    static bool is_valid(Ease ease);

    // The eased progress; 0 gives 0 and 1 gives 1 for every curve.
    static double apply(Transition transition, Ease ease, double progress);
};

}  // namespace vn
