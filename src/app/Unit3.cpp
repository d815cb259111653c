// The step log window: the steps made on the current graph, as the trace prints them, with the
// present one selected.
#include "Unit3.h"

#include "Unit1.h"
#include "screen.h"

#include "algorithm_lines.h"
#include "component_colours.h"
#include "step_explanation.h"

#include <algorithm>
#include <string>

TForm3* Form3 = nullptr;

namespace {

// Room between the log and the main window.
constexpr int Gap = 8;

// Beside the main window where there is room for the log at a useful width, else below it, and on
// the screen in any case.
void PlaceBesideMainWindow(TForm3* log) {
    const TRect room = ClientWorkArea(*log);
    const int main_left = Form1->Left();
    const int main_right = main_left + Form1->Width() + Gap;
    const int main_bottom = Form1->Top() + Form1->Height() + 2 * Gap + 24;
    int left = main_right + Gap;
    int top = Form1->Top();
    int width = std::min(760, room.Right - left);
    int height = Form1->Height();
    constexpr int UsefulWidth = 420;
    constexpr int UsefulHeight = 200;
    if (width < UsefulWidth) {
        if (main_left - Gap - room.Left >= UsefulWidth) {
            width = std::min(760, main_left - 2 * Gap - room.Left);
            left = main_left - 2 * Gap - width;
        } else if (room.Bottom - main_bottom >= UsefulHeight) {
            left = main_left;
            top = main_bottom;
            width = std::min(760, room.Width());
            height = std::min(Form1->Height(), room.Bottom - main_bottom);
        } else {
            width = std::min(760, room.Width());
        }
    }
    width = std::min(width, room.Width());
    height = std::min(height, room.Height());
    left = std::clamp(left, room.Left, room.Right - width);
    top = std::clamp(top, room.Top, room.Bottom - height);
    log->SetBounds(left, top, width, height);
    log->ListView1->SetBounds(0, 0, width, height);
}

} // namespace

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Ход поиска");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBounds(0, 0, 760, 558);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});

    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ListView1->SetBounds(0, 0, 760, 558);
    ListView1->SetTabOrder(0);
    ListView1->AddColumn("Шаг", 52);
    ListView1->AddColumn("Действие", 96);
    ListView1->AddColumn("Вершина", 60);
    ListView1->AddColumn("Стек", 110);
    ListView1->AddColumn("Компонент", 74);
    ListView1->AddColumn("Цвет", 104);
    ListView1->AddColumn("Пояснение", 160);
    // The line of the algorithm the step followed, as the exercise shows the lines.
    ListView1->AddColumn("Строка", 56);
    ListView1->OnData = [this](int row, int column) { return CellText(row, column); };
    ListView1->OnChoose = [this](TObject* sender) { ListView1Choose(sender); };

    // The teacher's shortcuts act here as in the main window.
    Form1->PopupMenu1->ShortCutsIn(this);
}

TForm3::~TForm3() {
    if (Form3 == this)
        Form3 = nullptr;
}

std::string TForm3::CellText(int row, int column) {
    const std::size_t step = static_cast<std::size_t>(row) + 1;
    if (step > History.size())
        return {};
    const StepOutcome outcome = History.outcome(step);
    const auto stack = [&]() -> const std::vector<int>& {
        if (cached_step_ != step) {
            cached_stack_ = History.stack_after(step);
            cached_step_ = step;
        }
        return cached_stack_;
    };
    switch (column) {
    case 0:
        return std::to_string(step);
    case 1:
        return std::string(step_action_name(outcome.branch));
    case 2:
        return outcome.vertex >= 0 ? std::to_string(outcome.vertex + 1) : std::string();
    case 3: {
        std::string line;
        append_stack_line(line, stack());
        return line;
    }
    case 4:
        return std::to_string(History.components_after(step));
    case 5:
        return outcome.colour >= 0 ? std::string(component_colour(outcome.colour).name)
                                   : std::string();
    case 6:
        return explain_step(outcome, stack(), History.components_after(step));
    case 7:
        return std::to_string(algorithm_line_number(outcome.branch));
    default:
        return {};
    }
}

void TForm3::ListView1Choose(TObject*) {
    GoToStep(static_cast<std::size_t>(ListView1->ItemIndex()) + 1);
}

void ShowStepLog() {
    if (Form3 == nullptr) {
        // The log belongs to the main window and goes with it.
        Form3 = new TForm3(Form1);
        FollowStepInLog();
        // Placed before it is shown, so that the window manager frames it where it belongs.
        PlaceBesideMainWindow(Form3);
        Form3->Show();
    } else {
        Form3->Show();
    }
}

void FollowStepInLog() {
    if (Form3 == nullptr)
        return;
    TListView* list = Form3->ListView1;
    const int rows = static_cast<int>(History.size());
    // A new graph: every row is another one now.
    if (rows < list->ItemCount() || rows == 0) {
        list->InvalidateRows();
        Form3->ForgetCachedStack();
    }
    list->SetItemCount(rows);
    list->SetItemIndex(static_cast<int>(History.position()) - 1);
}
