#include "app_fixture.h"
#include "keyboard.h"
#include "snapshot.h"
#include "wait.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using MainWindow = AppFixture;

namespace {

// One control of the main window as it must stand when the window first shows.
struct Placed {
    const char* name;
    std::function<TControl*()> control;
    int left, top, width, height; // width and height 0: sized by its text
    const char* text;
    bool enabled;
    int tab_order; // -1: takes no place in the tab order
};

std::vector<Placed> Layout() {
    return {
        {"Panel1", [] { return Form1->Panel1; }, 8, 8, 545, 513, "", true, 0},
        {"PaintBox1", [] { return Form1->PaintBox1; }, 0, 0, 545, 513, "", true, -1},
        {"Button2", [] { return Form1->Button2; }, 560, 8, 161, 25, "Загрузить граф из файла...",
         true, 9},
        {"Button1", [] { return Form1->Button1; }, 560, 40, 161, 25, "Создать случайный граф", true,
         4},
        {"Label1", [] { return Form1->Label1; }, 560, 70, 0, 0, "Количество вершин:", true, -1},
        {"CSpinEdit4", [] { return Form1->CSpinEdit4; }, 560, 88, 161, 22, "8", true, 5},
        {"Label3", [] { return Form1->Label3; }, 560, 116, 0, 0, "Вероятность связи, %:", true, -1},
        {"CSpinEdit1", [] { return Form1->CSpinEdit1; }, 560, 136, 161, 22, "20", true, 6},
        {"Button7", [] { return Form1->Button7; }, 561, 168, 160, 25, "Автор...", true, 7},
        {"Button6", [] { return Form1->Button6; }, 560, 416, 161, 25, "Следующий шаг", false, 1},
        {"Button8", [] { return Form1->Button8; }, 560, 448, 161, 25, "Авторежим", false, 2},
        {"Label2", [] { return Form1->Label2; }, 560, 478, 0, 0, "Задержка, мс:", false, -1},
        {"CSpinEdit5", [] { return Form1->CSpinEdit5; }, 560, 496, 160, 22, "200", false, 3},
        {"Label4", [] { return Form1->Label4; }, 8, 533, 0, 0, "Стек:", true, -1},
        {"Edit1", [] { return Form1->Edit1; }, 43, 529, 678, 21, "", false, 8},
    };
}

} // namespace

TEST_F(MainWindow, EveryControlStandsWhereTheLayoutPutsIt) {
    for (const Placed& p : Layout()) {
        SCOPED_TRACE(p.name);
        TControl* c = p.control();
        EXPECT_EQ(c->Left(), p.left);
        EXPECT_EQ(c->Top(), p.top);
        if (p.width > 0) {
            EXPECT_EQ(c->Width(), p.width);
            EXPECT_EQ(c->Height(), p.height);
        }
        EXPECT_EQ(c->Text(), p.text);
        EXPECT_EQ(c->Enabled(), p.enabled);
        EXPECT_TRUE(c->Visible());
        if (p.tab_order >= 0) {
            auto* windowed = dynamic_cast<TWinControl*>(c);
            ASSERT_NE(windowed, nullptr);
            EXPECT_EQ(windowed->TabOrder(), p.tab_order);
        }
    }
}

TEST_F(MainWindow, NoCaptionIsClipped) {
    for (const Placed& p : Layout()) {
        SCOPED_TRACE(p.name);
        TControl* c = p.control();
        const int text = c->TextWidth(p.text);
        if (p.width == 0) {
            // A label is as wide as its text and clear of the control beside or below it.
            EXPECT_GE(c->Width(), text);
            EXPECT_LE(c->Left() + c->Width(), Form1->ClientWidth());
        } else if (dynamic_cast<TButton*>(c) != nullptr) {
            // Room for the button's frame on both sides.
            EXPECT_LE(text + 8, c->Width());
        }
    }
    // The labels above the spin edits end before the spin edits begin.
    EXPECT_LE(Form1->Label1->Top() + Form1->Label1->Height(), Form1->CSpinEdit4->Top());
    EXPECT_LE(Form1->Label3->Top() + Form1->Label3->Height(), Form1->CSpinEdit1->Top());
    EXPECT_LE(Form1->Label2->Top() + Form1->Label2->Height(), Form1->CSpinEdit5->Top());
    EXPECT_LE(Form1->Label4->Left() + Form1->Label4->Width(), Form1->Edit1->Left());
}

TEST_F(MainWindow, WindowTimerAndDialogStartAsLaidOut) {
    EXPECT_EQ(Form1->Caption(), "Выявление компонент связности на графе");
    EXPECT_EQ(Form1->ClientWidth(), 729);
    EXPECT_EQ(Form1->ClientHeight(), 558);
    EXPECT_EQ(Form1->Left(), 196);
    EXPECT_EQ(Form1->Top(), 119);
    EXPECT_EQ(Form1->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(Form1->BorderIcons(), biSystemMenu | biMinimize);
    EXPECT_EQ(Form1->Color(), clBtnFace);
    EXPECT_EQ(Form1->Panel1->Color(), clBtnHighlight);
    EXPECT_EQ(Form1->Panel1->BevelOuter(), TBevelCut::bvLowered);
    EXPECT_EQ(Form1->Panel1->BevelInner(), TBevelCut::bvNone);
    EXPECT_EQ(Form1->Edit1->Color(), clBtnHighlight);

    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Timer1->Interval(), 1000);
    EXPECT_EQ(Form1->Timer1->Tag, 0);
    EXPECT_EQ(Form1->Button8->Tag, 0);

    // The dialog lists every format the program reads, all of them first, and any file last.
    EXPECT_EQ(Form1->OpenDialog1->Filter,
              "Графы всех форматов|*.txt;*.csv;*.tsv;*.graphml;*.xml;*.dot;*.gv;*.tgf;*.edgelist|"
              "Граф программы, список рёбер или таблица|*.txt|Таблица смежности|*.csv;*.tsv|"
              "GraphML|*.graphml;*.xml|DOT (Graphviz)|*.dot;*.gv|TGF|*.tgf|Все файлы|*.*");
    EXPECT_EQ(Form1->OpenDialog1->DefaultExt, "txt");
    EXPECT_EQ(Form1->OpenDialog1->Options, static_cast<unsigned>(ofHideReadOnly | ofPathMustExist |
                                                                 ofFileMustExist | ofEnableSizing));

    struct Spin {
        TCSpinEdit* edit;
        int min, max, value;
    };
    for (const Spin& s : {Spin{Form1->CSpinEdit4, 1, 99999, 8}, Spin{Form1->CSpinEdit1, 0, 100, 20},
                          Spin{Form1->CSpinEdit5, 1, 99999, 200}}) {
        EXPECT_EQ(s.edit->MinValue(), s.min);
        EXPECT_EQ(s.edit->MaxValue(), s.max);
        EXPECT_EQ(s.edit->Value(), s.value);
    }
}

TEST_F(MainWindow, ShowingTheWindowDrawsTheStackLineInTheWindowTextColour) {
    EXPECT_EQ(Form1->Edit1->Font().Color, clWindowText);
    Form1->Edit1->SetFontColor(clRed);
    Form1->FormShow(Form1);
    EXPECT_EQ(Form1->Edit1->Font().Color, clWindowText);

    // Disabled, the line still draws its text in that colour on its white face.
    Form1->Edit1->SetText("1 2 3 ");
    const TSnapshot shot = Snapshot(*Form1->Edit1);
    int darkest = 255;
    for (int x = 0; x < shot.Width; ++x)
        darkest = std::min(darkest, static_cast<int>(shot.At(x, shot.Height / 2) & 0xFF));
    EXPECT_LT(darkest, 0x40);
    EXPECT_EQ(shot.At(shot.Width - 5, shot.Height / 2), ColorToRGB(clBtnHighlight));
}

TEST_F(MainWindow, AuthorBoxNamesTheContributorsAndChangesNothing) {
    Form1->Button7->Click();
    ASSERT_EQ(Modal().shown.size(), 1u);
    const ScriptedModalHost::Shown& box = Modal().shown[0];
    EXPECT_EQ(box.caption, "Author");
    EXPECT_EQ(box.flags, MB_OK);
    EXPECT_FALSE(box.exception);

    std::vector<std::string> lines;
    std::istringstream text(box.text);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("2026"), std::string::npos);
    EXPECT_TRUE(lines[1].empty());
    EXPECT_EQ(lines[2].substr(0, 1), "\t");

    EXPECT_EQ(CurrentMatrix, nullptr);
    EXPECT_FALSE(Form1->Button6->Enabled());
}

TEST_F(MainWindow, RunControlsStayGreyedUntilThereIsAGraph) {
    // Clicks on disabled controls do nothing at all.
    Form1->Button6->Click();
    Form1->Button8->Click();
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Button8->Caption(), "Авторежим");
}

namespace {

bool MainWindowActive() {
    return WaitUntil([] { return Form1->Active(); }, 5000);
}

// Tab (or Shift+Tab) once for each control in `expected`, which must have the focus in turn.
void ExpectFocusPath(std::initializer_list<TWinControl*> expected, unsigned shift) {
    for (TWinControl* control : expected) {
        PressKey(VK_TAB, shift);
        EXPECT_EQ(Form1->ActiveControl(), control) << "after " << control->Caption();
    }
}

} // namespace

// The keys follow the tab order among the controls that can take the focus: the panel cannot, and
// the run controls and the stack line are disabled at start.
TEST_F(MainWindow, FocusStartsOnTheRandomGraphButtonAndTabFollowsTheTabOrder) {
    ASSERT_TRUE(MainWindowActive());
    EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
    ExpectFocusPath(
        {Form1->CSpinEdit4, Form1->CSpinEdit1, Form1->Button7, Form1->Button2, Form1->Button1},
        ssNone);
    ExpectFocusPath(
        {Form1->Button2, Form1->Button7, Form1->CSpinEdit1, Form1->CSpinEdit4, Form1->Button1},
        ssShift);
}

TEST_F(MainWindow, SpaceAtStartMakesARandomGraph) {
    ASSERT_TRUE(MainWindowActive());
    PressKey(VK_SPACE);
    ASSERT_NE(CurrentMatrix, nullptr);
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 8);
    EXPECT_TRUE(Modal().open_dialog_file_names.empty());
}

// Once there is a graph the run controls take their places at the head of the order, and leave it
// again when the search has ended.
TEST_F(MainWindow, RunControlsJoinTheFocusChainWhileEnabled) {
    AdoptMatrix(MakeMatrix(2, {}));
    Form1->Show(); // the matrix window came to the front
    ASSERT_TRUE(MainWindowActive());
    EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
    ExpectFocusPath({Form1->CSpinEdit4, Form1->CSpinEdit1, Form1->Button7, Form1->Button2,
                     Form1->Button6, Form1->Button8, Form1->CSpinEdit5, Form1->Button1},
                    ssNone);

    // The search ends on the stepping button, which is then disabled: the focus moves on along the
    // order.
    ExpectFocusPath({Form1->CSpinEdit5, Form1->Button8, Form1->Button6}, ssShift);
    for (int step = 0; step < 20 && Form1->Button6->Enabled(); ++step) {
        PressKey(VK_SPACE);
        ASSERT_TRUE(WaitUntil([] { return !Form1->Timer1->Enabled(); }, 5000));
    }
    ASSERT_FALSE(Form1->Button6->Enabled());
    EXPECT_EQ(Form1->ActiveControl(), Form1->Button1);
    ExpectFocusPath(
        {Form1->CSpinEdit4, Form1->CSpinEdit1, Form1->Button7, Form1->Button2, Form1->Button1},
        ssNone);
}
