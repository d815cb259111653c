#pragma once

// The exercise: a pupil guesses each next step of the search, and the search itself says whether
// the guess is right. What is wrong about a wrong guess is worked out from the guess and the
// search's state, in one Russian sentence naming the vertices, beside the step sentences of the
// log, so that the window and the trace speak alike.

#include "component_search.h"
#include "vertex_names.h"
#include "wrong_searches.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a pupil can do at a step: pick a vertex (the new root, the vertex pushed, or the top that is
// finished), say that the component is complete, or say that the search is over.
enum class ExerciseActionKind { Vertex, ComponentFound, SearchOver };

struct ExerciseAction {
    ExerciseActionKind kind = ExerciseActionKind::Vertex;
    // The vertex picked (0-based) for a Vertex action; -1 otherwise.
    int vertex = -1;
};

// True when `action` is the step `next`, the search's own next step.
bool action_makes_step(const ExerciseAction& action, const StepOutcome& next);

// What the step `step`, made by a pupil's right action, did, as the exercise's feedback shows it:
// «Верно: вершина 4 в стеке.». `components` is as after the step.
std::string right_action_verdict(const StepOutcome& step, int components, const VertexNames& names,
                                 const SearchMethod& method = DepthFirstSearch());
// The same with the line after it, as a screen reader is told it, for a pupil who does not see
// the line under the drawing: «Верно: вершина 4 в стеке. Стек: 1 2 4.», in the words of
// `method`'s line. `shown_line` is the line as the window shows it after the step, its vertices
// each followed by a space; `components` is as after the step.
std::string right_action_sentence(const StepOutcome& step, std::string_view shown_line,
                                  int components, const VertexNames& names,
                                  const SearchMethod& method = DepthFirstSearch());

// Why `action` is not the next step, in the words of the search's method. `search` is the state
// before the step, `next` the step the search makes from it on `matrix`, and `action` is not that
// step; a Vertex action names a vertex of the graph. The vertices are called by `names`.
std::string wrong_action_sentence(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                  const StepOutcome& next, const ExerciseAction& action,
                                  const VertexNames& names);
// The same in the words of the stack (the top of the stack, what is on it) and of the queue (its
// front, what is in it): what the depth-first and the breadth-first method say.
std::string stack_wrong_action_sentence(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                        const StepOutcome& next, const ExerciseAction& action,
                                        const VertexNames& names);
std::string queue_wrong_action_sentence(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                        const StepOutcome& next, const ExerciseAction& action,
                                        const VertexNames& names);

// The hint for the step `step` of `method`, made for the pupil: the line of the algorithm it
// follows and what it did, in the method's words. `line` and `components` are as after the step.
std::string hint_sentence(const StepOutcome& step, std::span<const int> line, int components,
                          CONNECTIVITY_MATRIX& matrix, const VertexNames& names,
                          const SearchMethod& method = DepthFirstSearch());

// The first hint before the step `next` from `search`: the rule's question and the vertex to look
// at, without the step's answer, in the method's words: the top of the stack, the front of the
// queue. The hint that makes the step comes second.
std::string hint_question(const ComponentSearch& search, const StepOutcome& next,
                          const VertexNames& names);
std::string stack_hint_question(const ComponentSearch& search, const StepOutcome& next,
                                const VertexNames& names);
std::string queue_hint_question(const ComponentSearch& search, const StepOutcome& next,
                                const VertexNames& names);

// How a pupil has done so far.
struct ExerciseScore {
    // Steps the pupil made with a right action.
    std::size_t made = 0;
    int errors = 0;
    int hints = 0;
    // The pupil asked for the solution: the rest of the search was made for them.
    bool answer_shown = false;
    // The number of components the pupil guessed before the first step; none when skipped.
    std::optional<int> prediction;
};

// The summary at the end: the components found and whether the pupil's guess was right, the steps
// the pupil made of `total_steps`, errors, hints and whether the answer was shown; then the
// misconceptions named during the exercise, in their order. It names the method, `method`, when it
// is not the depth-first one.
std::string exercise_summary(const ExerciseScore& score, std::size_t total_steps, int components,
                             const SearchMethod& method = DepthFirstSearch(),
                             std::span<const Misconception> misconceptions = {});
