#pragma once

// The searches that pupils make who have got the rule wrong: a misconception done consistently is
// a search of its own. Each is a method of the search like the right ones, and decides its next
// step from the state of the right method it stands for (its marks and its line, the state a
// pupil sees in the exercise), so that a pupil's action can be held against each of them. Where
// it takes a step, it takes it as the right method does; its words are the right method's.

#include "search_method.h"

#include <array>
#include <string_view>

enum class Misconception {
    // The other method's order: the stack's bottom worked from as if it were a queue's front, or
    // the queue's back as if it were a stack's top.
    OtherMethod,
    // The largest-numbered unvisited neighbour taken in first.
    LargestFirst,
    // No going back: the lowest-numbered unvisited vertex of the whole graph taken in instead of
    // a neighbour, and the vertex worked from finished only once no vertex is left.
    NoGoingBack,
    // The vertex worked from taking its lowest-numbered neighbour whatever its mark, so also one
    // already visited.
    VisitedVertex,
    // The vertex worked from finished at once, while it still has an unvisited neighbour.
    EarlyFinish,
};

inline constexpr std::array<Misconception, 5> Misconceptions = {
    Misconception::OtherMethod,   Misconception::LargestFirst, Misconception::NoGoingBack,
    Misconception::VisitedVertex, Misconception::EarlyFinish,
};

// The search that a pupil with `misconception` makes in place of `right`, the depth-first or the
// breadth-first method: for OtherMethod, the other of the two. Each decides what it would do from
// a state of `right`; they differ from `right` only where a component is under way (the root,
// the empty line and the final step are the same for all).
//
// The one that takes visited vertices takes in an unvisited one as the right method does, and a
// visited one changes nothing: from there on it takes the same vertex again and never ends. It
// leaves out the vertex last taken in (the top itself; the queue's back), which makes a step
// taken back tell a vertex taken in from one taken again.
const SearchMethod& wrong_search(const SearchMethod& right, Misconception misconception);

// What the exercise says, once, to a pupil of `right` whose actions show `misconception`: what
// they seem to do and the rule.
std::string_view misconception_sentence(const SearchMethod& right, Misconception misconception);
// The few words the exercise's summary lists it by.
std::string_view misconception_label(const SearchMethod& right, Misconception misconception);
