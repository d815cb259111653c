#include "wrong_searches.h"

#include "step_scans.h"

#include <cstddef>
#include <vector>

namespace {

// The largest-numbered unvisited neighbour of `vertex`; -1 when it has none.
int largest_unvisited_neighbour(CONNECTIVITY_MATRIX& matrix, const std::vector<int>& marks,
                                int vertex) {
    int next = matrix.get_vertex_count() - 1;
    while (next >= 0 &&
           !(marks[static_cast<std::size_t>(next)] == Unvisited && matrix.cell(vertex, next) != 0))
        --next;
    return next;
}

// The lowest-numbered neighbour of `vertex` whatever its mark, `vertex` itself and `left_out`
// left out; the vertex count when there is none.
int lowest_neighbour_but(CONNECTIVITY_MATRIX& matrix, int vertex, int left_out) {
    const int n = matrix.get_vertex_count();
    int next = 0;
    while (next < n && (next == vertex || next == left_out || matrix.cell(vertex, next) == 0))
        ++next;
    return next;
}

class WrongSearch final : public SearchMethod {
public:
    WrongSearch(const SearchMethod& right, Misconception kind, std::string_view id,
                std::string_view name, std::string_view title)
        : right_(right), kind_(kind), id_(id), name_(name), title_(title) {}

    std::string_view id() const override { return id_; }
    std::string_view name() const override { return name_; }
    std::string_view title() const override { return title_; }

    StepOutcome next_step(const ComponentSearch& search,
                          CONNECTIVITY_MATRIX& matrix) const override {
        const int from = right_.working_vertex(search);
        const int n = matrix.get_vertex_count();
        if (const auto step = step_before_rule(search, n, from))
            return *step;
        int next = -1;
        switch (kind_) {
        case Misconception::LargestFirst:
            next = largest_unvisited_neighbour(matrix, search.marks, from);
            break;
        case Misconception::NoGoingBack:
            next = lowest_unvisited(search.marks, n);
            break;
        case Misconception::VisitedVertex:
            next = lowest_neighbour_but(matrix, from, search.line().back());
            break;
        case Misconception::OtherMethod:
        case Misconception::EarlyFinish:
            break;
        }
        if (next >= 0 && next < n)
            return {StepBranch::Advance, next};
        return finish_step(search, from);
    }

    void take_step(ComponentSearch& search, const StepOutcome& next) const override {
        if (!taken_again(search, next))
            right_.take_step(search, next);
    }

    void take_back(ComponentSearch& search, const StepOutcome& step,
                   const std::optional<StepOutcome>& earlier) const override {
        // A vertex taken in is the last one in the line; one taken again never is.
        if (kind_ == Misconception::VisitedVertex && step.branch == StepBranch::Advance &&
            search.line().back() != step.vertex)
            return;
        right_.take_back(search, step, earlier);
    }

    std::span<const int> line(const ComponentSearch& search) const override {
        return right_.line(search);
    }

    std::vector<int>
    line_after(std::size_t step,
               const std::function<StepOutcome(std::size_t)>& step_at) const override {
        if (kind_ != Misconception::VisitedVertex)
            return right_.line_after(step, step_at);
        // The vertices taken again changed nothing: the line is the right method's after the
        // other steps.
        std::vector<StepOutcome> made;
        std::vector<bool> taken;
        for (std::size_t k = 1; k <= step; ++k) {
            const StepOutcome s = step_at(k);
            if (s.branch == StepBranch::NewRoot || s.branch == StepBranch::Advance) {
                const auto v = static_cast<std::size_t>(s.vertex);
                if (v >= taken.size())
                    taken.resize(v + 1);
                if (taken[v])
                    continue;
                taken[v] = true;
            }
            made.push_back(s);
        }
        return right_.line_after(made.size(), [&made](std::size_t k) { return made[k - 1]; });
    }

    std::string_view line_caption() const override { return right_.line_caption(); }
    std::string_view line_name() const override { return right_.line_name(); }
    std::string_view in_line() const override { return right_.in_line(); }
    std::string_view line_empty() const override { return right_.line_empty(); }
    int working_vertex(const ComponentSearch& search) const override {
        return right_.working_vertex(search);
    }
    std::string_view action_name(StepBranch branch) const override {
        return right_.action_name(branch);
    }
    std::string explain(const StepOutcome& step, std::span<const int> line, int components,
                        CONNECTIVITY_MATRIX& matrix, const VertexNames& names) const override {
        return right_.explain(step, line, components, matrix, names);
    }
    std::span<const std::string_view> algorithm_lines() const override {
        return right_.algorithm_lines();
    }
    int algorithm_line(StepBranch branch) const override { return right_.algorithm_line(branch); }
    std::string wrong_action(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                             const StepOutcome& next, const ExerciseAction& action,
                             const VertexNames& names) const override {
        return right_.wrong_action(search, matrix, next, action, names);
    }
    std::string hint_question(const ComponentSearch& search, const StepOutcome& next,
                              const VertexNames& names) const override {
        return right_.hint_question(search, next, names);
    }

private:
    bool taken_again(const ComponentSearch& search, const StepOutcome& step) const {
        return kind_ == Misconception::VisitedVertex && step.branch == StepBranch::Advance &&
               search.marks[static_cast<std::size_t>(step.vertex)] != Unvisited;
    }

    const SearchMethod& right_;
    Misconception kind_;
    std::string_view id_;
    std::string_view name_;
    std::string_view title_;
};

// A misconception in the exercise of one right method: the search it makes and what the exercise
// says of it. The other method's order is the other right method itself and has only its words
// here. The entries follow the misconceptions' order, the depth-first method's first.
struct WrongSearchEntry {
    bool depth_first; // the right method is the depth-first one
    Misconception kind;
    std::string_view id;
    std::string_view name;
    std::string_view title;
    std::string_view sentence;
    std::string_view label;
};

const WrongSearchEntry Entries[] = {
    {true, Misconception::OtherMethod, "", "", "",
     "Похоже, вы берёте вершины из начала, как при поиске в ширину. В поиске в глубину соседа "
     "ищут у вершины наверху стека.",
     "вершины из начала стека, как в поиске в ширину"},
    {true, Misconception::LargestFirst, "dfs-largest", "В глубину: сначала наибольший сосед",
     "поиск в глубину, где первым берут соседа с наибольшим номером",
     "Похоже, вы берёте соседа с наибольшим номером. Соседей перебирают по возрастанию: в стек "
     "кладут непосещённого соседа с наименьшим номером.",
     "первым — сосед с наибольшим номером"},
    {true, Misconception::NoGoingBack, "dfs-jump", "В глубину: к наименьшей вершине графа",
     "поиск в глубину без возврата, к наименьшей непосещённой вершине графа",
     "Похоже, вы переходите к наименьшей непосещённой вершине графа, а не к соседу. Следующую "
     "вершину ищут только среди соседей вершины наверху стека, а когда их нет, вершину снимают "
     "со стека.",
     "переход к вершине, которая не соседка"},
    {true, Misconception::VisitedVertex, "dfs-revisit", "В глубину: и посещённые вершины",
     "поиск в глубину, который снова берёт посещённые вершины",
     "Похоже, вы берёте вершины, которые уже посещены. Посещённую вершину второй раз не берут: в "
     "стек кладут только непосещённого соседа.",
     "снова взяты посещённые вершины"},
    {true, Misconception::EarlyFinish, "dfs-early", "В глубину: снятие раньше времени",
     "поиск в глубину, который снимает вершину со стека раньше времени",
     "Похоже, вы снимаете вершину со стека, пока у неё есть непосещённые соседи. Вершину снимают, "
     "только когда все её соседи уже посещены.",
     "вершина снята со стека раньше времени"},
    {false, Misconception::OtherMethod, "", "", "",
     "Похоже, вы берёте вершины из конца, как при поиске в глубину. В поиске в ширину соседа ищут "
     "у вершины в начале очереди.",
     "вершины из конца очереди, как в поиске в глубину"},
    {false, Misconception::LargestFirst, "bfs-largest", "В ширину: сначала наибольший сосед",
     "поиск в ширину, где первым берут соседа с наибольшим номером",
     "Похоже, вы берёте соседа с наибольшим номером. Соседей перебирают по возрастанию: в конец "
     "очереди ставят непосещённого соседа с наименьшим номером.",
     "первым — сосед с наибольшим номером"},
    {false, Misconception::NoGoingBack, "bfs-jump", "В ширину: к наименьшей вершине графа",
     "поиск в ширину не по соседям, к наименьшей непосещённой вершине графа",
     "Похоже, вы переходите к наименьшей непосещённой вершине графа, а не к соседу. Следующую "
     "вершину ищут только среди соседей вершины в начале очереди, а когда их нет, вершину "
     "убирают из очереди.",
     "переход к вершине, которая не соседка"},
    {false, Misconception::VisitedVertex, "bfs-revisit", "В ширину: и посещённые вершины",
     "поиск в ширину, который снова берёт посещённые вершины",
     "Похоже, вы берёте вершины, которые уже посещены. Посещённую вершину второй раз не берут: в "
     "очередь ставят только непосещённого соседа.",
     "снова взяты посещённые вершины"},
    {false, Misconception::EarlyFinish, "bfs-early", "В ширину: из очереди раньше времени",
     "поиск в ширину, который убирает вершину из очереди раньше времени",
     "Похоже, вы убираете вершину из очереди, пока у неё есть непосещённые соседи. Вершину "
     "убирают, только когда все её соседи уже посещены.",
     "вершина убрана из очереди раньше времени"},
};

constexpr std::size_t EntriesPerMethod = Misconceptions.size();

std::size_t entry_index(const SearchMethod& right, Misconception misconception) {
    const std::size_t method = &right == &DepthFirstSearch() ? 0 : EntriesPerMethod;
    return method + static_cast<std::size_t>(misconception);
}

} // namespace

const SearchMethod& wrong_search(const SearchMethod& right, Misconception misconception) {
    if (misconception == Misconception::OtherMethod)
        return &right == &DepthFirstSearch() ? BreadthFirstSearch() : DepthFirstSearch();
    static const std::vector<WrongSearch> searches = [] {
        std::vector<WrongSearch> made;
        for (const WrongSearchEntry& e : Entries)
            made.emplace_back(e.depth_first ? DepthFirstSearch() : BreadthFirstSearch(), e.kind,
                              e.id, e.name, e.title);
        return made;
    }();
    return searches[entry_index(right, misconception)];
}

std::string_view misconception_sentence(const SearchMethod& right, Misconception misconception) {
    return Entries[entry_index(right, misconception)].sentence;
}

std::string_view misconception_label(const SearchMethod& right, Misconception misconception) {
    return Entries[entry_index(right, misconception)].label;
}
