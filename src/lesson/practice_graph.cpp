#include "practice_graph.h"

#include "readable_chords.h"
#include "short_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>

namespace {

// SplitMix64 (Steele, Lea and Flood): one 64-bit state, an add and a mix a draw. Written here, with
// its own mapping to a range, because the standard library's distributions differ between its
// implementations, and a seed must give the same graph on Linux and on Windows.
class TaskDraws {
public:
    explicit TaskDraws(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to count - 1, count >= 1: the draw's high 32 bits scaled down by a
    // multiplication. The bias for counts this small is below one in two hundred million.
    int below(std::size_t count) {
        return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(count)) >> 32);
    }

    int between(int low, int high) { return low + below(static_cast<std::size_t>(high - low + 1)); }

private:
    std::uint64_t state_;
};

constexpr LevelBounds Bounds[] = {
    // vertices, components, isolated vertices, loops, extra edges
    {6, 8, 2, 3, 0, 0, 0, 0, 0, 1},
    {9, 12, 2, 4, 0, 0, 0, 1, 0, 2},
    {13, 16, 3, 5, 1, 2, 1, 2, 0, 3},
};

// The numbers a graph of a level is drawn to.
struct Shape {
    int vertices = 0;
    int isolated = 0;
    // The vertex counts of the components that are not isolated vertices, two or more each.
    std::vector<int> sizes;
    int loops = 0;
    int extra_edges = 0;
};

Shape draw_shape(const LevelBounds& bounds, TaskDraws& draws) {
    Shape shape;
    shape.vertices = draws.between(bounds.min_vertices, bounds.max_vertices);
    const int components = draws.between(bounds.min_components, bounds.max_components);
    // At least one component is more than a vertex alone.
    shape.isolated =
        draws.between(bounds.min_isolated, std::min(bounds.max_isolated, components - 1));
    const int joined = components - shape.isolated;
    shape.sizes.assign(static_cast<std::size_t>(joined), 2);
    for (int left = shape.vertices - shape.isolated - 2 * joined; left > 0; --left)
        ++shape.sizes[static_cast<std::size_t>(draws.below(shape.sizes.size()))];
    shape.loops = draws.between(bounds.min_loops, bounds.max_loops);
    shape.extra_edges = draws.between(bounds.min_extra_edges, bounds.max_extra_edges);
    return shape;
}

template <class T> T take_any(std::vector<T>& items, TaskDraws& draws) {
    const std::size_t k = static_cast<std::size_t>(draws.below(items.size()));
    const T item = items[k];
    items[k] = items.back();
    items.pop_back();
    return item;
}

using Edges = std::vector<std::pair<int, int>>;

// Joins the vertices of `group` by a random spanning tree of readable edges, grown from its first
// vertex one edge at a time, and adds the readable pairs of the group left out of the tree to
// `spare`. False when the readable edges leave the group in pieces.
bool join_by_tree(const std::vector<int>& group, int n, TaskDraws& draws, Edges& edges,
                  Edges& spare) {
    std::vector<int> tree = {group.front()};
    std::vector<int> outside(group.begin() + 1, group.end());
    Edges tree_edges;
    while (!outside.empty()) {
        Edges reach;
        for (const int u : tree)
            for (const int v : outside)
                if (chord_is_readable(n, u, v))
                    reach.emplace_back(u, v);
        if (reach.empty())
            return false;
        const auto [u, v] = reach[static_cast<std::size_t>(draws.below(reach.size()))];
        tree_edges.emplace_back(std::min(u, v), std::max(u, v));
        tree.push_back(v);
        outside.erase(std::find(outside.begin(), outside.end(), v));
    }
    for (std::size_t a = 0; a < group.size(); ++a)
        for (std::size_t b = a + 1; b < group.size(); ++b) {
            const std::pair<int, int> pair{std::min(group[a], group[b]),
                                           std::max(group[a], group[b])};
            if (chord_is_readable(n, pair.first, pair.second) &&
                std::find(tree_edges.begin(), tree_edges.end(), pair) == tree_edges.end())
                spare.push_back(pair);
        }
    edges.insert(edges.end(), tree_edges.begin(), tree_edges.end());
    return true;
}

// The components on vertices shuffled round the circle; none when some component's vertices
// cannot be joined by readable edges.
std::optional<LessonGraph> spread_graph(const Shape& shape, TaskDraws& draws) {
    const int n = shape.vertices;
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t k = order.size(); k > 1; --k)
        std::swap(order[k - 1], order[static_cast<std::size_t>(draws.below(k))]);

    LessonGraph graph;
    graph.vertex_count = n;
    Edges spare;
    auto at = order.begin() + shape.isolated;
    for (const int size : shape.sizes) {
        const std::vector<int> group(at, at + size);
        at += size;
        if (!join_by_tree(group, n, draws, graph.edges, spare))
            return std::nullopt;
    }
    for (int k = 0; k < shape.extra_edges && !spare.empty(); ++k)
        graph.edges.push_back(take_any(spare, draws));
    std::vector<int> joined(order.begin() + shape.isolated, order.end());
    for (int k = 0; k < shape.loops; ++k) {
        const int v = take_any(joined, draws);
        graph.edges.emplace_back(v, v);
    }
    put_in_order(graph.edges);
    return graph;
}

// The same numbers with each component a run of neighbours on the circle joined in a path: an edge
// between neighbours is always readable. The isolated vertices come first, the loops on the first
// component.
LessonGraph plain_graph(const Shape& shape) {
    LessonGraph graph;
    graph.vertex_count = shape.vertices;
    int v = shape.isolated;
    for (const int size : shape.sizes) {
        for (int k = 1; k < size; ++k)
            graph.edges.emplace_back(v + k - 1, v + k);
        v += size;
    }
    for (int k = 0; k < shape.loops; ++k)
        graph.edges.emplace_back(shape.isolated + k, shape.isolated + k);
    put_in_order(graph.edges);
    return graph;
}

// The spaces a person types or pastes, the no-break ones included.
constexpr std::string_view Spaces[] = {" ", "\t", "\u00A0", "\u202F"};

// The text without the spaces at its front, or at its end.
std::string_view without_spaces(std::string_view text, bool front) {
    for (bool again = true; again;) {
        again = false;
        for (const std::string_view space : Spaces)
            if (front ? text.starts_with(space) : text.ends_with(space)) {
                text =
                    front ? text.substr(space.size()) : text.substr(0, text.size() - space.size());
                again = true;
            }
    }
    return text;
}

std::string_view skip_spaces(std::string_view text) {
    return without_spaces(text, true);
}

std::string_view trim(std::string_view text) {
    return without_spaces(without_spaces(text, true), false);
}

// Steps over the word «задание» in any case: its letters all lie in А..П, whose capitals are the
// small letters' second byte less 0x20.
std::string_view skip_word(std::string_view text) {
    static constexpr std::string_view Word = "задание";
    if (text.size() < Word.size())
        return text;
    for (std::size_t k = 0; k < Word.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        const auto w = static_cast<unsigned char>(Word[k]);
        const bool capital = k % 2 == 1 && c >= 0x90 && c <= 0x9F && c + 0x20 == w;
        if (c != w && !capital)
            return text;
    }
    text.remove_prefix(Word.size());
    text = skip_spaces(text);
    if (text.starts_with("№"))
        text = skip_spaces(text.substr(std::string_view("№").size()));
    return text;
}

std::string_view skip_dash(std::string_view text) {
    if (text.starts_with("-"))
        return text.substr(1);
    for (const std::string_view dash : {"‐", "‑", "‒", "–", "—", "−"})
        if (text.starts_with(dash))
            return text.substr(dash.size());
    return text;
}

std::string_view digits(std::string_view& text) {
    std::size_t k = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9')
        ++k;
    const std::string_view run = text.substr(0, k);
    text.remove_prefix(k);
    return run;
}

// A run of digits as a number, or -1 once it is too long to be one the seeds can hold.
int number_of(std::string_view run) {
    while (run.size() > 1 && run.front() == '0')
        run.remove_prefix(1);
    if (run.size() > 6)
        return -1;
    return std::accumulate(run.begin(), run.end(), 0,
                           [](int n, char c) { return n * 10 + (c - '0'); });
}

constexpr const char* SeedForm = "он пишется так: 2-1873 (уровень, дефис, вариант)";

} // namespace

const LevelBounds& level_bounds(PracticeLevel level) {
    return Bounds[static_cast<int>(level) - 1];
}

const char* level_name(PracticeLevel level) {
    constexpr const char* Names[] = {"лёгкое", "среднее", "трудное"};
    return Names[static_cast<int>(level) - 1];
}

std::string task_seed_text(TaskSeed seed) {
    return std::to_string(static_cast<int>(seed.level)) + "-" + std::to_string(seed.variant);
}

std::string task_title(TaskSeed seed) {
    return "задание " + task_seed_text(seed) + " (" + level_name(seed.level) + ")";
}

TaskSeedReading read_task_seed(std::string_view typed) {
    const std::string_view whole = trim(typed);
    std::string_view rest = skip_word(whole);
    if (rest.empty())
        return {std::nullopt, std::string("Номер задания не указан: ") + SeedForm + "."};
    const std::string_view level_digits = digits(rest);
    rest = skip_spaces(rest);
    const std::string_view after_dash = skip_dash(rest);
    const bool has_dash = after_dash.size() < rest.size();
    rest = skip_spaces(after_dash);
    const std::string_view variant_digits = digits(rest);
    if (level_digits.empty() || !has_dash || variant_digits.empty() || !rest.empty())
        return {std::nullopt, quoted_start(whole, 30) + " — не номер задания: " + SeedForm + "."};
    const int level = number_of(level_digits);
    if (level < 1 || level > 3)
        return {std::nullopt, "Уровня " + std::string(level_digits) +
                                  " нет: первое число номера задания — уровень: 1 (лёгкое), "
                                  "2 (среднее) или 3 (трудное)."};
    const int variant = number_of(variant_digits);
    if (variant < 0 || variant >= TaskVariants)
        return {std::nullopt, "Варианта " + std::string(variant_digits) +
                                  " нет: второе число номера задания — вариант от 0 до " +
                                  std::to_string(TaskVariants - 1) + "."};
    return {TaskSeed{static_cast<PracticeLevel>(level), variant}, {}};
}

LessonGraph practice_graph(TaskSeed seed, int attempts) {
    // The level and the variant, and a constant of this generator's own so that its sequences
    // are not those of another use of SplitMix64 with small seeds.
    TaskDraws draws(
        (static_cast<std::uint64_t>(seed.level) << 32 | static_cast<std::uint32_t>(seed.variant)) ^
        0x7072616374696365ULL);
    const LevelBounds& bounds = level_bounds(seed.level);
    Shape shape;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        shape = draw_shape(bounds, draws);
        if (std::optional<LessonGraph> graph = spread_graph(shape, draws))
            return *std::move(graph);
    }
    if (attempts <= 0)
        shape = draw_shape(bounds, draws);
    return plain_graph(shape);
}
