#pragma once

#include "component_search.h"
#include "vertex_names.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the step did, in a word or two of Russian: новый корень, продвижение, возврат, стек пуст,
// конец. For the breadth-first search: новый корень, сосед в очередь, из очереди, очередь пуста,
// конец.
std::string_view step_action_name(StepBranch branch);
std::string_view queue_action_name(StepBranch branch);

// A short Russian sentence that tells a pupil what a step did and the rule that decided it: a new
// root is the lowest-numbered unvisited vertex; an advance goes to the lowest-numbered unvisited
// neighbour of the top, past the smaller neighbours already visited; a retreat finishes a vertex
// whose every neighbour is visited, on the stack or finished. Past a few numbers it says
// «и ещё k». `stack` is the stack after the step, bottom first; `components` the number of
// completed components after it; `matrix` the graph the step was made on, whose vertices it calls
// by `names`. Costs one scan of a matrix row at most.
std::string explain_step(const StepOutcome& step, std::span<const int> stack, int components,
                         CONNECTIVITY_MATRIX& matrix, const VertexNames& names);
// The same for a step of the breadth-first search, `queue` after the step, front first: a
// discovery names the vertex at the front and its lowest-numbered unvisited neighbour, which goes
// to the back of the queue; a finish, the neighbours in the queue or finished.
std::string explain_queue_step(const StepOutcome& step, std::span<const int> queue, int components,
                               CONNECTIVITY_MATRIX& matrix, const VertexNames& names);
