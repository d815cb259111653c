#pragma once

// The conditions of a construction task as a teacher enters them: each kind by its name, its value
// as one short text («6», «да», «4 2»), and the value a graph has, from which the teacher starts.

#include "conditions.h"

#include <optional>
#include <string>
#include <string_view>

// The kind as the teacher chooses it: «Вершин», «Цикл», «Порядок посещения».
const char* condition_kind_title(ConditionKind kind);
// What the value of a condition of `kind` is written as: «число», «да или нет», «две вершины».
const char* condition_value_hint(ConditionKind kind);

// The condition of `kind` that the graph of `matrix` meets: its count of vertices, components or
// edges; whether it has the property; for the search of `method` the first and the last vertex it
// visits (vertices 1 and 2 on a graph of fewer), and the size of the component it completes first.
Condition condition_met_by(ConditionKind kind, LessonMethod method, CONNECTIVITY_MATRIX& matrix);

// The condition's value as the teacher writes it: «6», «да», «нет», «4 2» (vertices from 1).
std::string condition_value_text(const Condition& condition);

// The value typed for a condition of `kind` on the search of `method`, or the sentence saying what
// is wrong with it.
struct ConditionReading {
    std::optional<Condition> condition;
    std::string problem;
};
ConditionReading read_condition_value(ConditionKind kind, LessonMethod method,
                                      std::string_view text);
