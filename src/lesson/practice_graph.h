#pragma once

// Fresh graphs for practice at three levels, each named by a short seed that a teacher can say
// aloud: «задание 2-1873» is variant 1873 of level 2 («среднее»). The first number is the level,
// the second the variant, 0..9999. The same seed gives the same graph on every computer: the graph
// is drawn from the program's own integer generator, seeded from the seed alone, with integer
// arithmetic only, and the layout's geometry is decided with a margin (readable_chords.h).

#include "lesson_graph.h"

#include <optional>
#include <string>
#include <string_view>

enum class PracticeLevel { Easy = 1, Medium = 2, Hard = 3 };

// The variants of each level: 0..TaskVariants - 1.
constexpr int TaskVariants = 10000;

struct TaskSeed {
    PracticeLevel level = PracticeLevel::Easy;
    int variant = 0;
    bool operator==(const TaskSeed&) const = default;
};

// What a level's graphs hold, each bound inclusive. A loop counts as an edge of its vertex, so an
// isolated vertex has no loop; the other vertices lie in components of two vertices or more.
struct LevelBounds {
    int min_vertices, max_vertices;
    int min_components, max_components;
    int min_isolated, max_isolated;
    int min_loops, max_loops;
    // Edges beyond a spanning tree of each component, each of which closes a cycle.
    int min_extra_edges, max_extra_edges;
};
const LevelBounds& level_bounds(PracticeLevel level);

// «лёгкое», «среднее», «трудное».
const char* level_name(PracticeLevel level);

// The seed as it is shown and typed: "2-1873".
std::string task_seed_text(TaskSeed seed);
// The task as a worksheet names its graph: «задание 2-1873 (среднее)».
std::string task_title(TaskSeed seed);

// A seed typed by a person: "2-1873", " задание 2 – 1873 ", "Задание № 2-1873" and the like (the
// word in any case, spaces around the dash, any of the dashes a keyboard or a word processor
// makes). The seed, or the Russian sentence saying what is wrong.
struct TaskSeedReading {
    std::optional<TaskSeed> seed;
    std::string problem;
};
TaskSeedReading read_task_seed(std::string_view typed);

// How many graphs practice_graph draws at most before it takes the plain one.
constexpr int PracticeAttempts = 64;

// The graph of the seed: its vertex count and component count within the level's bounds, its
// components on vertices spread over the circle, every edge readable. A graph is drawn again while
// its vertices cannot be joined by readable edges, up to `attempts` times; after that the level's
// plain graph is taken, whose components are runs of neighbours on the circle.
LessonGraph practice_graph(TaskSeed seed, int attempts = PracticeAttempts);
