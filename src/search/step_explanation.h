#pragma once

#include "component_search.h"

#include <string>
#include <string_view>
#include <vector>

// What the step did, in a word or two of Russian: новый корень, продвижение, возврат, стек пуст,
// конец.
std::string_view step_action_name(StepBranch branch);

// A short Russian sentence that tells a pupil what a step did and why: the same words for the same
// kind of step. `stack` is the stack after the step, bottom first; `components` the number of
// completed components after it.
std::string explain_step(const StepOutcome& step, const std::vector<int>& stack, int components);
