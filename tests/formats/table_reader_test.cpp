// Adjacency tables as exam papers, spreadsheets and web pages give them.
#include "graph_formats.h"
#include "read_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One table text with the graph it must give. Lengths have no field, because a cell counts here
// just as an edge or no edge.
struct TableCase {
    const char* what;
    std::string text;
    // Kept apart from names, which are empty for a table without any: the case of bare zeros and
    // ones has three vertices and no names.
    int vertices;
    // Index pairs as pairs_of returns them, so the two mirrored cells of a symmetric table make
    // one pair, and a filled diagonal cell makes a loop such as {1, 1}.
    Pairs edges;
    Names names;
};

// These texts differ in separators, in where names stand and in how an empty cell is written. In
// the case with dashes, the dashes, 0,0, 00 and 0.0 mean no edge, while * and +4 mean one. That
// gives {0, 1} from the stars and {1, 2} from +4 and its mirror 4.
TEST(TableReader, ReadsEveryLayoutOfATable) {
    const TableCase cases[] = {
        {"exam style: tabs, letters, blank cells, lengths",
         "\tА\tБ\tВ\nА\t\t5\t\nБ\t5\t\t3\nВ\t\t3\t\n",
         3,
         {{0, 1}, {1, 2}},
         {"А", "Б", "В"}},
        {"semicolons with decimal commas", ";А;Б\nА;;2,5\nБ;2,5;\n", 2, {{0, 1}}, {"А", "Б"}},
        {"commas, CR LF", ",x,y\r\nx,0,1\r\ny,1,0\r\n", 2, {{0, 1}}, {"x", "y"}},
        {"spaces, the blank corner lost",
         "   П1 П2 П3\nП1 - 7 -\nП2 7 - 1\nП3 - 1 -\n",
         3,
         {{0, 1}, {1, 2}},
         {"П1", "П2", "П3"}},
        {"spaces, a named corner", "Пункт A B\nA 0 1\nB 1 0\n", 2, {{0, 1}}, {"A", "B"}},
        {"a first row of names only", "A B C\n0 1 0\n1 0 0\n0 0 0\n", 3, {{0, 1}}, {"A", "B", "C"}},
        {"a first column of names only", "A 0 1\nB 1 1\n", 2, {{0, 1}, {1, 1}}, {"A", "B"}},
        {"no names at all", "0;1;0\n1;0;1\n0;1;0\n", 3, {{0, 1}, {1, 2}}, {}},
        {"dashes of every kind, stars, signs and zeros",
         "\tа\tб\tв\tг\nа\t–\t*\t—\t0,0\nб\t*\t−\t+4\t\nв\t-\t4\t00\t\nг\t0.0\t\t\t-\n",
         4,
         {{0, 1}, {1, 2}},
         {"а", "б", "в", "г"}},
        {"quoted names hold separators, quotes and line breaks",
         ",\"Пункт 1, север\",\"Склад \"\"Б\"\"\",\"два\nслова\"\n"
         "\"Пункт 1, север\",,1,\n\"Склад \"\"Б\"\"\",1,,1\n\"два\nслова\",,1,\n",
         3,
         {{0, 1}, {1, 2}},
         {"Пункт 1, север", "Склад \"Б\"", "два\nслова"}},
        {"a quoted number is a name", "\"10\";\"20\"\n0;1\n1;0\n", 2, {{0, 1}}, {"10", "20"}},
        {"trailing separators and missing trailing cells",
         "\tА\tБ\tВ\t\t\nА\t\t1\nБ\t1\nВ\n",
         3,
         {{0, 1}},
         {"А", "Б", "В"}},
        {"a row of nothing but separators is a vertex without edges",
         "0\t1\t\n1\t0\t\n\t\t\n",
         3,
         {{0, 1}},
         {}},
        {"blank lines and a byte order mark",
         "\xEF\xBB\xBF\n;А;Б\n\n А ; ; 1 \n\nБ;1;\n\n",
         2,
         {{0, 1}},
         {"А", "Б"}},
        {"a loop on the diagonal", ";А\nА;1\n", 1, {{0, 0}}, {"А"}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The format is fixed, so these cases test the table reader alone and do not depend on
        // what detection makes of a short text.
        const GraphRead read = read_graph_as(GraphFormat::Table, c.text, "t.csv");
        ASSERT_TRUE(read.ok()) << read.problem.message;
        EXPECT_EQ(read.format, GraphFormat::Table);
        EXPECT_EQ(read.vertex_count, c.vertices);
        EXPECT_EQ(pairs_of(read), c.edges);
        EXPECT_EQ(read.names, c.names);
        // The streamed part is evaluated when the check fails, that is when there is a note, so
        // front() has an element to return.
        EXPECT_TRUE(read.notes.empty()) << read.notes.front();
    }
}

TEST(TableReader, ReadsTheExamSamples) {
    const GraphRead tab = read_graph_any(sample("exam_tab.tsv"), "exam_tab.tsv");
    ASSERT_TRUE(tab.ok()) << tab.problem.message;
    EXPECT_EQ(tab.names, (Names{"А", "Б", "В", "Г", "Д"}));
    // The five vertices form a ring; {0, 4} closes it and sorts second because the smaller end
    // comes first.
    EXPECT_EQ(pairs_of(tab), (Pairs{{0, 1}, {0, 4}, {1, 2}, {2, 3}, {3, 4}}));

    // The sample is read under another name than its file's: the text comes from
    // exam_semicolon.csv, and the reader is told exam.csv.
    const GraphRead semicolon = read_graph_any(sample("exam_semicolon.csv"), "exam.csv");
    ASSERT_TRUE(semicolon.ok()) << semicolon.problem.message;
    EXPECT_EQ(semicolon.names, (Names{"П1", "П2", "П3", "П4", "П5", "П6"}));
    EXPECT_EQ(pairs_of(semicolon), (Pairs{{0, 2}, {0, 5}, {1, 3}, {2, 4}}));
}

// What a spreadsheet and a web page put on the clipboard: tab-separated rows, with or without
// the corner cell and the trailing tab, the last line ended or not.
TEST(TableReader, ReadsAPastedTable) {
    // The three texts describe the same path А, Б, В. They vary the line ends, the trailing tabs,
    // a space in the corner cell, dashes for empty cells and whether the last line is ended.
    for (const std::string& text : {
             std::string("\tА\tБ\tВ\r\nА\t\t1\t\r\nБ\t1\t\t1\r\nВ\t\t1\t\r\n"),
             std::string("\tА\tБ\tВ\t\nА\t\t1\t\t\nБ\t1\t\t1\t\nВ\t\t1\t\t"),
             std::string(" \tА\tБ\tВ\nА\t-\t1\t-\nБ\t1\t-\t1\nВ\t-\t1\t-"),
         }) {
        // Pasted text has no file name, so its messages open with words for the pasted text
        // instead.
        const GraphRead read = read_pasted_table(text);
        ASSERT_TRUE(read.ok()) << read.problem.message;
        EXPECT_EQ(read.names, (Names{"А", "Б", "В"}));
        EXPECT_EQ(pairs_of(read), (Pairs{{0, 1}, {1, 2}}));
    }
    // Positions count characters, not bytes. In the second line А is 1, the two tabs are 2 and 3,
    // and x is 4, although А takes two bytes in UTF-8.
    EXPECT_EQ(read_pasted_table("\tА\tБ\nА\t\tx\nБ\t1\t\n").problem.message,
              "Вставленный текст (таблица смежности), строка 2, позиция 4: ожидалось число, "
              "пустая клетка, 0 или «-», а стоит «x».");
    // With no table found there is no cell to point at, so the message carries neither line nor
    // position.
    EXPECT_EQ(read_pasted_table("  \n").problem.message,
              "Вставленный текст (таблица смежности): в тексте нет таблицы.");
}

// An asymmetric table is read as undirected, an edge wherever either cell has one, and one note
// names the first cell in reading order whose mirror differs.
TEST(TableReader, AnAsymmetricTableIsReadAsUndirectedWithOneNote) {
    // Each edge is marked in one cell of its two: А to Б, Б to В and В to А. Reading the table as
    // undirected therefore gives all three pairs.
    const GraphRead named = read_graph_any(";А;Б;В\nА;;1;\nБ;;;1\nВ;1;;\n", "t.csv");
    ASSERT_TRUE(named.ok()) << named.problem.message;
    EXPECT_EQ(pairs_of(named), (Pairs{{0, 1}, {0, 2}, {1, 2}}));
    // All three pairs are one-sided, but the note cites just row А, column Б, the first met in
    // reading order.
    EXPECT_EQ(named.notes,
              (std::vector<std::string>{
                  "Таблица не симметрична: в строке «А», столбце «Б» ребро есть, а в строке «Б», "
                  "столбце «А» — нет. Граф прочитан как неориентированный: вершины соединены, "
                  "если ребро отмечено хотя бы в одной из двух клеток."}));

    // The first differing cell may be the empty one, above the diagonal.
    const GraphRead numbered = read_graph_any("0 0 0\n0 0 1\n1 1 0\n", "t.txt");
    ASSERT_TRUE(numbered.ok()) << numbered.problem.message;
    EXPECT_EQ(pairs_of(numbered), (Pairs{{0, 2}, {1, 2}}));
    // An assertion rather than an expectation, because the next check reads notes[0].
    ASSERT_EQ(numbered.notes.size(), 1u);
    EXPECT_TRUE(numbered.notes[0].starts_with("Таблица не симметрична: в строке 3, столбце 1 "
                                              "ребро есть, а в строке 1, столбце 3 — нет."))
        << numbered.notes[0];

    // Lengths that differ are no asymmetry: both cells have an edge.
    EXPECT_TRUE(read_graph_any(";А;Б\nА;;5\nБ;7;\n", "t.csv").notes.empty());
}

// The number of rows, not counting a first row of names, sets the size that names and cells are
// measured against. For 0;1 followed by 1;0;1 there are two rows, so the three cells of the second
// are refused. A short row is refused where spaces separate the cells, since a blank cell leaves
// no trace there.
TEST(TableReader, RefusesWhatIsNoSquareTableWithWhereAndWhy) {
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"a cell that is no number", ";А;Б\nА;;1\nБ;один;\n",
         "Файл \"t.csv\" (таблица смежности), строка 3, позиция 3: ожидалось число, пустая "
         "клетка, 0 или «-», а стоит «один»."},
        {"more names than rows", ";А;Б;В\nА;;1;\nБ;1;;\n",
         "Файл \"t.csv\" (таблица смежности), строка 1, позиция 1: в первой строке 3 имён, а "
         "строк в таблице 2: таблица должна быть квадратной."},
        {"a row too long", "0;1\n1;0;1\n",
         "Файл \"t.csv\" (таблица смежности), строка 2, позиция 1: в строке 3 клеток, а строк в "
         "таблице 2: таблица должна быть квадратной."},
        {"a row too short where spaces separate", "A B C\n0 1 0\n1 0\n0 0 0\n",
         "Файл \"t.csv\" (таблица смежности), строка 3, позиция 1: в строке 2 клеток, а строк в "
         "таблице 3: таблица должна быть квадратной (пустую клетку можно записать как 0 или "
         "«-»)."},
        {"rows and columns named in another order", ";А;Б\nБ;;1\nА;1;\n",
         "Файл \"t.csv\" (таблица смежности), строка 2, позиция 1: строка 1 названа «Б», а "
         "столбец 1 — «А»: имена строк и столбцов должны идти в одном порядке."},
        {"a row without its name", ";А;Б\nА;;1\n1;;\n",
         "Файл \"t.csv\" (таблица смежности), строка 3, позиция 1: ожидалось имя вершины в "
         "начале строки, как в первой строке таблицы, а стоит «1»."},
        {"a quote not closed", ";\"А;Б\nА;;1\n",
         "Файл \"t.csv\" (таблица смежности), строка 1, позиция 2: кавычка не закрыта до конца "
         "текста."},
        {"something after a closing quote", ";\"А\"x;Б\n",
         "Файл \"t.csv\" (таблица смежности), строка 1, позиция 5: после закрывающей кавычки "
         "ожидался разделитель клеток или конец строки."},
        {"names and no rows", ";А;Б\n",
         "Файл \"t.csv\" (таблица смежности), строка 1, позиция 1: после строки имён нет ни "
         "одной строки таблицы."},
        {"an empty quoted name", ";\"\";Б\n\"\";;1\nБ;1;\n",
         "Файл \"t.csv\" (таблица смежности), строка 1, позиция 2: пустое имя вершины."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphRead read = read_graph_any(c.text, "t.csv");
        // A refused text still reports the format it was taken for.
        EXPECT_EQ(read.format, GraphFormat::Table);
        expect_refused(read, c.message);
    }
}

// The vertex limit holds before the names of a longer table are kept: rows and cells alike.
TEST(TableReader, RefusesMoreThanTheVertexLimit) {
    std::string rows;
    for (int r = 0; r <= MaxVertices; ++r)
        rows += "-\n";
    const GraphRead tall = read_graph_as(GraphFormat::Table, rows, "t.csv");
    EXPECT_EQ(tall.problem.message,
              "Файл \"t.csv\" (таблица смежности), строка 100000, позиция 1: в таблице больше "
              "99999 строк, а вершин может быть не больше 99999.");

    std::string wide = "0";
    // Adds MaxVertices + 2 cells to the first, 100002 in all. A row may hold 100000, enough for a
    // name and 99999 vertices, so the text runs past the cell at which reading must stop.
    for (int c = 0; c <= MaxVertices + 1; ++c)
        wide += ";0";
    const GraphRead long_row = read_graph_as(GraphFormat::Table, wide, "t.csv");
    EXPECT_EQ(long_row.problem.line, 1);
    // Each cell is one character and one separator, so cell k starts at position 2k - 1. The first
    // cell too many, k = MaxVertices + 2 = 100001, is at 200001, and the refusal must point there
    // and not at the row's end.
    EXPECT_EQ(long_row.problem.column, 2 * (MaxVertices + 1) + 1);
    EXPECT_NE(long_row.problem.message.find("в строке больше 100000 клеток"), std::string::npos)
        << long_row.problem.message;
}

} // namespace
