// What a worksheet holds, before any page is laid out: the steps the pupil fills in, the picture
// they start from, and the key's rows as the step log tells them.
#include "worksheet_pages.h"

#include "edge_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr PictureColour Lime = 0x00FF00;
constexpr PictureColour Red = 0xFF0000;
constexpr PictureColour Yellow = 0xFFFF00;
constexpr PictureColour Blue = 0x0000FF;

// A path 1–2–...–n.
std::unique_ptr<CONNECTIVITY_MATRIX> Path(int n) {
    EdgeList edges;
    for (int i = 0; i + 1 < n; ++i)
        edges.emplace_back(i, i + 1);
    return MatrixOfEdges(n, edges);
}

std::vector<WorksheetAnswer> Answers(const WorksheetPages& pages) {
    std::vector<WorksheetAnswer> rows;
    pages.answers([&rows](const WorksheetAnswer& row) { rows.push_back(row); });
    return rows;
}

struct StartCase {
    long long from_step;
    long long first_step;
    std::vector<PictureColour> fills;
    // How the instruction ends.
    std::string ending;
};

// The example of the README: 1–2 joined and 3 alone, nine steps.
// GIVEN the steps made in class, THEN the exercise starts from the picture after them, the sentence
// that gives their stack, and the next step; the key has the rows from there to the end.
TEST(WorksheetPages, TheExerciseStartsAfterTheStepsMadeInClass) {
    const auto matrix = MatrixOfEdges(3, {{0, 1}});
    for (const StartCase& c : {
             StartCase{0, 1, {Lime, Lime, Lime}, "и число найденных компонент."},
             StartCase{1,
                       2,
                       {Red, Lime, Lime},
                       " Шаг 1 уже сделан, и рисунок показывает граф после шага 1: в стеке снизу "
                       "вверх 1, найдено компонент: 0. Продолжите таблицу с шага 2."},
             StartCase{3,
                       4,
                       {Red, Yellow, Lime},
                       " Шаги 1–3 уже сделаны, и рисунок показывает граф после шага 3: в стеке "
                       "снизу вверх 1, найдено компонент: 0. Продолжите таблицу с шага 4."},
             StartCase{5,
                       6,
                       {Yellow, Yellow, Lime},
                       "после шага 5: стек пуст, найдено компонент: 1. Продолжите таблицу с шага "
                       "6."},
             // Only the final step is left; past it, and before the start, nothing changes.
             StartCase{8, 9, {Yellow, Yellow, Blue}, "Продолжите таблицу с шага 9."},
             StartCase{9, 9, {Yellow, Yellow, Blue}, "Продолжите таблицу с шага 9."},
             StartCase{-2, 1, {Lime, Lime, Lime}, "и число найденных компонент."},
         }) {
        SCOPED_TRACE(c.from_step);
        const WorksheetPages pages =
            worksheet_pages(*matrix, {"файл «г.txt»", true, c.from_step}, {});
        EXPECT_EQ(pages.first_step, c.first_step);
        EXPECT_EQ(pages.last_step, 9);
        EXPECT_EQ(pages.exercise_picture.picture.fills, c.fills);
        EXPECT_TRUE(pages.instruction.back().text.ends_with(c.ending))
            << pages.instruction.back().text;
        std::vector<std::string> steps;
        for (const WorksheetAnswer& row : Answers(pages))
            steps.push_back(row.step);
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(10 - c.first_step));
        EXPECT_EQ(steps.front(), std::to_string(c.first_step));
        EXPECT_EQ(steps.back(), "9");
        // The key ends with the final colouring whatever the exercise starts from.
        EXPECT_EQ(pages.final_picture.picture.fills,
                  (std::vector<PictureColour>{Yellow, Yellow, Blue}));
    }
}

// The key's rows are the step log's, cell by cell, as the README's table shows them.
TEST(WorksheetPages, TheKeysRowsAreTheStepLogs) {
    const auto matrix = MatrixOfEdges(3, {{0, 1}});
    const WorksheetPages pages = worksheet_pages(*matrix, {"файл «г.txt»", false, 0}, {});
    EXPECT_EQ(pages.source_line, "Граф: файл «г.txt»");
    EXPECT_FALSE(pages.key);
    EXPECT_EQ(pages.result, "Выявлено компонент связности: 2");
    const std::vector<WorksheetAnswer> rows = Answers(pages);
    ASSERT_EQ(rows.size(), 9u);
    const WorksheetAnswer& retreat = rows[2];
    EXPECT_EQ(retreat.step, "3");
    EXPECT_EQ(retreat.action, "возврат");
    EXPECT_EQ(retreat.vertex, "2");
    // As the window's stack line, which ends in a space.
    EXPECT_EQ(retreat.stack, "1 ");
    EXPECT_EQ(retreat.components, "0");
    ASSERT_NE(retreat.colour, nullptr);
    EXPECT_EQ(retreat.colour->name, "жёлтый");
    EXPECT_EQ(retreat.explanation, "Сосед вершины 2 уже посещён: 1 (в стеке). Вершина пройдена: "
                                   "красим её в цвет компоненты (жёлтый) и снимаем со стека.");
    const WorksheetAnswer& empty = rows[4];
    EXPECT_EQ(empty.action, "стек пуст");
    EXPECT_EQ(empty.vertex, "");
    EXPECT_EQ(empty.components, "1");
    EXPECT_EQ(empty.colour, nullptr);
    EXPECT_EQ(rows[1].stack, "1 2 ");
}

// The key's stack column is as wide as the longest stack line of its rows (the window's, with its
// space at the end), from 4 to 40 characters.
TEST(WorksheetPages, TheStackColumnFitsTheLongestStackOfTheKey) {
    struct Case {
        int path;
        long long from_step;
        std::size_t characters;
    };
    for (const Case& c : {
             Case{1, 0, 4},   // "1 "
             Case{3, 0, 6},   // "1 2 3 "
             Case{12, 0, 27}, // "1 2 ... 12 "
             Case{20, 0, 40}, // 51 characters go onto two lines
             // The path of 12 is pushed whole by step 12; after step 13 the stack is 1..11.
             Case{12, 12, 24},
         }) {
        SCOPED_TRACE(std::to_string(c.path) + " from " + std::to_string(c.from_step));
        const auto matrix = Path(c.path);
        EXPECT_EQ(worksheet_pages(*matrix, {"", true, c.from_step}, {}).stack_column, c.characters);
    }
}

// The same graph searched breadth-first: the sheet heads itself and its line's columns with the
// queue, tells where the queue stands after the steps made in class (front first), and its key
// has the breadth-first rows.
TEST(WorksheetPages, ABreadthFirstSheetSpeaksOfTheQueue) {
    const auto matrix = MatrixOfEdges(3, {{0, 1}});
    const struct {
        long long from_step;
        std::vector<PictureColour> fills;
        std::string ending;
    } cases[] = {
        {2,
         {Red, Red, Lime},
         " Шаги 1–2 уже сделаны, и рисунок показывает граф после шага 2: в очереди от начала к "
         "концу 1 2, найдено компонент: 0. Продолжите таблицу с шага 3."},
        {3, {Yellow, Red, Lime}, "шага 3: в очереди от начала к концу 2, найдено компонент: 0."},
        {4, {Yellow, Yellow, Lime}, "шага 4: очередь пуста, найдено компонент: 0. Продолжите"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from_step);
        const WorksheetPages pages = worksheet_pages(
            *matrix, {"файл «г.txt»", true, c.from_step, &BreadthFirstSearch()}, {});
        EXPECT_EQ(pages.exercise_picture.picture.fills, c.fills);
        EXPECT_NE(pages.instruction.back().text.find(c.ending), std::string::npos)
            << pages.instruction.back().text;
    }
    const WorksheetPages pages =
        worksheet_pages(*matrix, {"файл «г.txt»", true, 0, &BreadthFirstSearch()}, {});
    EXPECT_EQ(pages.heading, "Компоненты связности: поиск в ширину с очередью");
    EXPECT_TRUE(pages.instruction.front().text.starts_with(
        "Найдите компоненты связности этого графа поиском в ширину с очередью"));
    EXPECT_EQ(pages.exercise_columns,
              (std::vector<std::string>{"Шаг", "Действие", "Очередь", "Компонент"}));
    EXPECT_EQ(pages.answer_columns[3], "Очередь");
    const std::vector<WorksheetAnswer> rows = Answers(pages);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2].action, "из очереди");
    EXPECT_EQ(rows[2].vertex, "1");
    EXPECT_EQ(rows[2].stack, "2 ");
    EXPECT_EQ(rows[2].explanation, "Сосед вершины 1 уже посещён: 2 (в очереди). Вершина "
                                   "пройдена: красим её в цвет компоненты (жёлтый) и убираем из "
                                   "очереди.");
    EXPECT_EQ(pages.final_picture.picture.fills,
              (std::vector<PictureColour>{Yellow, Yellow, Blue}));
}

} // namespace
