// The main window: its layout, the handlers of its own, and the program-wide graph state.
#include "Unit1.h"

#include "application.h"

#include "StepLog.h"
#include "Unit1Access.h"
#include "Unit1Adoption.h"
#include "Unit1File.h"
#include "Unit1Practice.h"
#include "WindowNotices.h"
#include "laid_out_controls.h"

#include "graph.h"
#include "search_method.h"

TForm1* Form1 = nullptr;

SHOWN_GRAPH ShownGraph;
std::unique_ptr<CONNECTIVITY_MATRIX>& StandaloneMatrix = ShownGraph.standalone;
std::unique_ptr<GRAPH>& CurrentGraph = ShownGraph.composite;
CONNECTIVITY_MATRIX*& CurrentMatrix = ShownGraph.matrix;
std::vector<std::unique_ptr<TPanel>> VertexPanels;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    // A run of the program starts with the depth-first search.
    Search.method = &DepthFirstSearch();
    SetCaption("Выявление компонент связности на графе");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBounds(196, 119, 729, 558);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnShow = Bind(this, &TForm1::FormShow);
    OnCloseQuery = [this](TObject* sender, bool& can_close) { FormCloseQuery(sender, can_close); };
    OnKeyDown = [this](TObject* sender, int& key, unsigned shift) {
        FormKeyDown(sender, key, shift);
    };

    Panel1 = new TPanel(this);
    Panel1->SetParent(this);
    Panel1->SetBounds(8, 8, 545, 513);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);
    Panel1->SetBevelInner(TBevelCut::bvNone);
    Panel1->SetBevelWidth(1);
    Panel1->SetColor(clBtnHighlight);
    Panel1->SetTabOrder(0);
    // A click on the drawing takes the keyboard from the spin edits, so that the program's keys
    // act on the graph.
    Panel1->SetClickFocus(true);
    Panel1->OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x,
                                 int y) { Panel1MouseDown(sender, button, shift, x, y); };

    PaintBox1 = new TPaintBox(this);
    PaintBox1->SetParent(Panel1);
    PaintBox1->SetBounds(0, 0, 545, 513);
    PaintBox1->SetColor(clBtnHighlight);
    PaintBox1->OnPaint = Bind(this, &TForm1::PaintBox1Paint);
    DescribeDrawingForScreenReaders(Panel1, listening_);
    // Before any log window listens, so that the note is kept when it reads it.
    KeepStepLogNote(listening_);

    Button2 = MakeButton(this, 560, 8, 161, "Загрузить граф из файла...", 9);
    Button2->OnClick = Bind(this, &TForm1::Button2Click);
    Button1 = MakeButton(this, 560, 40, 161, "Создать случайный граф", 4);
    Button1->OnClick = Bind(this, &TForm1::Button1Click);
    Label1 = MakeLabel(this, 560, 70, "Количество вершин:");
    CSpinEdit4 = MakeSpinEdit(this, 560, 88, 161, 1, MaxVertices, 8, 5);
    Label3 = MakeLabel(this, 560, 116, "Вероятность связи, %:");
    CSpinEdit1 = MakeSpinEdit(this, 560, 136, 161, 0, 100, 20, 6);
    Button7 = MakeButton(this, 561, 168, 160, "Автор...", 7);
    Button7->OnClick = Bind(this, &TForm1::Button7Click);

    Button6 = MakeButton(this, 560, 416, 161, "Следующий шаг", 1);
    Button6->SetEnabled(false);
    Button6->OnClick = Bind(this, &TForm1::Button6Click);
    Button8 = MakeButton(this, 560, 448, 161, "Авторежим", 2);
    Button8->SetEnabled(false);
    Button8->OnClick = Bind(this, &TForm1::Button8Click);
    Label2 = MakeLabel(this, 560, 478, "Задержка, мс:");
    Label2->SetEnabled(false);
    CSpinEdit5 = MakeSpinEdit(this, 560, 496, 160, 1, 99999, 200, 3);
    CSpinEdit5->SetEnabled(false);

    Label4 = MakeLabel(this, 8, 533, "Стек:");
    Edit1 = new TEdit(this);
    Edit1->SetParent(this);
    Edit1->SetBounds(43, 529, 678, 21);
    Edit1->SetColor(clBtnHighlight);
    Edit1->SetEnabled(false);
    Edit1->SetTabOrder(8);

    // Each label names the control it labels for a screen reader.
    Label1->SetFocusControl(CSpinEdit4);
    Label3->SetFocusControl(CSpinEdit1);
    Label2->SetFocusControl(CSpinEdit5);
    Label4->SetFocusControl(Edit1);

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1000);
    Timer1->OnTimer = Bind(this, &TForm1::Timer1Timer);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->DefaultExt = "txt";
    OpenDialog1->Filter =
        "Графы всех форматов|*.txt;*.csv;*.tsv;*.graphml;*.xml;*.dot;*.gv;*.tgf;*.edgelist|"
        "Граф программы, список рёбер или таблица|*.txt|Таблица смежности|*.csv;*.tsv|"
        "GraphML|*.graphml;*.xml|DOT (Graphviz)|*.dot;*.gv|TGF|*.tgf|Все файлы|*.*";
    OpenDialog1->Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;

    CreateCommands();

    // The steps made belong to the graph: they go with it.
    listening_.Keep(GraphGoing().Listen([] { History.clear(); }));
    // A new graph's names have not been said to be lost in a saved file, and it comes from no
    // file yet.
    listening_.Keep(GraphReplaced().Listen([](const GraphReplacement& replacement) {
        if (replacement.change != GraphChange::Edited) {
            ForgetNamesLossTold();
            ForgetGraphFile();
        }
    }));
    FollowTaskSeeds(listening_);
}

// The state released here is global and not part of the form, so destroying any TForm1 clears the
// graph for the whole program.
TForm1::~TForm1() {
    // The squares live in the drawing area: they go before the window does.
    ReleaseGraphState();
}

void TForm1::FormShow(TObject*) {
    Edit1->SetFontColor(clWindowText);
}

void TForm1::Button7Click(TObject*) {
    Application->MessageBox("© 2026 Авторы программы «Выявление компонент связности на графе».\n"
                            "\n"
                            "\tСообщения об ошибках и пожелания: трекер задач проекта.",
                            "Author", MB_OK);
}
