// What an assistive tool learns of the main window: the tree of Qt's accessible interfaces, as a
// screen reader's bridge walks it.
#include "Unit1Access.h"
#include "Unit1Adoption.h"
#include "app_fixture.h"
#include "fed_draws.h"
#include "graph_memory.h"
#include "heard_announcements.h"
#include "method_choice.h"
#include "progress_window.h"
#include "search_probe.h"
#include "wait.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace {

QAccessibleInterface* FindNamed(QAccessibleInterface* root, QAccessible::Role role,
                                const QString& name) {
    if (root == nullptr)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = FindNamed(root->child(i), role, name))
            return found;
    }
    return nullptr;
}

QAccessibleInterface* MainWindowInterface() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == QString::fromUtf8("Выявление компонент связности на графе"))
            return QAccessible::queryAccessibleInterface(w);
    }
    return nullptr;
}

std::string Text(QAccessibleInterface* iface, QAccessible::Text t) {
    return iface->text(t).toStdString();
}

using ScreenReader = AppFixture;

// What the screen reader hears of each method's line: its name, and where a vertex in it stands.
struct LineWording {
    const SearchMethod* method;
    const char* line;
    const char* in_line;
    const char* empty;
};

void PrintTo(const LineWording& wording, std::ostream* out) {
    *out << MethodTestName(wording.method);
}

const LineWording Wordings[] = {{&DepthFirstSearch(), "Стек:", "в стеке", "Стек пуст"},
                                {&BreadthFirstSearch(), "Очередь:", "в очереди", "Очередь пуста"}};

class ScreenReaderOfMethod : public AppFixture, public testing::WithParamInterface<LineWording> {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ChooseMethod(*GetParam().method);
    }
};

} // namespace

TEST_P(ScreenReaderOfMethod, ControlsAreNamedByTheirLabelsAndTheStackLineIsReadOnlyText) {
    QAccessibleInterface* window = MainWindowInterface();
    ASSERT_NE(window, nullptr);
    for (const char* label : {"Количество вершин:", "Вероятность связи, %:", "Задержка, мс:"})
        EXPECT_NE(FindNamed(window, QAccessible::SpinBox, QString::fromUtf8(label)), nullptr)
            << label;
    QAccessibleInterface* stack =
        FindNamed(window, QAccessible::EditableText, QString::fromUtf8(GetParam().line));
    ASSERT_NE(stack, nullptr);
    EXPECT_TRUE(stack->state().readOnly);
    ASSERT_NE(stack->textInterface(), nullptr);

    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    SearchStep();
    SearchStep();
    EXPECT_EQ(stack->textInterface()->text(0, -1).toStdString(), "1 2 ");
    EXPECT_EQ(stack->textInterface()->characterCount(), 4);
}

// GIVEN more isolated vertices than colours and than squares described one by one,
// WHEN the search has finished fourteen of them and put the next on the stack,
// THEN the drawing and its squares say so in words, the colours counted round the table.
TEST_P(ScreenReaderOfMethod, TheDrawingDescribesTheGraphAndEachSquareItsState) {
    const int n = SpokenSquareLimit + 100;
    AdoptMatrix(MakeMatrix(n, {{n - 2, n - 1}}));
    for (int step = 0; step < 14 * 3 + 1; ++step)
        SearchStep();

    QAccessibleInterface* drawing =
        FindNamed(MainWindowInterface(), QAccessible::Graphic, QString::fromUtf8("Граф"));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(Text(drawing, QAccessible::Description),
              "Вершин: " + std::to_string(n) + ", рёбер: 1, найдено компонент: 14. " +
                  "Отдельно описаны первые " + std::to_string(SpokenSquareLimit) + " вершин из " +
                  std::to_string(n) + ".");
    ASSERT_EQ(drawing->childCount(), SpokenSquareLimit);

    const struct {
        int vertex;
        const char* state;
    } squares[] = {
        {0, "компонента 1, жёлтый"}, {12, "компонента 13, жёлтый"}, {13, "компонента 14, синий"},
        {14, GetParam().in_line},    {15, "не посещена"},
    };
    for (const auto& s : squares) {
        QAccessibleInterface* square = drawing->child(s.vertex);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(Text(square, QAccessible::Name), "Вершина " + std::to_string(s.vertex + 1));
        EXPECT_EQ(Text(square, QAccessible::Description), s.state);
        EXPECT_EQ(drawing->indexOfChild(square), s.vertex);
    }
    // A point inside the last square described finds it: it lies on top of those before it.
    QAccessibleInterface* last = drawing->child(SpokenSquareLimit - 1);
    const QPoint centre = last->rect().center();
    EXPECT_EQ(drawing->childAt(centre.x(), centre.y()), last);
}

// GIVEN vertices 1 and 2 joined, WHEN the search steps, THEN each step that recolours a square is
// said at once: the square's state and the line, in the words of the method's line.
TEST_P(ScreenReaderOfMethod, EachStepIsSaidInTheWordsOfTheLine) {
    AdoptMatrix(MakeMatrix(2, {{0, 1}}));
    const std::string line = GetParam().line;
    const std::string in_line = GetParam().in_line;
    const bool queue = GetParam().method == &BreadthFirstSearch();
    const std::vector<std::string> said = {
        "Вершина 1: " + in_line + ". " + line + " 1.",
        "Вершина 2: " + in_line + ". " + line + " 1 2.",
        queue ? "Вершина 1: компонента 1, жёлтый. " + line + " 2."
              : "Вершина 2: компонента 1, жёлтый. " + line + " 1.",
        std::string(queue ? "Вершина 2" : "Вершина 1") + ": компонента 1, жёлтый. " +
            GetParam().empty + ".",
    };
    for (const std::string& expected : said) {
        HeardAnnouncements heard;
        SearchStep();
        ASSERT_TRUE(WaitUntil([&] { return heard.Said() >= 1; }, 5000)) << expected;
        EXPECT_EQ(heard.Texts().back(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, ScreenReaderOfMethod, testing::ValuesIn(Wordings),
                         [](const auto& info) { return MethodTestName(info.param.method); });

// GIVEN a graph of 550 vertices and room for only one such graph, WHEN a denser one of 550
// vertices is made in its place, slowly, and a screen reader asks about the drawing while the
// progress window is up, THEN it hears that work goes on, and once the graph is there it hears
// the new graph's own number of lines, not a count of the half-made one.
TEST_F(ScreenReader, AQuestionDuringTheMakingKeepsNothingOfTheHalfMadeGraph) {
    Form1->CSpinEdit4->SetValue(550);
    Form1->CSpinEdit1->SetValue(1);
    Form1->Button1->Click();
    const std::uint64_t needed = NewGraphBytes(550, matrix_bytes(550));
    SetAvailableMemory([=] { return (needed + (256ULL << 20)) * 8 / 7 - 8; });
    QAccessibleInterface* drawing =
        FindNamed(MainWindowInterface(), QAccessible::Graphic, QString::fromUtf8("Граф"));
    ASSERT_NE(drawing, nullptr);

    const TProgressWatch watch([&] {
        EXPECT_EQ(Text(drawing, QAccessible::Description), "Идёт работа с графом, подождите.");
        EXPECT_EQ(Text(drawing->child(0), QAccessible::Description), "");
    });
    {
        const SlowDraws slowly;
        Form1->CSpinEdit1->SetValue(30);
        Form1->Button1->Click();
    }
    ASSERT_TRUE(watch.Seen()) << "no progress window while the graph was made";
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 550);
    long long edges = 0;
    for (int i = 0; i < 550; ++i)
        for (int j = i + 1; j < 550; ++j)
            edges += CurrentMatrix->cell(i, j) != 0 ? 1 : 0;
    drawing = FindNamed(MainWindowInterface(), QAccessible::Graphic, QString::fromUtf8("Граф"));
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(Text(drawing, QAccessible::Description),
              "Вершин: 550, рёбер: " + std::to_string(edges) + ", найдено компонент: 0. " +
                  "Отдельно описаны первые " + std::to_string(SpokenSquareLimit) +
                  " вершин из 550.");
}
