// The conditions of construction tasks, each checked on small graphs where it holds and where it
// does not, with the sentence the pupil reads; how loops count; and the search's order of visits,
// against a depth-first search of the test's own.
#include "conditions.h"
#include "lesson_graph.h"

#include "edge_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A graph written as the pupil sees it: "4: 1-2 2-3" is four vertices and two edges, "3-3" a loop.
std::unique_ptr<CONNECTIVITY_MATRIX> Graph(const std::string& text) {
    // The text is read with >>, which skips spaces between tokens, so "4: 1-2 2-3" splits into 4,
    // ':', then 1 '-' 2 and 2 '-' 3.
    std::istringstream in(text);
    int n = 0;
    char colon = 0;
    in >> n >> colon;
    EdgeList edges;
    int u = 0;
    int v = 0;
    char dash = 0;
    // The loop ends when no further whole triple can be read, so "0:" and "1:" give graphs without
    // edges. Vertices are written from 1 and stored from 0: "3-5" becomes the pair {2, 4}.
    while (in >> u >> dash >> v)
        edges.emplace_back(u - 1, v - 1);
    return MatrixOfEdges(n, edges);
}

// Sets the kind and the number wanted; the other fields keep the defaults of Condition.
// FirstComponent below builds on it.
Condition Count(ConditionKind kind, long long count) {
    Condition c;
    c.kind = kind;
    c.count = count;
    return c;
}

// For the kinds answered by yes or no. With present false the condition asks for absence:
// Property(ConditionKind::Cycle, false) holds on a graph without cycles.
Condition Property(ConditionKind kind, bool present) {
    Condition c;
    c.kind = kind;
    c.present = present;
    return c;
}

// Takes vertex numbers as the pupil sees them and stores them from 0, so VisitsBefore(4, 3) has a
// = 3 and b = 2. The sentences expected below count from 1 again.
Condition VisitsBefore(int a, int b, LessonMethod method = LessonMethod::DepthFirst) {
    Condition c;
    c.kind = ConditionKind::VisitsBefore;
    c.a = a - 1;
    c.b = b - 1;
    c.method = method;
    return c;
}

// The size wanted travels in the same count field as the numbers of vertices, components and
// edges.
Condition FirstComponent(long long size) {
    Condition c = Count(ConditionKind::FirstComponent, size);
    return c;
}

// One row of a table: the graph's text, one condition, whether the graph meets it, and the exact
// sentence expected.
struct Case {
    const char* graph;
    Condition condition;
    bool holds;
    const char* sentence;
};

// Vertex 4 alone; a triangle with vertex 4 whose only edge is its loop; a tree; a loop alone.
const char* const PathAndAlone = "4: 1-2 2-3";
// Four edges, the three sides of the triangle and the loop, but two components, since a loop joins
// vertex 4 to nothing else.
const char* const TriangleAndLoop = "4: 1-2 2-3 1-3 4-4";
const char* const Tree = "4: 1-2 1-3 3-4";
const char* const Loop = "1: 1-1";

// Gives each row's condition to check_conditions alone, so a row's answer cannot depend on its
// neighbours in the table.
void ExpectChecks(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // All rows share the same expectations, so without this trace a failure would not show
        // which graph and condition it came from.
        SCOPED_TRACE(std::string(c.graph) + ": " + condition_statement(c.condition));
        const auto matrix = Graph(c.graph);
        const std::vector<ConditionCheck> checks = check_conditions({c.condition}, *matrix);
        // Must be fatal: with an empty result checks[0] would read past the end. A failure here
        // also leaves the remaining rows of the table unchecked.
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].holds, c.holds);
        EXPECT_EQ(checks[0].sentence, c.sentence);
    }
}

// The sentence gives the graph's own count, and the wanted one only when they differ. Loops are
// mentioned only where the graph has them, and the word follows their number: one loop in
// TriangleAndLoop, two in "3: 1-1 2-2 1-2", whose three edges are those loops and 1-2.
TEST(Conditions, CountsOfVerticesComponentsAndEdges) {
    ExpectChecks({
        {Tree, Count(ConditionKind::Vertices, 4), true, "Вершин: 4 — как нужно."},
        {Tree, Count(ConditionKind::Vertices, 7), false, "Вершин: 4, а нужно 7."},
        {PathAndAlone, Count(ConditionKind::Components, 3), false, "Компонент: 2, а нужно 3."},
        {PathAndAlone, Count(ConditionKind::Components, 2), true, "Компонент: 2 — как нужно."},
        {"0:", Count(ConditionKind::Components, 0), true, "Компонент: 0 — как нужно."},
        {Tree, Count(ConditionKind::Edges, 3), true, "Рёбер: 3 — как нужно."},
        // A loop is an edge.
        {TriangleAndLoop, Count(ConditionKind::Edges, 3), false,
         "Рёбер: 4, считая петлю, а нужно 3."},
        {"3: 1-1 2-2 1-2", Count(ConditionKind::Edges, 3), true,
         "Рёбер: 3, считая петли — как нужно."},
    });
}

// Each property is asked for both as wanted and as unwanted, on a graph that has it and on one
// that lacks it. In the six-vertex graph the cycle 2, 3, 6, 5 hangs from vertex 1 by the edge 1-2,
// so the sentence must start at 2, the lowest vertex on the cycle, and leave 1 out.
TEST(Conditions, LoopsCycleAndIsolatedVertices) {
    ExpectChecks({
        {TriangleAndLoop, Property(ConditionKind::Loop, true), true, "Петля есть: у вершины 4."},
        {Tree, Property(ConditionKind::Loop, true), false, "Петли нет, а нужна."},
        {TriangleAndLoop, Property(ConditionKind::Loop, false), false,
         "Петля у вершины 4, а петель быть не должно."},
        {Tree, Property(ConditionKind::Loop, false), true, "Петель нет — как нужно."},
        // The cycle named is the first one closed, from its lowest vertex.
        {TriangleAndLoop, Property(ConditionKind::Cycle, true), true, "Цикл есть: 1–3–2–1."},
        {"6: 2-3 3-6 5-6 2-5 1-2", Property(ConditionKind::Cycle, true), true,
         "Цикл есть: 2–3–6–5–2."},
        {Tree, Property(ConditionKind::Cycle, true), false, "Цикла нет, а нужен."},
        {TriangleAndLoop, Property(ConditionKind::Cycle, false), false,
         "Циклов быть не должно, а в графе есть цикл 1–3–2–1."},
        // A loop is a cycle.
        {Loop, Property(ConditionKind::Cycle, true), true, "Цикл есть: петля у вершины 1."},
        {Loop, Property(ConditionKind::Cycle, false), false,
         "Циклов быть не должно, а петля у вершины 1 — это цикл."},
        {Tree, Property(ConditionKind::Cycle, false), true, "Циклов нет — как нужно."},
        {PathAndAlone, Property(ConditionKind::Isolated, true), true,
         "Изолированная вершина есть: 4."},
        // A vertex whose only edge is its loop is not isolated.
        {TriangleAndLoop, Property(ConditionKind::Isolated, true), false,
         "Изолированной вершины нет, а нужна: у вершины 4 петля, а петля — ребро, так что "
         "вершина не изолирована."},
        {Tree, Property(ConditionKind::Isolated, true), false,
         "Изолированной вершины нет, а нужна."},
        {PathAndAlone, Property(ConditionKind::Isolated, false), false,
         "Вершина 4 изолированная, а изолированных вершин быть не должно."},
        {TriangleAndLoop, Property(ConditionKind::Isolated, false), true,
         "Изолированных вершин нет — как нужно."},
    });
}

// A tree needs at least one vertex, one component and no cycle, and the refusals name the part
// that fails. The graph without vertices separates the two kinds: it is a forest but no tree. A
// loop alone spoils both, as it counts as a cycle.
TEST(Conditions, TreesAndForests) {
    ExpectChecks({
        {Tree, Property(ConditionKind::Tree, true), true,
         "Граф — дерево: он связен, и циклов в нём нет."},
        {"1:", Property(ConditionKind::Tree, true), true,
         "Граф — дерево: он связен, и циклов в нём нет."},
        {"0:", Property(ConditionKind::Tree, true), false,
         "В графе нет вершин, а в дереве есть хотя бы одна."},
        {PathAndAlone, Property(ConditionKind::Tree, true), false,
         "Граф не дерево: компонент в нём 2, а у дерева одна."},
        {"3: 1-2 2-3 3-1", Property(ConditionKind::Tree, true), false,
         "Граф не дерево: в нём есть цикл 1–3–2–1."},
        {Loop, Property(ConditionKind::Tree, true), false,
         "Граф не дерево: петля у вершины 1 — это цикл."},
        {Tree, Property(ConditionKind::Tree, false), false,
         "Граф — дерево, а деревом он быть не должен."},
        {PathAndAlone, Property(ConditionKind::Tree, false), true, "Граф не дерево — как нужно."},
        {PathAndAlone, Property(ConditionKind::Forest, true), true,
         "Граф — лес: циклов в нём нет."},
        {"0:", Property(ConditionKind::Forest, true), true, "Граф — лес: циклов в нём нет."},
        {TriangleAndLoop, Property(ConditionKind::Forest, true), false,
         "Граф не лес: в нём есть цикл 1–3–2–1."},
        {"2: 1-2 2-2", Property(ConditionKind::Forest, true), false,
         "Граф не лес: петля у вершины 2 — это цикл."},
        {Tree, Property(ConditionKind::Forest, false), false,
         "Граф — лес, а лесом он быть не должен."},
        {Loop, Property(ConditionKind::Forest, false), true, "Граф не лес — как нужно."},
    });
}

// On this graph the depth-first search goes 1, 2, 4 and only then 3; a search by levels would
// visit 3 before 4.
TEST(Conditions, TheSearchsOrderOfVisitsAndItsFirstComponent) {
    // The edge 1-3 is written before 1-2, yet the search goes to 2 first: neighbours are taken by
    // number, not in the order of the text.
    const char* const deep = "4: 1-3 1-2 2-4";
    // The components are {1, 4} and {2, 3, 5, 6}. The search starts at vertex 1, so the one of 2
    // vertices is finished first although the other is larger.
    const char* const pairAndPath = "6: 1-4 2-3 3-5 5-6";
    // A vertex the graph lacks makes the condition fail with a sentence of its own, whichever of
    // the two places it stands in. The size 21 is there for the Russian word form: it takes
    // «вершины», as 1 does, where 2 and 4 take «вершин».
    ExpectChecks({
        {deep, VisitsBefore(4, 3), true,
         "Поиск в глубину посещает вершину 4 раньше вершины 3 — как нужно."},
        {deep, VisitsBefore(3, 4), false,
         "Поиск в глубину посещает вершину 4 раньше вершины 3, а нужно наоборот."},
        {deep, VisitsBefore(9, 2), false, "Вершины 9 в графе нет: вершин 4."},
        {deep, VisitsBefore(2, 5), false, "Вершины 5 в графе нет: вершин 4."},
        {deep, VisitsBefore(4, 3, LessonMethod::BreadthFirst), false,
         "Поиск в ширину посещает вершину 3 раньше вершины 4, а нужно наоборот."},
        {deep, VisitsBefore(3, 4, LessonMethod::BreadthFirst), true,
         "Поиск в ширину посещает вершину 3 раньше вершины 4 — как нужно."},
        {pairAndPath, FirstComponent(2), true,
         "Поиск в глубину первой заканчивает компоненту из 2 вершин — как нужно."},
        {pairAndPath, FirstComponent(4), false,
         "Поиск в глубину первой заканчивает компоненту из 2 вершин, а нужно из 4 вершин."},
        {"3: 2-3", FirstComponent(21), false,
         "Поиск в глубину первой заканчивает компоненту из 1 вершины, а нужно из 21 вершины."},
        {"0:", FirstComponent(1), false,
         "В графе нет вершин: поиск не находит ни одной компоненты."},
    });
}

// GIVEN several conditions, WHEN they are checked, THEN each gets its answer, in their order.
TEST(Conditions, TheCheckAnswersConditionByCondition) {
    const auto matrix = Graph(TriangleAndLoop);
    // The graph has two components, {1, 2, 3} and {4}, and four edges with the loop; the search
    // visits 2 before 3 and finishes the component of three first. Only the tree condition fails,
    // because of the triangle, so an answer moved into or out of the second place would show.
    const std::vector<Condition> conditions = {
        Count(ConditionKind::Components, 2), Property(ConditionKind::Tree, true),
        VisitsBefore(2, 3), Count(ConditionKind::Edges, 4), FirstComponent(3)};
    std::vector<bool> holds;
    for (const ConditionCheck& check : check_conditions(conditions, *matrix))
        holds.push_back(check.holds);
    EXPECT_EQ(holds, (std::vector<bool>{true, false, true, true, true}));
}

// The depth-first search written from its rules: the lowest unvisited vertex starts a component,
// and from each vertex its neighbours are taken lowest first.
void ModelSearch(const EdgeList& edges, int n, std::vector<int>& visited, std::vector<int>& sizes) {
    // A table of n by n flags, filled in both directions because an edge is given as a single
    // pair. A loop sets a flag on the diagonal, which changes nothing: its vertex is already seen
    // when the flag is read.
    std::vector<std::vector<bool>> joined(static_cast<std::size_t>(n),
                                          std::vector<bool>(static_cast<std::size_t>(n)));
    for (const auto& [u, v] : edges)
        joined[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] =
            joined[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] = true;
    std::vector<bool> seen(static_cast<std::size_t>(n), false);
    // Held in a std::function so that the lambda can call itself by name. It returns how many
    // vertices it newly reached, its own included, which for the first vertex of a component is
    // the component's size.
    std::function<int(int)> visit = [&](int v) {
        // Marked before the neighbours are tried; otherwise the two ends of an edge would call
        // each other without end.
        seen[static_cast<std::size_t>(v)] = true;
        visited.push_back(v);
        int size = 1;
        for (int w = 0; w < n; ++w)
            if (joined[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)] &&
                !seen[static_cast<std::size_t>(w)])
                size += visit(w);
        return size;
    };
    // A size is added once the whole component has been visited, so sizes stand in the order the
    // components are finished. A vertex without neighbours adds 1.
    for (int v = 0; v < n; ++v)
        if (!seen[static_cast<std::size_t>(v)])
            sizes.push_back(visit(v));
}

TEST(VisitOrder, IsTheDepthFirstOrderOnRandomGraphs) {
    // The graphs grow from 5 vertices at seed 1 to 38 at seed 12, while the second argument of
    // RandomEdges falls from 0.6 to 0.05. The model's n by n table and its recursion are
    // affordable at these sizes.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const int n = 2 + static_cast<int>(seed) * 3;
        const EdgeList edges = RandomEdges(n, 0.6 / static_cast<double>(seed), seed, seed % 3 == 0);
        // The model and the program's search get the same edge list, so a difference in the
        // results lies in the searches or in the building of the matrix.
        const auto matrix = MatrixOfEdges(n, edges);
        std::vector<int> visited;
        std::vector<int> sizes;
        ModelSearch(edges, n, visited, sizes);
        const VisitOrder order = visit_order(*matrix, LessonMethod::DepthFirst);
        EXPECT_EQ(order.visited, visited) << "seed " << seed;
        EXPECT_EQ(order.component_sizes, sizes) << "seed " << seed;
    }
}

} // namespace
