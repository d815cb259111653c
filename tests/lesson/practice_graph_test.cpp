// The practice graphs of the three levels: within their bounds and readable on the program's own
// layout for every seed tried, the same graphs for the same seeds on every system (the golden list
// runs under Wine too), and seeds typed by a person.
#include "practice_graph.h"
#include "readable_chords.h"

#include "graph_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The levels as the task states them; whether a level has isolated vertices and how many loops it
// has is the program's reading of it.
struct Level {
    PracticeLevel level;
    int min_vertices, max_vertices;
    int min_components, max_components;
    int min_loops, max_loops;
    bool isolated; // at least one isolated vertex, or none at all
};
constexpr Level Levels[] = {
    {PracticeLevel::Easy, 6, 8, 2, 3, 0, 0, false},
    {PracticeLevel::Medium, 9, 12, 2, 4, 0, 1, false},
    {PracticeLevel::Hard, 13, 16, 3, 5, 1, 16, true},
};

// The components of the graph by a search of its own.
int Components(const LessonGraph& g) {
    std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(g.vertex_count));
    for (const auto& [u, v] : g.edges) {
        neighbours[static_cast<std::size_t>(u)].push_back(v);
        neighbours[static_cast<std::size_t>(v)].push_back(u);
    }
    std::vector<bool> seen(neighbours.size(), false);
    int components = 0;
    for (std::size_t start = 0; start < seen.size(); ++start) {
        if (seen[start])
            continue;
        ++components;
        std::vector<int> todo = {static_cast<int>(start)};
        seen[start] = true;
        while (!todo.empty()) {
            const int v = todo.back();
            todo.pop_back();
            for (const int w : neighbours[static_cast<std::size_t>(v)])
                if (!seen[static_cast<std::size_t>(w)]) {
                    seen[static_cast<std::size_t>(w)] = true;
                    todo.push_back(w);
                }
        }
    }
    return components;
}

struct Point {
    double x;
    double y;
};

double PointToSegment(Point c, Point p, Point q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0 ? 0 : std::clamp(((c.x - p.x) * dx + (c.y - p.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x + t * dx - c.x, p.y + t * dy - c.y);
}

double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// How far the segment from p to q passes from the rectangle r of pixels (0 when it crosses it):
// the least of the distances of the rectangle's corners to the segment and of the segment's ends
// to the rectangle, unless the segment cuts through.
double SegmentToRectangle(PicturePoint from, PicturePoint to, PictureRect r) {
    const Point p{static_cast<double>(from.x), static_cast<double>(from.y)};
    const Point q{static_cast<double>(to.x), static_cast<double>(to.y)};
    const double left = r.left;
    const double top = r.top;
    const double right = r.left + r.width - 1;
    const double bottom = r.top + r.height - 1;
    const Point corners[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    const bool boxes_meet = std::max(p.x, q.x) >= left && std::min(p.x, q.x) <= right &&
                            std::max(p.y, q.y) >= top && std::min(p.y, q.y) <= bottom;
    int above = 0;
    int below = 0;
    for (const Point& c : corners)
        (Cross(p, q, c) > 0 ? above : below) += 1;
    if (boxes_meet && above > 0 && below > 0)
        return 0;
    double least = 1e9;
    for (const Point& c : corners)
        least = std::min(least, PointToSegment(c, p, q));
    for (const Point& end : {p, q}) {
        const double dx = std::max({left - end.x, 0.0, end.x - right});
        const double dy = std::max({top - end.y, 0.0, end.y - bottom});
        least = std::min(least, std::hypot(dx, dy));
    }
    return least;
}

// Why the graph is not readable as the window draws it; empty when it is: squares apart and inside
// the drawing area, each line at least a pixel clear of every square but its ends, each loop's
// ring clear of every other square.
std::string Unreadable(const LessonGraph& g) {
    const GraphLayout layout(PictureDefaultWidth, PictureDefaultHeight, g.vertex_count);
    for (int i = 0; i < g.vertex_count; ++i) {
        const PictureRect a = layout.square(i);
        if (a.left < 0 || a.top < 0 || a.left + a.width > layout.width() ||
            a.top + a.height > layout.height())
            return "square " + std::to_string(i + 1) + " leaves the drawing";
        for (int j = i + 1; j < g.vertex_count; ++j) {
            const PictureRect b = layout.square(j);
            if (a.left < b.left + b.width && b.left < a.left + a.width &&
                a.top < b.top + b.height && b.top < a.top + a.height)
                return "squares " + std::to_string(i + 1) + " and " + std::to_string(j + 1);
        }
    }
    for (const auto& [u, v] : g.edges) {
        for (int k = 0; k < g.vertex_count; ++k) {
            if (k == u || k == v)
                continue;
            const std::string what = std::to_string(u + 1) + "-" + std::to_string(v + 1) +
                                     " over square " + std::to_string(k + 1);
            if (u == v) {
                for (int p = 0; p < PictureLoopPoints; ++p) {
                    const PicturePoint ring = layout.loop_point(u, p);
                    if (SegmentToRectangle(ring, ring, layout.square(k)) <= PictureLineWidth)
                        return "loop " + what;
                }
            } else if (SegmentToRectangle(layout.vertex_point(u), layout.vertex_point(v),
                                          layout.square(k)) <= PictureLineWidth / 2.0 + 1) {
                return "line " + what;
            }
        }
    }
    return {};
}

void ExpectWithinLevel(const Level& level, const LessonGraph& g) {
    ASSERT_GE(g.vertex_count, level.min_vertices);
    ASSERT_LE(g.vertex_count, level.max_vertices);
    const int components = Components(g);
    EXPECT_GE(components, level.min_components);
    EXPECT_LE(components, level.max_components);
    std::vector<int> edges_at(static_cast<std::size_t>(g.vertex_count), 0);
    int loops = 0;
    for (const auto& [u, v] : g.edges) {
        ASSERT_TRUE(0 <= u && u <= v && v < g.vertex_count) << u << " " << v;
        ++edges_at[static_cast<std::size_t>(u)];
        ++edges_at[static_cast<std::size_t>(v)];
        loops += u == v ? 1 : 0;
    }
    EXPECT_TRUE(std::is_sorted(g.edges.begin(), g.edges.end()));
    EXPECT_EQ(std::adjacent_find(g.edges.begin(), g.edges.end()), g.edges.end());
    EXPECT_GE(loops, level.min_loops);
    EXPECT_LE(loops, level.max_loops);
    const auto isolated = std::count(edges_at.begin(), edges_at.end(), 0);
    if (level.isolated)
        EXPECT_GE(isolated, 1);
    else
        EXPECT_EQ(isolated, 0);
    EXPECT_EQ(Unreadable(g), "");
}

TEST(PracticeGraph, EverySeedTriedIsWithinItsLevelAndReadable) {
    for (const Level& level : Levels)
        for (int variant = 0; variant < TaskVariants; variant += 3) {
            const TaskSeed seed{level.level, variant};
            SCOPED_TRACE(task_seed_text(seed));
            ExpectWithinLevel(level, practice_graph(seed));
            if (HasFatalFailure())
                return;
        }
}

// GIVEN no attempt at a graph of spread vertices, THEN the plain graph that ends the search for one
// keeps the level's bounds and is readable too.
TEST(PracticeGraph, ThePlainGraphTakenAfterTheLastAttemptIsWithinItsLevel) {
    for (const Level& level : Levels)
        for (int variant = 0; variant < 500; ++variant) {
            const TaskSeed seed{level.level, variant};
            SCOPED_TRACE(task_seed_text(seed));
            ExpectWithinLevel(level, practice_graph(seed, 0));
            if (HasFatalFailure())
                return;
        }
}

// A line on the readable side of the bound on the ideal circle is clear of the squares on the
// truncated pixels of any system only if no chord lies within a pixel of the bound.
TEST(PracticeGraph, NoChordOfThePracticeVertexCountsLiesWithinAPixelOfTheBound) {
    for (int n = 6; n <= 16; ++n)
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                EXPECT_GT(std::abs(chord_clearance(n, i, j) - ReadableClearance), 1.0)
                    << n << " vertices, " << i + 1 << "-" << j + 1;
}

std::string Text(const LessonGraph& g) {
    std::string text = std::to_string(g.vertex_count) + ":";
    for (const auto& [u, v] : g.edges)
        text += " " + std::to_string(u + 1) + "-" + std::to_string(v + 1);
    return text;
}

// The graphs that teachers' seeds stand for: the same on Linux and on Windows, and in every later
// version of the program.
TEST(PracticeGraph, GoldenSeedsGiveTheirGraphs) {
    struct Golden {
        TaskSeed seed;
        const char* graph;
    };
    const Golden goldens[] = {
        {{PracticeLevel::Easy, 0}, "6: 1-2 1-3 4-5 4-6 5-6"},
        {{PracticeLevel::Easy, 1873}, "7: 1-2 1-6 2-6 3-4 3-7 5-7"},
        {{PracticeLevel::Medium, 1873}, "9: 1-8 2-9 3-7 4-5 4-6"},
        {{PracticeLevel::Medium, 9999}, "12: 1-6 1-9 2-8 2-11 3-4 3-10 4-10 5-7 5-12 6-9 12-12"},
        {{PracticeLevel::Hard, 1873},
         "13: 1-6 1-11 2-7 2-12 3-8 4-7 5-10 6-11 7-12 7-13 8-8 "
         "11-11 12-13"},
        {{PracticeLevel::Hard, 9999},
         "15: 1-6 2-8 3-11 3-15 5-5 5-8 5-11 5-15 6-9 6-10 6-11 "
         "6-13 7-14 7-15 8-8 8-15 10-14"},
    };
    for (const Golden& golden : goldens)
        EXPECT_EQ(Text(practice_graph(golden.seed)), golden.graph) << task_seed_text(golden.seed);
}

TEST(TaskSeed, ReadsWhatAPersonTypes) {
    struct Case {
        const char* typed;
        PracticeLevel level;
        int variant;
    };
    const Case cases[] = {
        {"2-1873", PracticeLevel::Medium, 1873},
        {"  задание 2-1873 ", PracticeLevel::Medium, 1873},
        {"Задание 3 – 0", PracticeLevel::Hard, 0},
        {"ЗАДАНИЕ № 1—9999", PracticeLevel::Easy, 9999},
        {"задание№1‑0042", PracticeLevel::Easy, 42},
        {"\u00A02 − 5\u00A0", PracticeLevel::Medium, 5},
        {"\t3‐17\t", PracticeLevel::Hard, 17},
    };
    for (const Case& c : cases) {
        const TaskSeedReading reading = read_task_seed(c.typed);
        ASSERT_TRUE(reading.seed) << c.typed << ": " << reading.problem;
        EXPECT_EQ(*reading.seed, (TaskSeed{c.level, c.variant})) << c.typed;
        EXPECT_EQ(reading.problem, "");
    }
}

TEST(TaskSeed, RefusesWhatIsNoSeedSayingWhy) {
    const std::string form = "он пишется так: 2-1873 (уровень, дефис, вариант).";
    struct Case {
        const char* typed;
        std::string problem;
    };
    const Case cases[] = {
        {"", "Номер задания не указан: " + form},
        {"  Задание № ", "Номер задания не указан: " + form},
        {"21873", "«21873» — не номер задания: " + form},
        {"2-", "«2-» — не номер задания: " + form},
        {"-5", "«-5» — не номер задания: " + form},
        {"2-1873x", "«2-1873x» — не номер задания: " + form},
        {"два-один", "«два-один» — не номер задания: " + form},
        {"2-18 73", "«2-18 73» — не номер задания: " + form},
        {"задача 2-1873", "«задача 2-1873» — не номер задания: " + form},
        {"1-2-3-4-5-6-7-8-9-10-11-12-13-14", "«1-2-3-4-5-6-7-8-9-10-11-12-13-…» — не номер "
                                             "задания: " +
                                                 form},
        {"4-1873", "Уровня 4 нет: первое число номера задания — уровень: 1 (лёгкое), 2 (среднее) "
                   "или 3 (трудное)."},
        {"0-5", "Уровня 0 нет: первое число номера задания — уровень: 1 (лёгкое), 2 (среднее) "
                "или 3 (трудное)."},
        {"2-10000", "Варианта 10000 нет: второе число номера задания — вариант от 0 до 9999."},
        {"2-99999999999999999999", "Варианта 99999999999999999999 нет: второе число номера "
                                   "задания — вариант от 0 до 9999."},
    };
    for (const Case& c : cases) {
        const TaskSeedReading reading = read_task_seed(c.typed);
        EXPECT_FALSE(reading.seed) << c.typed;
        EXPECT_EQ(reading.problem, c.problem) << c.typed;
    }
}

// The seed shown with a task is the one that gives its graph again, and tells its level.
TEST(TaskSeed, TheShownSeedReadsBackAsItself) {
    for (const Level& level : Levels)
        for (const int variant : {0, 7, 42, 1873, 9999}) {
            const TaskSeed seed{level.level, variant};
            const TaskSeedReading reading = read_task_seed("задание " + task_seed_text(seed));
            ASSERT_TRUE(reading.seed) << reading.problem;
            EXPECT_EQ(*reading.seed, seed);
        }
    EXPECT_EQ(task_seed_text({PracticeLevel::Medium, 1873}), "2-1873");
    EXPECT_STREQ(level_name(PracticeLevel::Hard), "трудное");
}

} // namespace
