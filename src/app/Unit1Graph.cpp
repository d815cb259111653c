// The graph sources' common end, adopting a new graph, and the random graph.
#include "Unit1.h"
#include "Unit2.h"

#include "graph.h"
#include "graph_memory.h"
#include "system_memory.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

bool RandomSeeded = false;

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants) whose draw is the top 15 bits
// of its state, the bits of the longest period. One multiply-add a draw: the C library's rand()
// takes a lock on every call.
class Generator15 {
public:
    void Seed(std::uint64_t seed) {
        // Seeds a second apart must not give sequences that start alike: mixed by SplitMix64.
        seed += 0x9E3779B97F4A7C15ULL;
        seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBULL;
        state_ = seed ^ (seed >> 31);
    }

    int Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>(state_ >> 49);
    }

private:
    std::uint64_t state_ = 0;
};

Generator15 Generator;
std::function<int()> DrawSource;
std::function<std::uint64_t()> AvailableMemorySource;

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

// One square: the panel, its slots in VertexPanels and among Panel1's controls, and what the
// allocator keeps beside it.
constexpr std::uint64_t SquareBytes = sizeof(TPanel) + 2 * sizeof(void*) + 64;

// What the program keeps for a graph of n vertices besides the graph itself: a byte for each cell
// of the matrix window and the texts of its headers, the squares, the marks and the stack.
std::uint64_t AdoptionBytes(int n) {
    const std::uint64_t v = n < 0 ? 0 : static_cast<std::uint64_t>(n);
    return v * v + v * (2 * sizeof(std::string) + SquareBytes + 2 * sizeof(int));
}

// What disposing of the current graph gives back for certain: a random graph's matrix, every cell
// of which its generation wrote, and for either kind its grid cells, squares and marks. A file
// graph's matrix counts for nothing, as only the pages that its edges wrote are really taken.
std::uint64_t CurrentGraphBytes() {
    if (CurrentMatrix == nullptr)
        return 0;
    const int n = CurrentMatrix->get_vertex_count();
    return SaturatingAdd(StandaloneMatrix ? matrix_bytes(n) : 0, AdoptionBytes(n));
}

// The memory kept free for the system and for everything else the program does.
std::uint64_t SafetyMargin(std::uint64_t available) {
    return (256ULL << 20) + available / 8;
}

// "40 ГБ", "1,6 ГБ", "340 МБ".
std::string Amount(std::uint64_t bytes) {
    const double gigabytes = static_cast<double>(bytes) / 1e9;
    if (gigabytes >= 10)
        return std::to_string(std::llround(gigabytes)) + " ГБ";
    if (gigabytes >= 1) {
        const long long tenths = std::llround(gigabytes * 10);
        return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " ГБ";
    }
    return std::to_string(std::llround(gigabytes * 1000)) + " МБ";
}

// "из 21 вершины", "из 99999 вершин".
std::string OfVertices(int n) {
    const bool singular = n % 10 == 1 && n % 100 != 11;
    return "из " + std::to_string(n) + (singular ? " вершины" : " вершин");
}

// An adoption that failed half-way, when the memory ran out, leaves the program as it was before
// the first graph, so that nothing refers to what was disposed of: no graph, no squares, no search,
// the run stopped and its controls off, the matrix window hidden.
void ReturnToNoGraph() {
    VertexPanels.clear();
    VertexPanels.shrink_to_fit();
    CurrentMatrix = nullptr;
    CurrentGraph.reset();
    StandaloneMatrix.reset();
    SearchStack.reset();
    VisitMarks.clear();
    VisitMarks.shrink_to_fit();
    ResetSearchCounters();
    Form1->Timer1->SetEnabled(false);
    Form1->Timer1->Tag = 0;
    Form1->Button8->SetCaption("Авторежим");
    Form1->Button8->Tag = 0;
    Form1->Button6->SetEnabled(false);
    Form1->Button8->SetEnabled(false);
    Form1->CSpinEdit5->SetEnabled(false);
    Form1->Label2->SetEnabled(false);
    Form2->StringGrid1->SetColCount(1);
    Form2->StringGrid1->SetRowCount(1);
    Form2->Hide();
    RepaintGraph();
}

// Runs the steps of an adoption under the busy cursor. Should the memory run out half-way, the
// program goes back to having no graph before the exception is shown.
template <class Steps> void Adopting(Steps steps) {
    TBusyCursor busy;
    try {
        steps();
    } catch (...) {
        ReturnToNoGraph();
        throw;
    }
}

} // namespace

// --- The random source. ----------------------------------------------------------------------

void SeedRandom(std::uint64_t seed) {
    Generator.Seed(seed);
}

int RandomDraw() {
    if (DrawSource) [[unlikely]]
        return DrawSource();
    return Generator.Next();
}

double RandomUnit() {
    return RandomDraw() * (1.0 / 32767);
}

void SetRandomDraws(std::function<int()> source) {
    DrawSource = std::move(source);
}

void GenerateRandomEdges(CONNECTIVITY_MATRIX& matrix, double p) {
    const int n = matrix.get_vertex_count();
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const double x = RandomUnit();
            // A joined pair gets 1 through (i, j); (j, i) addresses the same stored int, so a
            // second write would change nothing. Any other pair keeps its 0. Which pairs are joined
            // is random, so this is written without a branch the processor would mispredict.
            const int joined = x <= p ? 1 : 0;
            matrix.cell(i, j) |= joined;
        }
        VisitMarks[static_cast<std::size_t>(i)] = Unvisited;
    }
}

void TForm1::Button1Click(TObject*) {
    // The vertex count is read before anything changes, so that a graph too large for the memory
    // is refused while the current one is still whole.
    // The current graph is disposed of before the new matrix is made, so what it gives back
    // counts as available.
    const int n = CSpinEdit4->Value();
    CheckMemoryForNewGraph(n, matrix_bytes(n), CurrentGraphBytes());
    Adopting([&] {
        ResetSearchCounters();
        RemoveOldVertexPanels();
        DisposeOfOldGraph();
        DiscardOldStack();
        InstallNewGraph(std::make_unique<CONNECTIVITY_MATRIX>(n));
        MakeVertexPanels();
        const double p = CSpinEdit1->Value() * 0.01;
        // The generator is seeded at the first random graph only: every later one continues the
        // same sequence, whatever graphs came in between.
        if (!RandomSeeded) {
            SeedRandom(static_cast<std::uint64_t>(std::time(nullptr)));
            RandomSeeded = true;
        }
        // reset the visit marks, first half: the marks kept are cleared row by row below
        VisitMarks.resize(static_cast<std::size_t>(n));
        GenerateRandomEdges(*CurrentMatrix, p);
        MakeNewEmptyStack();
        EnableRunControls();
        ShowMatrix();
        RepaintGraph();
    });
}

// --- Adopting a new graph. --------------------------------------------------------------------

void ResetSearchCounters() {
    SearchState.componentCount = 0;
    SearchState.needNewRoot = true;
}

void RemoveOldVertexPanels() {
    // One square per vertex of the old graph; each leaves the drawing area as it is destroyed.
    for (std::unique_ptr<TPanel>& square : VertexPanels)
        square.reset();
    std::vector<std::unique_ptr<TPanel>>().swap(VertexPanels);
}

void DisposeOfOldGraph() {
    CurrentMatrix = nullptr;
    CurrentGraph.reset();
    StandaloneMatrix.reset();
}

void DiscardOldStack() {
    SearchStack.reset();
}

void InstallNewGraph(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    CurrentGraph.reset();
    StandaloneMatrix = std::move(matrix);
    CurrentMatrix = StandaloneMatrix.get();
}

void InstallNewGraph(std::unique_ptr<GRAPH> graph) {
    StandaloneMatrix.reset();
    CurrentGraph = std::move(graph);
    CurrentMatrix = &CurrentGraph->get_matrix();
}

void MakeVertexPanels() {
    VertexPanels.resize(static_cast<std::size_t>(CurrentMatrix->get_vertex_count()));
    CreateVertexPanels();
}

void ResetVisitMarks() {
    VisitMarks.assign(static_cast<std::size_t>(CurrentMatrix->get_vertex_count()), Unvisited);
}

void MakeNewEmptyStack() {
    SearchStack.emplace();
}

void EnableRunControls() {
    Form1->Button6->SetEnabled(true);
    Form1->Button8->SetEnabled(true);
    Form1->CSpinEdit5->SetEnabled(true);
    Form1->Label2->SetEnabled(true);
}

void ShowMatrix() {
    FillMatrixGrid(Form2, *CurrentMatrix);
    Form2->Show();
}

void SetAvailableMemory(std::function<std::uint64_t()> source) {
    AvailableMemorySource = std::move(source);
}

void CheckMemoryForNewGraph(int n, std::uint64_t graph_bytes, std::uint64_t released_bytes) {
    const std::uint64_t available = SaturatingAdd(
        AvailableMemorySource ? AvailableMemorySource() : AvailableMemoryBytes(), released_bytes);
    const std::uint64_t margin = SafetyMargin(available);
    const std::uint64_t usable = available > margin ? available - margin : 0;
    const std::uint64_t needed = SaturatingAdd(graph_bytes, AdoptionBytes(n));
    if (needed <= usable)
        return;
    throw EOutOfMemory("Недостаточно памяти для графа " + OfVertices(n) + ": нужно около " +
                       Amount(needed) + ", доступно около " + Amount(usable) + ".");
}

void AdoptMatrix(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    Adopting([&] {
        ResetSearchCounters();
        RemoveOldVertexPanels();
        DisposeOfOldGraph();
        DiscardOldStack();
        InstallNewGraph(std::move(matrix));
        MakeVertexPanels();
        ResetVisitMarks();
        MakeNewEmptyStack();
        EnableRunControls();
        ShowMatrix();
        RepaintGraph();
    });
}

void AdoptGraph(std::unique_ptr<GRAPH> graph) {
    Adopting([&] {
        RemoveOldVertexPanels();
        DisposeOfOldGraph();
        DiscardOldStack();
        InstallNewGraph(std::move(graph));
        MakeVertexPanels();
        ShowMatrix();
        RepaintGraph();
        MakeNewEmptyStack();
        ResetVisitMarks();
        EnableRunControls();
        ResetSearchCounters();
    });
}
