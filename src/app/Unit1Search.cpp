// The search for connected components: its state, the one step that advances it, the stack line,
// and the run control that decides when steps happen.
#include "Unit1.h"

#include <charconv>
#include <string>

std::vector<int> VisitMarks;
std::optional<std::vector<int>> SearchStack;
TSearchState SearchState;

// The colour of the k-th component found is entry k mod 12.
const std::array<TColor, 12> ComponentColors = {
    clYellow,              // 0
    clBlue,                // 1
    clAqua,                // 2
    clFuchsia,             // 3
    clSilver,              // 4
    clGray,                // 5
    clSkyBlue,             // 6
    clInfoBk,              // 7
    clInactiveCaption,     // 8
    clInactiveCaptionText, // 9
    clGreen,               // 10
    clPurple,              // 11
};

namespace {

// No unvisited vertex is left: the run stops for good and the result is shown.
void FinalStep() {
    Form1->Timer1->SetEnabled(false);
    Form1->Timer1->Tag = 0;
    Form1->Button8->SetCaption("Авторежим");
    Form1->Button6->SetEnabled(false);
    Form1->Button8->SetEnabled(false);
    Form1->CSpinEdit5->SetEnabled(false);
    Form1->Label2->SetEnabled(false);
    Form1->Button8->Tag = 0;
    Application->MessageBox("Выявлено компонент связности: " +
                                std::to_string(SearchState.componentCount),
                            "Работа завершена", MB_OK);
}

} // namespace

void SearchStep() {
    // Steps come only while a graph is adopted: an adoption that fails half-way stops the timer
    // and greys the run controls along with taking the graph away.
    const int n = CurrentMatrix->get_vertex_count();
    std::vector<int>& stack = *SearchStack;

    if (SearchState.needNewRoot) {
        // The new root is the lowest-numbered unvisited vertex.
        SearchState.currentVertex = 0;
        while (SearchState.currentVertex < n && VisitMarks[SearchState.currentVertex] != Unvisited)
            ++SearchState.currentVertex;
        if (SearchState.currentVertex < n) {
            const int root = SearchState.currentVertex;
            VisitMarks[root] = OnStack;
            VertexPanels[root]->SetColor(clRed);
            stack.push_back(root);
            ShowStack();
            SearchState.needNewRoot = false;
        } else {
            FinalStep();
        }
        return;
    }

    // Depth-first branch.
    if (stack.empty()) {
        // The component is complete.
        ++SearchState.componentCount;
        SearchState.needNewRoot = true;
        return;
    }
    const int top = stack.back();
    SearchState.currentVertex = top;
    // The lowest-numbered unvisited neighbour of the top. The mark is read first: the marks lie
    // side by side, while the cells (top, i) with i < top lie down a column, a whole row apart,
    // and deep in a search most vertices are visited, so most cells need not be read at all.
    int next = 0;
    while (next < n && !(VisitMarks[next] == Unvisited && CurrentMatrix->cell(top, next) != 0))
        ++next;
    if (next < n) {
        // Advance to the lowest-numbered unvisited neighbour.
        VisitMarks[next] = OnStack;
        VertexPanels[next]->SetColor(clRed);
        stack.push_back(next);
        ShowStack();
    } else {
        // Retreat: every neighbour of the top is visited, so the top is finished.
        VisitMarks[top] = Finished;
        VertexPanels[top]->SetColor(ComponentColors[SearchState.componentCount % 12]);
        stack.pop_back();
        ShowStack();
    }
}

void ShowStack() {
    std::string line;
    line.reserve(SearchStack->size() * 7);
    for (const int vertex : *SearchStack) {
        char number[12];
        line.append(number, std::to_chars(number, number + sizeof number, vertex + 1).ptr);
        line += ' ';
    }
    Form1->Edit1->SetText(line);
}

void TForm1::Button6Click(TObject*) {
    Timer1->Tag = 0;
    Timer1->SetInterval(1);
    Timer1->SetEnabled(true);
}

void TForm1::Button8Click(TObject*) {
    if (Button8->Tag == 0) {
        // Start automatic stepping; the first step comes one delay from now.
        Button8->SetCaption("Стоп");
        Timer1->Tag = 1;
        CSpinEdit5->SetEnabled(false);
        Label2->SetEnabled(false);
        Timer1->SetInterval(CSpinEdit5->Value());
        Button6->SetEnabled(false);
        Timer1->SetEnabled(true);
        Button8->Tag = 1;
    } else {
        // Stop; the search stays where it is.
        Button8->SetCaption("Авторежим");
        Button6->SetEnabled(true);
        Timer1->SetEnabled(false);
        CSpinEdit5->SetEnabled(true);
        Label2->SetEnabled(true);
        Timer1->Tag = 0;
        Button8->Tag = 0;
    }
}

void TForm1::Timer1Timer(TObject*) {
    Timer1->SetInterval(CSpinEdit5->Value());
    // A single step switches the timer off before it steps, so it never repeats.
    if (Timer1->Tag == 0)
        Timer1->SetEnabled(false);
    SearchStep();
}
