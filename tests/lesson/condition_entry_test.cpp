// The conditions of a construction task as a teacher enters them: the value a graph has, which
// the graph then meets, and the values typed, read or refused with a sentence.
#include "condition_entry.h"

#include "lesson_graph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr ConditionKind Kinds[] = {ConditionKind::Vertices,     ConditionKind::Components,
                                   ConditionKind::Edges,        ConditionKind::Loop,
                                   ConditionKind::Cycle,        ConditionKind::Isolated,
                                   ConditionKind::Tree,         ConditionKind::Forest,
                                   ConditionKind::VisitsBefore, ConditionKind::FirstComponent};

std::unique_ptr<CONNECTIVITY_MATRIX> Graph(int n, std::vector<std::pair<int, int>> edges) {
    LessonGraph graph;
    graph.vertex_count = n;
    graph.edges = std::move(edges);
    put_in_order(graph.edges);
    return matrix_of(graph);
}

TEST(ConditionEntry, TheValueAGraphHasIsOneItMeets) {
    struct GraphCase {
        const char* name;
        int n;
        std::vector<std::pair<int, int>> edges;
        // The values of the kinds in order, as the teacher sees them.
        std::vector<std::string> values;
    };
    const std::vector<GraphCase> cases = {
        // The path 1–2–3, the edge 4–6 and 5 alone: the search visits 1 first and 5 last.
        {"forest",
         6,
         {{0, 1}, {1, 2}, {3, 5}},
         {"6", "3", "3", "нет", "нет", "да", "нет", "да", "1 5", "3"}},
        {"triangle with a loop",
         3,
         {{0, 1}, {1, 2}, {0, 2}, {1, 1}},
         {"3", "1", "4", "да", "да", "нет", "нет", "нет", "1 3", "3"}},
        {"a tree",
         4,
         {{0, 3}, {3, 1}, {3, 2}},
         {"4", "1", "3", "нет", "нет", "нет", "да", "да", "1 3", "4"}},
        {"one vertex", 1, {}, {"1", "1", "0", "нет", "нет", "да", "да", "да", "1 2", "1"}},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto matrix = Graph(c.n, c.edges);
        for (std::size_t k = 0; k < std::size(Kinds); ++k) {
            SCOPED_TRACE(condition_kind_title(Kinds[k]));
            const Condition met = condition_met_by(Kinds[k], LessonMethod::DepthFirst, *matrix);
            EXPECT_EQ(condition_value_text(met), c.values[k]);
            // The check is the program's own: the graph meets what it was read from, except
            // where a graph of one vertex has no second one to visit.
            if (c.n > 1 || Kinds[k] != ConditionKind::VisitsBefore) {
                EXPECT_TRUE(check_conditions({met}, *matrix).front().holds);
            }
        }
    }
}

TEST(ConditionEntry, ABreadthFirstOrderIsTheQueuesOrder) {
    // 1–2, 1–3, 2–4: depth first visits 4 before 3, breadth first 3 before 4.
    const auto matrix = Graph(4, {{0, 1}, {0, 2}, {1, 3}});
    EXPECT_EQ(condition_value_text(
                  condition_met_by(ConditionKind::VisitsBefore, LessonMethod::DepthFirst, *matrix)),
              "1 3");
    EXPECT_EQ(condition_value_text(condition_met_by(ConditionKind::VisitsBefore,
                                                    LessonMethod::BreadthFirst, *matrix)),
              "1 4");
}

TEST(ConditionEntry, AValueTypedIsReadAsItsKindOrRefusedWithASentence) {
    struct ValueCase {
        ConditionKind kind;
        const char* typed;
        // The condition's statement, or the refusal.
        std::string read;
        bool taken;
    };
    const std::vector<ValueCase> cases = {
        {ConditionKind::Vertices, " 7 ", "Вершин: 7.", true},
        {ConditionKind::Components, "0", "Компонент связности: 0.", true},
        {ConditionKind::Edges, "4999950000", "Рёбер: 4999950000 (петля считается ребром).", true},
        {ConditionKind::Edges, "4999950001",
         "Условие «Рёбер»: напишите число от 0 до 4999950000, а не «4999950001».", false},
        {ConditionKind::Vertices, "семь",
         "Условие «Вершин»: напишите число от 0 до 99999, а не «семь».", false},
        {ConditionKind::Vertices, "1 2",
         "Условие «Вершин»: напишите число от 0 до 99999, а не «1 2».", false},
        {ConditionKind::Cycle, "нет", "В графе нет циклов (петля — тоже цикл).", true},
        {ConditionKind::Tree, "Да", "Граф — дерево.", true},
        {ConditionKind::Loop, "может быть",
         "Условие «Петля»: напишите «да» или «нет», а не «может быть».", false},
        {ConditionKind::VisitsBefore, "4, 2",
         "Поиск в глубину посещает вершину 4 раньше вершины 2.", true},
        {ConditionKind::VisitsBefore, "3 3",
         "Порядок посещения: напишите две разные вершины через пробел (какая раньше, какая "
         "позже), а не «3 3».",
         false},
        {ConditionKind::VisitsBefore, "0 2",
         "Порядок посещения: напишите две разные вершины через пробел (какая раньше, какая "
         "позже), а не «0 2».",
         false},
        {ConditionKind::FirstComponent, "3",
         "Поиск в глубину первой заканчивает компоненту из 3 вершин.", true},
        {ConditionKind::FirstComponent, "0",
         "Условие «Первая компонента»: напишите число от 1 до 99999, а не «0».", false},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const ConditionReading reading =
            read_condition_value(c.kind, LessonMethod::DepthFirst, c.typed);
        ASSERT_EQ(reading.condition.has_value(), c.taken) << reading.problem;
        EXPECT_EQ(c.taken ? condition_statement(*reading.condition) : reading.problem, c.read);
        // What is taken reads back from its own text.
        if (c.taken) {
            EXPECT_EQ(read_condition_value(c.kind, LessonMethod::DepthFirst,
                                           condition_value_text(*reading.condition))
                          .condition,
                      reading.condition);
        }
    }
}

} // namespace
