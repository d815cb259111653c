// The comparison of the two methods: the other method's search on the main window's graph, moved
// to the main window's step at every move of the search there.
#include "CompareWindow.h"

#include "Unit1.h"
#include "Unit1Access.h"
#include "Unit1Presenter.h"
#include "Unit1View.h"
#include "WindowNotices.h"
#include "laid_out_controls.h"
#include "window_placement.h"

#include "accessible.h"
#include "progress_form.h"

#include "search_method.h"
#include "wrong_searches.h"

#include <algorithm>
#include <span>
#include <utility>

TCompareForm* CompareForm = nullptr;

namespace {

// The drawing area: as wide and high as the circle with its squares and the rings of its loops.
constexpr int Side = 461;
constexpr int Margin = 8;
constexpr int LabelGap = 8;
constexpr int LineHeight = 21;
// The least time between two paintings of the drawing, in milliseconds.
constexpr int PaintPaceMs = 40;
// A line of the comparison shows no more than the beginning of a long text, some 230 characters of
// its 461 pixels: it is written no longer than that, whatever the graph.
constexpr std::size_t ShownCharacters = 300;
// What a screen reader hears of a long line or order: its first numbers.
constexpr std::size_t SpokenNumbers = 20;

// «В глубину» of «В глубину (стек)»: the method's name without its line.
std::string ShortName(const SearchMethod& method) {
    const std::string_view name = method.name();
    return std::string(name.substr(0, name.find(" (")));
}

// The vertices of `vertices` as the graph calls them, the first few of a long list and how many
// more.
std::string SpokenList(std::span<const int> vertices) {
    std::string text;
    const std::size_t spoken = std::min(vertices.size(), SpokenNumbers);
    for (std::size_t k = 0; k < spoken; ++k)
        text += (k == 0 ? "" : " ") + ShownGraph.names.name(vertices[k]);
    if (spoken < vertices.size())
        text += " и ещё " + std::to_string(vertices.size() - spoken);
    return text;
}

TEdit* MakeLine(TForm* form, int left, int top, int width) {
    auto* line = new TEdit(form);
    line->SetParent(form);
    line->SetBounds(left, top, width, LineHeight);
    line->SetColor(clBtnHighlight);
    line->SetFontColor(clWindowText);
    line->SetEnabled(false);
    return line;
}

} // namespace

void VisitOrder::Clear() {
    vertices_.clear();
    steps_.clear();
}

void VisitOrder::Forward(std::size_t step, const StepOutcome& outcome) {
    if (outcome.branch != StepBranch::NewRoot && outcome.branch != StepBranch::Advance)
        return;
    vertices_.push_back(outcome.vertex);
    steps_.push_back(step);
}

void VisitOrder::BackTo(std::size_t step) {
    while (!steps_.empty() && steps_.back() > step) {
        vertices_.pop_back();
        steps_.pop_back();
    }
}

std::string ShownVertices(std::span<const int> vertices) {
    std::string text;
    std::size_t k = 0;
    for (; k < vertices.size() && text.size() < ShownCharacters; ++k)
        append_stack_line(text, vertices.subspan(k, 1), ShownGraph.names);
    if (k < vertices.size())
        text += "…";
    return text;
}

TCompareForm::TCompareForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Сравнение методов");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    const int below = Margin + Side;
    SetBounds(0, 0, Margin + Side + Margin, below + 127);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnClose = Bind(this, &TCompareForm::FormClose);

    Panel1 = new TPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBounds(Margin, Margin, Side, Side);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);
    Panel1->SetBevelInner(TBevelCut::bvNone);
    Panel1->SetBevelWidth(1);
    Panel1->SetColor(clBtnHighlight);
    // The drawing takes the focus, so that a screen reader reads it as the window becomes active.
    Panel1->SetTabStop(true);
    // Through a fast run the comparison is painted at the pace of a film, not at every step: a move
    // of both windows then costs little more than one.
    Panel1->SetPaintPace(PaintPaceMs);
    Panel1->SetTabOrder(0);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->SetParent(Panel1);
    PaintBox1->SetBounds(0, 0, Side, Side);
    PaintBox1->SetColor(clBtnHighlight);
    PaintBox1->OnPaint = Bind(this, &TCompareForm::PaintBox1Paint);

    LineLabel = MakeLabel(this, Margin, below + 14, "");
    LineEdit = MakeLine(this, Margin, below + 10, Side);
    OrderLabel = MakeLabel(this, Margin, below + 40, "");
    OrderEdit = MakeLine(this, Margin, below + 56, Side);
    MainOrderLabel = MakeLabel(this, Margin, below + 84, "");
    MainOrderEdit = MakeLine(this, Margin, below + 100, Side);
    // A mark that the main window's squares would be painted again for alone waits for the pace
    // of the comparison's own painting: through a fast run a step of both windows costs little more
    // than one.
    MarkTimer = new TTimer(this);
    MarkTimer->SetEnabled(false);
    MarkTimer->SetInterval(PaintPaceMs);
    MarkTimer->OnTimer = Bind(this, &TCompareForm::MarkTimerTimer);

    LineLabel->SetFocusControl(LineEdit);
    OrderLabel->SetFocusControl(OrderEdit);
    MainOrderLabel->SetFocusControl(MainOrderEdit);

    TAccessibleDrawing drawing;
    drawing.Name = "Сравнение методов";
    drawing.Description = [this] { return Description(); };
    drawing.ItemCount = [this] {
        return static_cast<int>(std::min<std::size_t>(squares_.size(), SpokenSquareLimit));
    };
    drawing.ItemName = [](int v) { return "Вершина " + ShownGraph.names.name(v); };
    drawing.ItemDescription = [this](int v) { return SquareDescription(v); };
    drawing.ItemBounds = [this](int v) {
        return static_cast<std::size_t>(v) < squares_.size()
                   ? squares_[static_cast<std::size_t>(v)]->BoundsRect()
                   : TRect{};
    };
    SetAccessibleDrawing(*Panel1, std::move(drawing));

    // The teacher's shortcuts act here as in the main window.
    Form1->PopupMenu1->ShortCutsIn(this);

    listening_.Keep(SearchMoved().Listen([this](const SearchMove& move) { Follow(move); }));
    listening_.Keep(GraphGoing().Listen([this] {
        Release();
        Close();
    }));
    // An edge edit keeps the squares: the drawing shows the edited edges.
    listening_.Keep(GraphReplaced().Listen([this](const GraphReplacement&) {
        if (built_)
            PaintBox1->Repaint();
    }));
}

TCompareForm::~TCompareForm() {
    Release();
    if (CompareForm == this)
        CompareForm = nullptr;
}

bool TCompareForm::Differs(int v) const {
    return v >= 0 && static_cast<std::size_t>(v) < differs_.size() &&
           differs_[static_cast<std::size_t>(v)];
}

void TCompareForm::PaintBox1Paint(TObject*) {
    // Without a comparison the drawing area stays empty.
    if (built_)
        PaintEdges(*PaintBox1, *Panel1, squares_);
}

void TCompareForm::FormClose(TObject*) {
    Release();
}

void TCompareForm::MarkTimerTimer(TObject*) {
    MarkTimer->SetEnabled(false);
    for (const int v : std::exchange(marks_due_, {}))
        if (static_cast<std::size_t>(v) < differs_.size())
            VertexPanels[static_cast<std::size_t>(v)]->SetMarked(
                differs_[static_cast<std::size_t>(v)]);
}

void TCompareForm::Begin() {
    Release();
    if (CurrentMatrix == nullptr)
        return;
    const auto n = static_cast<std::size_t>(CurrentMatrix->get_vertex_count());
    squares_.resize(n);
    CreateSquares(*Panel1, squares_);
    differs_.assign(n, false);
    differing_ = 0;
    built_ = true;
    Restart();
    {
        // A large graph's edges take a while to draw.
        TProgressForm progress;
        progress.SetStep("Рисование рёбер…", false);
        PaintBox1->Repaint();
    }
    // The main window's way so far.
    for (std::size_t step = 1; step <= History.position(); ++step)
        main_order_.Forward(step, History.outcome(step));
    MoveTo(History.position());
    // Every vertex either search has taken in may differ.
    std::vector<int> all(n);
    for (std::size_t v = 0; v < n; ++v)
        all[v] = static_cast<int>(v);
    MarkDifferences(all, true);
    ShowLines();
    AccessibleDrawingReset(*Panel1);
}

void TCompareForm::Release() {
    if (!built_)
        return;
    built_ = false;
    MarkTimer->SetEnabled(false);
    marks_due_.clear();
    for (std::size_t v = 0; v < differs_.size() && v < VertexPanels.size(); ++v)
        if (VertexPanels[v]->Marked())
            VertexPanels[v]->SetMarked(false);
    std::vector<std::unique_ptr<TPanel>>().swap(squares_);
    std::vector<bool>().swap(differs_);
    differing_ = 0;
    other_.clear();
    history_.clear();
    main_order_.Clear();
    other_order_.Clear();
    PaintBox1->Invalidate();
    AccessibleDrawingReset(*Panel1);
}

void TCompareForm::Restart() {
    SquareChanges changes;
    for (std::size_t v = 0; v < other_.marks.size() && v < squares_.size(); ++v)
        if (other_.marks[v] != Unvisited)
            changes.Set(static_cast<int>(v), SquareFill{});
    if (!changes.Empty())
        changes.Paint(squares_);
    main_method_ = Search.method;
    other_.method = &wrong_search(*Search.method, Misconception::OtherMethod);
    other_.start(static_cast<int>(squares_.size()));
    history_.clear();
    main_order_.Clear();
    other_order_.Clear();
    MarkTimer->SetEnabled(false);
    marks_due_.clear();
    for (std::size_t v = 0; v < differs_.size(); ++v) {
        differs_[v] = false;
        VertexPanels[v]->SetMarked(false);
        squares_[v]->SetMarked(false);
    }
    differing_ = 0;
    ShowCaptions();
}

void TCompareForm::Follow(const SearchMove& move) {
    if (!built_)
        return;
    // The main window's search started again, by an edit or with another method: so does this
    // one, and both are at the start.
    if (move.kind == MoveKind::Restart || Search.method != main_method_)
        Restart();
    if (move.to < move.from)
        main_order_.BackTo(move.to);
    else
        for (std::size_t step = move.from + 1; step <= move.to; ++step)
            main_order_.Forward(step, History.outcome(step));
    const std::vector<int> repainted = MoveTo(move.to);
    MarkDifferences(move.recoloured, true);
    MarkDifferences(repainted, false);
    ShowLines();
    for (const int v : move.recoloured)
        if (v < SpokenSquareLimit)
            AccessibleDrawingChanged(*Panel1, v);
    for (const int v : repainted)
        if (v < SpokenSquareLimit)
            AccessibleDrawingChanged(*Panel1, v);
    AccessibleDrawingChanged(*Panel1, -1);
}

std::vector<int> TCompareForm::MoveTo(std::size_t step) {
    SquareChanges changes;
    while (history_.position() > step) {
        changes.Back(history_.back(other_));
        other_order_.BackTo(history_.position());
    }
    // Both methods take as many steps on a graph: the final steps come together.
    while (history_.position() < step && !history_.at_end()) {
        const StepOutcome outcome = history_.forward(other_, *CurrentMatrix);
        changes.Forward(outcome);
        other_order_.Forward(history_.position(), outcome);
    }
    if (changes.Empty())
        return {};
    return changes.Paint(squares_);
}

void TCompareForm::MarkDifferences(const std::vector<int>& vertices, bool main_painted) {
    for (const int vertex : vertices) {
        const auto v = static_cast<std::size_t>(vertex);
        const bool differs = VisitMarks[v] != other_.marks[v];
        if (differs == differs_[v])
            continue;
        differs_[v] = differs;
        if (differs)
            ++differing_;
        else
            --differing_;
        squares_[v]->SetMarked(differs);
        if (main_painted) {
            VertexPanels[v]->SetMarked(differs);
        } else {
            marks_due_.push_back(vertex);
            MarkTimer->SetEnabled(true);
        }
    }
}

void TCompareForm::ShowCaptions() {
    LineLabel->SetCaption(std::string(other_.method->line_caption()));
    const int left = LineLabel->Left() + LineLabel->Width() + LabelGap;
    LineEdit->SetBounds(left, LineEdit->Top(), Margin + Side - left, LineHeight);
    OrderLabel->SetCaption(std::string(other_.method->name()) + " — порядок посещения:");
    MainOrderLabel->SetCaption(std::string(Search.method->name()) +
                               ", главное окно — порядок посещения:");
}

void TCompareForm::ShowLines() {
    LineEdit->SetText(ShownVertices(other_.line()));
    OrderEdit->SetText(ShownVertices(other_order_.Vertices()));
    MainOrderEdit->SetText(ShownVertices(main_order_.Vertices()));
}

std::string TCompareForm::Description() const {
    if (!built_ || CurrentMatrix == nullptr)
        return "Граф не создан.";
    std::string text;
    // The depth-first search first, whichever the main window shows.
    for (const SearchMethod* method : search_methods()) {
        const bool main = method == Search.method;
        const ComponentSearch& search = main ? Search : other_;
        const VisitOrder& order = main ? main_order_ : other_order_;
        const std::span<const int> line = search.line();
        text += (text.empty() ? "" : " ") + ShortName(*method) + ": " +
                std::string(method->in_line()) +
                (line.empty() ? std::string(" нет вершин") : " " + SpokenList(line)) + "; " +
                (order.Vertices().empty() ? std::string("посещённых вершин нет")
                                          : "посещены по порядку " + SpokenList(order.Vertices())) +
                "; найдено компонент: " + std::to_string(search.state.componentCount) + ".";
    }
    if (differing_ == 0) {
        text += " Состояния вершин совпадают.";
    } else {
        std::vector<int> differing;
        for (std::size_t v = 0; v < differs_.size() && differing.size() <= SpokenNumbers; ++v)
            if (differs_[v])
                differing.push_back(static_cast<int>(v));
        differing.resize(std::min(differing.size(), SpokenNumbers));
        text += " Различаются вершины: " + SpokenList(differing);
        if (differing_ > differing.size())
            text += " и ещё " + std::to_string(differing_ - differing.size());
        text += ".";
    }
    return text;
}

std::string TCompareForm::SquareDescription(int v) const {
    const auto i = static_cast<std::size_t>(v);
    if (!built_ || i >= other_.marks.size() || i >= VisitMarks.size())
        return "";
    std::string text;
    for (const SearchMethod* method : search_methods()) {
        const int mark = method == Search.method ? VisitMarks[i] : other_.marks[i];
        text += (text.empty() ? "" : " ") + ShortName(*method) + ": " +
                VertexStateWords(v, mark, *method) + ".";
    }
    return text;
}

void ShowComparison() {
    if (CurrentMatrix == nullptr)
        return;
    if (CompareForm == nullptr) {
        // The comparison belongs to the main window and goes with it.
        CompareForm = new TCompareForm(Form1);
        // Right of the main window where it fits, else left of it; on a narrow screen at the
        // screen's right edge, over the main window's buttons.
        PlaceBesideMainWindowOnceFramed(
            *CompareForm, {CompareForm->Width(), CompareForm->Width(), CompareForm->Height()});
    }
    if (!CompareForm->Comparing())
        CompareForm->Begin();
    CompareForm->Show();
}
