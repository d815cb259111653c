#pragma once

// The search as a teacher writes it on the board: five short numbered lines, one for each kind of
// step. The exercise window highlights the line of the step just made, and the step log gives each
// row its line number, so that watching and doing speak one language.

#include "component_search.h"

#include <array>
#include <string_view>

inline constexpr int AlgorithmLineCount = 5;

// The lines in their order on the board, line 1 first.
inline constexpr std::array<std::string_view, AlgorithmLineCount> AlgorithmLines = {{
    "Новый корень: наименьшую непосещённую вершину кладём в стек.",
    "Стек пуст: компонента найдена целиком, ищем новый корень.",
    "Продвижение: наименьшего непосещённого соседа вершины наверху стека кладём в стек.",
    "Возврат: у вершины наверху стека нет непосещённых соседей — снимаем её со стека.",
    "Конец: непосещённых вершин нет — поиск окончен.",
}};

// The breadth-first search's lines, in the same order: its steps match the depth-first ones kind
// for kind.
inline constexpr std::array<std::string_view, AlgorithmLineCount> QueueAlgorithmLines = {{
    "Новый корень: наименьшую непосещённую вершину ставим в очередь.",
    "Очередь пуста: компонента найдена целиком, ищем новый корень.",
    "Сосед в очередь: наименьшего непосещённого соседа вершины в начале очереди ставим в конец "
    "очереди.",
    "Из очереди: у вершины в начале очереди нет непосещённых соседей — убираем её из очереди.",
    "Конец: непосещённых вершин нет — поиск окончен.",
}};

// The number (1 to 5) of the line that a step of kind `branch` follows, in either method.
int algorithm_line_number(StepBranch branch);
