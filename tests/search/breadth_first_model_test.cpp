// The breadth-first method against a model written from its three rules, on the lesson graphs and
// on seeded random graphs of several sizes and densities: the same steps and states, every state
// given again exactly on the way back, and the components of the depth-first search, found in the
// same order.
#include "breadth_first_model.h"
#include "lesson_graphs.h"
#include "search_method.h"
#include "search_snapshot.h"
#include "step_effect.h"
#include "step_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// For each vertex, the number (from 0) of the component it was finished in.
std::vector<int> ComponentOfEachVertex(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method) {
    std::vector<int> component(static_cast<std::size_t>(matrix.get_vertex_count()), -1);
    walk_steps(matrix, method, [&](const StepRow& row) {
        if (row.outcome.branch == StepBranch::Retreat)
            component[static_cast<std::size_t>(row.outcome.vertex)] = row.components;
        return true;
    });
    return component;
}

void ExpectTheModelsSteps(CONNECTIVITY_MATRIX& matrix) {
    const std::vector<ModelStep> model = BreadthFirstModel(matrix);
    const int n = matrix.get_vertex_count();
    ComponentSearch search;
    search.method = &BreadthFirstSearch();
    // The scan cursor as a search of an earlier graph left it.
    search.state.currentVertex = n + 3;
    search.start(n);
    StepHistory history;
    history.clear();
    std::vector<SearchSnapshot> states{Snapshot(search)};
    for (std::size_t k = 0; k < model.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        const StepOutcome step = history.forward(search, matrix);
        ASSERT_EQ(step.branch, model[k].branch);
        ASSERT_EQ(step.vertex, model[k].vertex);
        ASSERT_EQ(step.colour, model[k].colour);
        ASSERT_EQ(std::vector<int>(search.line().begin(), search.line().end()), model[k].queue);
        ASSERT_EQ(search.marks, model[k].marks);
        ASSERT_EQ(search.state.componentCount, model[k].components);
        ASSERT_EQ(history.stack_after(k + 1, BreadthFirstSearch()), model[k].queue);
        states.push_back(Snapshot(search));
    }
    EXPECT_EQ(model.size(), static_cast<std::size_t>(2 * n + model.back().components + 1));
    EXPECT_TRUE(history.at_end());

    for (std::size_t k = model.size(); k > 0; --k) {
        const StepOutcome back = history.back(search);
        ASSERT_EQ(back.branch, model[k - 1].branch) << "back over step " << k;
        ASSERT_EQ(back.colour, model[k - 1].colour) << "back over step " << k;
        ASSERT_EQ(Snapshot(search), states[k - 1]) << "back over step " << k;
    }

    EXPECT_EQ(ComponentOfEachVertex(matrix, BreadthFirstSearch()),
              ComponentOfEachVertex(matrix, DepthFirstSearch()));
}

TEST(BreadthFirstModel, TheLessonGraphs) {
    const std::vector<LessonGraph> lessons = LessonGraphs();
    ASSERT_FALSE(lessons.empty());
    for (const LessonGraph& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        ExpectTheModelsSteps(*lesson.matrix);
    }
}

TEST(BreadthFirstModel, RandomGraphs) {
    std::mt19937 random(20260412);
    const int sizes[] = {0, 1, 2, 3, 7, 16, 40, 120};
    const double densities[] = {0.0, 0.02, 0.08, 0.25, 0.6, 1.0};
    for (int graph = 0; graph < 240; ++graph) {
        const int n = sizes[random() % std::size(sizes)];
        const double density = densities[random() % std::size(densities)];
        const bool loops = random() % 2 == 0;
        CONNECTIVITY_MATRIX matrix(n);
        std::bernoulli_distribution joined(density);
        for (int i = 0; i < n; ++i)
            for (int j = loops ? i : i + 1; j < n; ++j)
                matrix.cell(i, j) = joined(random) ? 1 : 0;
        SCOPED_TRACE("graph " + std::to_string(graph) + ": " + std::to_string(n) +
                     " vertices, density " + std::to_string(density) + (loops ? ", loops" : ""));
        ExpectTheModelsSteps(matrix);
    }
}

} // namespace
