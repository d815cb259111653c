#pragma once

#include "edit.h"
#include "form.h"
#include "label.h"
#include "listeners.h"
#include "paint_box.h"
#include "panel.h"
#include "timer.h"

#include "component_search.h"
#include "step_history.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SearchMove;

// The vertices in the order a search visited them (took them in: a new root, a vertex pushed or
// put at the back of the queue), as the search moves forward and back; each step costs no more
// than its own vertex.
class VisitOrder {
public:
    void Clear();
    // Step `step` (counted from 1) did `outcome`.
    void Forward(std::size_t step, const StepOutcome& outcome);
    // The search is back at the state after `step` steps.
    void BackTo(std::size_t step);

    const std::vector<int>& Vertices() const { return vertices_; }

private:
    std::vector<int> vertices_;
    // The step each vertex was visited at.
    std::vector<std::size_t> steps_;
};

// The vertices of `vertices` as the stack line writes them (their names, or their numbers from 1),
// as far as a line of the comparison shows them: past a few hundred characters the rest is «…».
std::string ShownVertices(std::span<const int> vertices);

// The comparison «Сравнение методов»: the graph of the main window drawn once more, with the
// squares and lines of the main window's drawing, searched by the other method, always at the
// step the main window shows. Under the drawing, the other method's line and the order in which
// each method has visited the vertices so far; the vertices whose state differs between the two
// are marked in both drawings. It changes nothing itself, and closes with the graph.
class TCompareForm : public TForm {
public:
    explicit TCompareForm(TComponent* AOwner);
    ~TCompareForm() override;

    TPanel* Panel1;
    TPaintBox* PaintBox1;
    TLabel* LineLabel;
    TEdit* LineEdit;
    TLabel* OrderLabel;
    TEdit* OrderEdit;
    TLabel* MainOrderLabel;
    TEdit* MainOrderEdit;
    // Shows the marks of the main window's squares that wait for it.
    TTimer* MarkTimer;

    void PaintBox1Paint(TObject* Sender);
    void FormClose(TObject* Sender);
    void MarkTimerTimer(TObject* Sender);

    // Compares on the current graph from the step the main window shows.
    void Begin();
    bool Comparing() const { return built_; }

    // What the comparison shows: the other method's search, its squares, and whether vertex v
    // differs between the two searches.
    const ComponentSearch& OtherSearch() const { return other_; }
    const std::vector<std::unique_ptr<TPanel>>& OtherSquares() const { return squares_; }
    bool Differs(int v) const;
    const VisitOrder& OtherOrder() const { return other_order_; }
    const VisitOrder& MainOrder() const { return main_order_; }

private:
    // No comparison: the squares go, and those of the main window show no difference.
    void Release();
    // Both searches start again, the other one with the method other than the main window's.
    void Restart();
    void Follow(const SearchMove& move);
    // Takes the other search to the state after `step` steps, repainting its squares; says which
    // vertices it repainted.
    std::vector<int> MoveTo(std::size_t step);
    // The marks of the vertices in `vertices` follow whether their states differ: at once in the
    // comparison, and in the main window where `main_painted` says that its squares are painted
    // again anyway; its others a moment later, with the timer.
    void MarkDifferences(const std::vector<int>& vertices, bool main_painted);
    void ShowCaptions();
    void ShowLines();
    std::string Description() const;
    std::string SquareDescription(int v) const;

    bool built_ = false;
    // The main window's method the other one was chosen against.
    const SearchMethod* main_method_ = nullptr;
    ComponentSearch other_;
    StepHistory history_;
    std::vector<std::unique_ptr<TPanel>> squares_;
    std::vector<bool> differs_;
    // The main window's squares whose marks wait for the timer.
    std::vector<int> marks_due_;
    std::size_t differing_ = 0;
    VisitOrder main_order_;
    VisitOrder other_order_;
    Registrations listening_;
};

extern TCompareForm* CompareForm;

// «Сравнить методы»: opens the comparison beside the main window on the current graph, or brings
// it to the front.
void ShowComparison();
