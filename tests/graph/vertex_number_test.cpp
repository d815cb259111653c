// The one reading of a vertex number, for the exercise's field and every dialog that asks for one.
#include "vertex_names.h"
#include "vertex_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VertexNumber, TakesANumberOfTheGraphAndSaysWhatItCannotTake) {
    struct Case {
        const char* text;
        int n;
        int vertex;
        const char* problem;
    };
    const Case cases[] = {
        {"3", 8, 2, ""},
        {"  8 ", 8, 7, ""},
        {"007", 8, 6, ""},
        {"", 8, -1, "Поле «Вершина» пусто: введите номер вершины от 1 до 8."},
        {"   ", 8, -1, "Поле «Вершина» пусто: введите номер вершины от 1 до 8."},
        {"три", 8, -1, "«три» — не номер вершины: введите число от 1 до 8."},
        {"-3", 8, -1, "«-3» — не номер вершины: введите число от 1 до 8."},
        {"2 3", 8, -1, "«2 3» — не номер вершины: введите число от 1 до 8."},
        {"абвгдеёжзийклмнопрстуф", 8, -1,
         "«абвгдеёжзийклмнопрст…» — не номер вершины: введите число от 1 до 8."},
        {"0", 8, -1, "Вершины 0 нет: вершины нумеруются от 1 до 8."},
        {"000", 8, -1, "Вершины 0 нет: вершины нумеруются от 1 до 8."},
        {"9", 8, -1, "Вершины 9 нет: в графе вершины от 1 до 8."},
        {"20001", 20000, -1, "Вершины 20001 нет: в графе вершины от 1 до 20000."},
        {"99999999999999999999", 8, -1,
         "Число «99999999999999999999» слишком длинное: номера вершин — от 1 до 8."},
        {"1", 0, -1, "В графе нет ни одной вершины: выбирать нечего."},
        {"+7", 8, -1, "«+7» — не номер вершины: введите число от 1 до 8."},
        {"3.5", 8, -1, "«3.5» — не номер вершины: введите число от 1 до 8."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("«") + c.text + "»");
        const VertexNumberReading reading = read_vertex_number(c.text, c.n);
        EXPECT_EQ(reading.vertex, c.vertex);
        EXPECT_EQ(reading.problem, c.problem);
    }
}

// A dialog's field is named in what it says of an empty field; a number beyond the graph is named
// the same way in every field.
TEST(VertexNumber, NamesTheFieldItReads) {
    EXPECT_EQ(read_vertex_number(" ", 6, "Вторая вершина").problem,
              "Поле «Вторая вершина» пусто: введите номер вершины от 1 до 6.");
    EXPECT_EQ(read_vertex_number("7", 6, "Вторая вершина").problem,
              "Вершины 7 нет: в графе вершины от 1 до 6.");
    EXPECT_EQ(missing_vertex_sentence(7, 6), "Вершины 7 нет: в графе вершины от 1 до 6.");
    EXPECT_EQ(missing_vertex_sentence(0, 6), "Вершины 0 нет: вершины нумеруются от 1 до 6.");
}

} // namespace

// In a graph with names the field takes a name as the drawing shows it, in either case where that
// names one vertex only, before a number; a graph without names reads numbers exactly as above.
TEST(VertexNameOrNumber, TakesANameBeforeANumberAndSaysWhatItCannotTake) {
    const VertexNames names({"А", "Б", "Ёж", "2", "ab", "AB", "Новый город"});
    struct Case {
        const char* text;
        int vertex;
        const char* problem;
    };
    const Case cases[] = {
        {"Б", 1, ""},
        {" б ", 1, ""},
        {"ёЖ", 2, ""},
        {"Новый город", 6, ""},
        {"новый ГОРОД", 6, ""},
        // A vertex named "2" is that one, not the second.
        {"2", 3, ""},
        {"1", 0, ""},
        {"ab", 4, ""},
        {"AB", 5, ""},
        {"Ab", -1,
         "Имя «Ab» есть у нескольких вершин, если не различать заглавные и строчные буквы: "
         "введите его точно, как на рисунке."},
        {"", -1, "Поле «Вершина» пусто: введите имя вершины или её номер от 1 до 7."},
        {"Ж", -1, "Вершины «Ж» нет: введите имя вершины, как на рисунке, или её номер от 1 до 7."},
        {"8", -1, "Вершины «8» нет: введите имя вершины, как на рисунке, или её номер от 1 до 7."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("«") + c.text + "»");
        const VertexNumberReading reading = read_vertex_name_or_number(c.text, names, 7);
        EXPECT_EQ(reading.vertex, c.vertex);
        EXPECT_EQ(reading.problem, c.problem);
    }
    for (const char* text : {"3", "", "Б", "9"}) {
        const VertexNumberReading plain = read_vertex_number(text, 8);
        const VertexNumberReading unnamed = read_vertex_name_or_number(text, VertexNames(), 8);
        EXPECT_EQ(unnamed.vertex, plain.vertex) << text;
        EXPECT_EQ(unnamed.problem, plain.problem) << text;
    }
}
