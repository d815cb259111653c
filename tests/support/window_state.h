#pragma once

// What the main window and the matrix window show of the graph, the search and the run controls,
// taken at one moment: what a test compares before and after, or with what it expects.

#include "Unit1.h"
#include "Unit2.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The run controls: the timer, «Авторежим»/«Стоп» and its tag, «Следующий шаг», the delay and its
// label.
struct RunControls {
    bool timer = false;
    int timer_tag = 0;
    std::string auto_caption;
    int auto_tag = 0;
    bool step_enabled = false;
    bool auto_enabled = false;
    bool delay_enabled = false;
    bool delay_label_enabled = false;

    bool operator==(const RunControls&) const = default;

    static RunControls Take() {
        return {Form1->Timer1->Enabled(),     Form1->Timer1->Tag,        Form1->Button8->Caption(),
                Form1->Button8->Tag,          Form1->Button6->Enabled(), Form1->Button8->Enabled(),
                Form1->CSpinEdit5->Enabled(), Form1->Label2->Enabled()};
    }
};

inline std::ostream& operator<<(std::ostream& out, const RunControls& c) {
    return out << "timer " << c.timer << "/" << c.timer_tag << ", " << c.auto_caption << "/"
               << c.auto_tag << ", enabled " << c.step_enabled << c.auto_enabled << c.delay_enabled
               << c.delay_label_enabled;
}

struct WindowState {
    // The graph and its squares.
    const CONNECTIVITY_MATRIX* matrix = nullptr;
    std::vector<const TPanel*> squares;
    std::vector<TColor> colours;
    // The search.
    std::vector<int> marks;
    std::optional<std::vector<int>> stack;
    int components = 0;
    bool need_new_root = false;
    int current = 0;
    std::string stack_line;
    // The matrix window: its first row of cells, its row count, and whether it is shown.
    std::vector<std::string> grid_row;
    int grid_rows = 0;
    bool matrix_shown = false;
    RunControls controls;

    bool operator==(const WindowState&) const = default;

    static WindowState Take() {
        WindowState s;
        s.matrix = CurrentMatrix;
        for (const auto& square : VertexPanels) {
            s.squares.push_back(square.get());
            s.colours.push_back(square->Color());
        }
        s.marks = VisitMarks;
        s.stack = SearchStack;
        s.components = SearchState.componentCount;
        s.need_new_root = SearchState.needNewRoot;
        s.current = SearchState.currentVertex;
        s.stack_line = Form1->Edit1->Text();
        for (int c = 0; c < Form2->StringGrid1->ColCount(); ++c)
            s.grid_row.push_back(Form2->StringGrid1->Cells(c, 1));
        s.grid_rows = Form2->StringGrid1->RowCount();
        s.matrix_shown = Form2->Visible();
        s.controls = RunControls::Take();
        return s;
    }
};

// The parts a reader of a failure looks at first.
inline std::ostream& operator<<(std::ostream& out, const WindowState& s) {
    out << "squares";
    for (const TColor c : s.colours)
        out << ' ' << std::hex << c << std::dec;
    return out << ", stack \"" << s.stack_line << "\", components " << s.components << ", "
               << s.controls;
}
