// Lesson files: the canonical text of a lesson, its round trip for every kind of task and
// condition, its checksum, and the refusal of every bad lesson whole, naming the task and what is
// wrong.
#include "lesson_file.h"

#include "file_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Edges are written from 1, as in a lesson file, and stored from 0. They are taken by value, so
// the shift below changes only this copy.
LessonGraph Graph(int n, std::vector<std::pair<int, int>> edges,
                  std::vector<std::string> names = {}) {
    LessonGraph g;
    g.vertex_count = n;
    // Bound by reference, so that the subtraction reaches the pairs in the vector: {2, 3} becomes
    // {1, 2}.
    for (auto& [u, v] : edges) {
        --u;
        --v;
    }
    // Lessons are compared with ==, so the edges have to stand in the same order as those the
    // reader produces. The reader must bring edges listed differently to the order made here.
    put_in_order(edges);
    g.edges = std::move(edges);
    g.names = std::move(names);
    return g;
}

// Unlike the edges given to Graph, a and b are counted from 0 here: 3 and 1 are written to the
// file as "a": 4 and "b": 2. The method is not set and keeps its default, which is written as
// "dfs".
Condition Make(ConditionKind kind, long long count = 0, bool present = true, int a = 0, int b = 0) {
    Condition c;
    c.kind = kind;
    c.count = count;
    c.present = present;
    c.a = a;
    c.b = b;
    return c;
}

// The lesson of the format's example: one task of each kind.
Lesson Example() {
    // This lesson, ExampleText and the checksum in TheCanonicalTextOfALesson describe the same
    // thing three times; a change to one needs the other two changed. Several refusals below also
    // depend on its numbers, such as 4 vertices in the first task.
    Lesson lesson;
    lesson.title = "Компоненты связности";
    lesson.introduction = "Ищем компоненты поиском в глубину.";
    WatchTask watch;
    watch.graph = Graph(4, {{1, 2}, {2, 3}});
    watch.step = 3;
    watch.question = "Какие вершины в стеке?";
    watch.answer.kind = WatchAnswer::Kind::Line;
    // Vertices of an answer are counted from 0 in memory and from 1 in the file, so this is
    // written as [1, 2, 3].
    watch.answer.line = {0, 1, 2};
    lesson.tasks.push_back(watch);
    lesson.tasks.push_back(PredictTask{Graph(3, {{1, 2}}, {"А", "Б", "В"})});
    // Level and number are written together: Medium and 1873 give "2-1873". The method left as {}
    // comes out as "dfs".
    lesson.tasks.push_back(ExerciseTask{TaskSeed{PracticeLevel::Medium, 1873}, {}});
    ConstructionTask construction;
    construction.conditions = {Make(ConditionKind::Components, 3),
                               Make(ConditionKind::Cycle, 0, false),
                               Make(ConditionKind::VisitsBefore, 0, true, 3, 1)};
    lesson.tasks.push_back(construction);
    return lesson;
}

// Compared byte for byte, so indents, the order of fields and the last line feed all count. The
// refusal cases also look up fragments of this text, some with their line breaks and spaces, so a
// change of layout can leave them without a match.
const std::string ExampleText = R"({
  "format": "graph-components-lesson",
  "version": 1,
  "title": "Компоненты связности",
  "introduction": "Ищем компоненты поиском в глубину.",
  "tasks": [
    {
      "kind": "watch",
      "graph": {"vertices": 4, "edges": [[1, 2], [2, 3]]},
      "method": "dfs",
      "step": 3,
      "question": "Какие вершины в стеке?",
      "answer": {"line": [1, 2, 3]}
    },
    {"kind": "predict", "graph": {"vertices": 3, "edges": [[1, 2]], "names": ["А", "Б", "В"]}},
    {"kind": "exercise", "seed": "2-1873", "method": "dfs"},
    {
      "kind": "construction",
      "conditions": [
        {"kind": "components", "count": 3},
        {"kind": "cycle", "present": false},
        {"kind": "visits-before", "a": 4, "b": 2, "method": "dfs"}
      ]
    }
  ]
}
)";

// Every kind of task, answer and condition, a graph with a loop, an empty introduction.
Lesson EveryKind() {
    Lesson lesson;
    // Quotation marks and a tab cannot stand unescaped in a JSON string, so this title tests the
    // escaping in both directions.
    lesson.title = "Урок \"всё сразу\"\tс табуляцией";
    // One watch task for each kind of answer. Only the field belonging to the kind is filled,
    // since a file may hold exactly one of "number", "vertex" and "line".
    for (const WatchAnswer::Kind kind :
         {WatchAnswer::Kind::Number, WatchAnswer::Kind::Vertex, WatchAnswer::Kind::Line}) {
        WatchTask watch;
        watch.graph = Graph(5, {{1, 2}, {3, 3}, {4, 5}});
        watch.step = 7;
        watch.question = "Вопрос";
        watch.answer.kind = kind;
        if (kind == WatchAnswer::Kind::Number)
            watch.answer.number = 2;
        // Counted from 0, so this is vertex 5, the highest number the five-vertex graph accepts.
        if (kind == WatchAnswer::Kind::Vertex)
            watch.answer.vertex = 4;
        // Deliberately not ascending: the line must come back as vertices 3 and 1 in that order,
        // not sorted.
        if (kind == WatchAnswer::Kind::Line)
            watch.answer.line = {2, 0};
        lesson.tasks.push_back(watch);
    }
    lesson.tasks.push_back(PredictTask{Graph(2, {{1, 1}, {1, 2}}, {"П1", "П2"})});
    // The two forms of an exercise, one with its own graph and one with a seed; a file must have
    // exactly one of them. The seed's number 0 has to survive as a value and not be taken for a
    // missing one.
    lesson.tasks.push_back(ExerciseTask{Graph(1, {}), LessonMethod::DepthFirst});
    lesson.tasks.push_back(ExerciseTask{TaskSeed{PracticeLevel::Hard, 0}, {}});
    ConstructionTask construction;
    // The large values sit at the limits. With 99999 vertices there are 99999 · 99998 / 2 edges
    // between different vertices and 99999 loops, 4999950000 together, which does not fit into 32
    // bits. The 99998 is counted from 0 and stands for vertex 99999.
    construction.conditions = {
        Make(ConditionKind::Vertices, 7),
        Make(ConditionKind::Components, 0),
        Make(ConditionKind::Edges, 4999950000),
        Make(ConditionKind::Loop, 0, true),
        Make(ConditionKind::Cycle, 0, false),
        Make(ConditionKind::Isolated, 0, true),
        Make(ConditionKind::Tree, 0, false),
        Make(ConditionKind::Forest, 0, true),
        Make(ConditionKind::VisitsBefore, 0, true, 99998, 0),
        Make(ConditionKind::FirstComponent, 4),
    };
    lesson.tasks.push_back(construction);
    // The task is pushed twice with the same conditions, the second time with a start graph of no
    // vertices. push_back copied the first one, so this assignment does not reach it.
    construction.start = Graph(0, {});
    lesson.tasks.push_back(construction);
    return lesson;
}

// Fixes both the layout and the checksum. A change in the writer's spacing or order of fields
// gives every lesson another checksum even when its content is the same, so the constant below
// should change only when that is intended.
TEST(LessonFile, TheCanonicalTextOfALesson) {
    EXPECT_EQ(lesson_text(Example()), ExampleText);
    // The checksum is the text's SHA-256, as `sha256sum` prints it for the written file.
    EXPECT_EQ(lesson_checksum(Example()),
              "4b7573a396194a7f1c36073d4c7935ca3b9e9743f22d7b2f2c5e70424021c077");
}

TEST(LessonFile, AResultsFolderIsWrittenAfterTheIntroductionOnlyWhenNamed) {
    Lesson lesson = Example();
    // In memory this begins with two backslashes. JSON doubles each of them and the C++ literal
    // doubles them again, which is why the expected text below begins with eight.
    lesson.results_folder = "\\\\сервер\\9 «Б»\\результаты";
    const std::string text = lesson_text(lesson);
    // The searched piece runs from the introduction to "tasks", so it fixes the place of the field
    // as well as its value. ExampleText, whose lesson names no folder, has no such field.
    EXPECT_NE(text.find("  \"introduction\": \"Ищем компоненты поиском в глубину.\",\n"
                        "  \"results-folder\": \"\\\\\\\\сервер\\\\9 «Б»\\\\результаты\",\n"
                        "  \"tasks\""),
              std::string::npos)
        << text;
    const LessonReading reading = read_lesson_text(text, "x.gclesson");
    ASSERT_TRUE(reading.lesson) << reading.problem;
    EXPECT_EQ(*reading.lesson, lesson);
    // A folder is a lesson's own: the same tasks elsewhere are another lesson.
    EXPECT_NE(lesson_checksum(lesson), lesson_checksum(Example()));
    // The field given but empty is refused; a lesson without a folder leaves it out. An empty
    // introduction and an empty task list are both accepted elsewhere in these tests, so the
    // folder is what remains to refuse here. Only the presence of a problem is checked, not its
    // wording.
    EXPECT_NE(read_lesson_text(R"({"format": "graph-components-lesson", "version": 1,
        "title": "У", "introduction": "", "results-folder": "", "tasks": []})",
                               "x.gclesson")
                  .problem,
              "");
}

TEST(LessonFile, EveryKindOfTaskReadsBackExactly) {
    // The third lesson has a title and nothing else, which shows that an empty list of tasks is
    // accepted.
    for (const Lesson& lesson : {Example(), EveryKind(), Lesson{"Пустой урок", "", "", {}}}) {
        const std::string text = lesson_text(lesson);
        const LessonReading reading = read_lesson_text(text, "урок.gclesson");
        // Fatal, because the next lines dereference the lesson; on a refusal the reader's own
        // sentence is printed.
        ASSERT_TRUE(reading.lesson) << reading.problem;
        EXPECT_EQ(*reading.lesson, lesson);
        // Writing the lesson again must give the same bytes, which also covers differences that
        // the comparison of lessons might not notice.
        EXPECT_EQ(lesson_text(*reading.lesson), text);
    }
}

// A lesson written by hand in another layout, its fields in another order, an edge given twice and
// backwards and a byte order mark in front, is the same lesson with the same checksum.
TEST(LessonFile, AnotherLayoutOfTheSameLessonIsTheSameLesson) {
    // The seed is given loosely too, as a word, spaces and a long dash around 2 and 1873, and the
    // text ends in a carriage return and line feed. The edges [3,2], [1,2] and [2,1] come down to
    // the two edges 1-2 and 2-3.
    const std::string text =
        "\xEF\xBB\xBF{\"tasks\":[{\"answer\":{\"line\":[1,2,3]},\"question\":\"Какие вершины в "
        "стеке?\",\"step\":3,\"method\":\"dfs\",\"graph\":{\"edges\":[[3,2],[1,2],[2,1]],"
        "\"vertices\":4},\"kind\":\"watch\"},{\"graph\":{\"names\":[\"А\",\"Б\",\"В\"],"
        "\"edges\":[[2,1]],\"vertices\":3},\"kind\":\"predict\"},{\"method\":\"dfs\","
        "\"seed\":\" задание 2 – 1873\",\"kind\":\"exercise\"},{\"conditions\":[{\"count\":3,"
        "\"kind\":\"components\"},{\"present\":false,\"kind\":\"cycle\"},{\"method\":\"dfs\","
        "\"b\":2,\"a\":4,\"kind\":\"visits-before\"}],\"kind\":\"construction\"}],"
        "\"introduction\":\"Ищем компоненты поиском в глубину.\",\"title\":\"Компоненты "
        "связности\",\"version\":1,\"format\":\"graph-components-lesson\"}\r\n";
    const LessonReading reading = read_lesson_text(text, "урок.gclesson");
    ASSERT_TRUE(reading.lesson) << reading.problem;
    EXPECT_EQ(*reading.lesson, Example());
    // The checksum is taken from the lesson's canonical text, not from the text that was read, so
    // the layout leaves no trace in it.
    EXPECT_EQ(lesson_checksum(*reading.lesson), lesson_checksum(Example()));
}

// Three small changes in different places: a space after the title, one edge more, one vertex
// fewer in an answer. The edge is added in memory, so (1, 2) is the edge 2-3. std::get relies on
// the order of tasks in Example and throws if another kind stands at that index.
TEST(LessonFile, TheChecksumChangesWithTheLesson) {
    const std::string checksum = lesson_checksum(Example());
    Lesson retitled = Example();
    retitled.title += " ";
    Lesson one_more_edge = Example();
    std::get<PredictTask>(one_more_edge.tasks[1]).graph.edges.emplace_back(1, 2);
    Lesson other_answer = Example();
    std::get<WatchTask>(other_answer.tasks[0]).answer.line.pop_back();
    for (const Lesson& changed : {retitled, one_more_edge, other_answer})
        EXPECT_NE(lesson_checksum(changed), checksum);
}

TEST(LessonFile, WrittenAndReadAsAFile) {
    const TempFolder folder("lessons");
    const std::string path = folder.file("Урок 1.gclesson");
    // An empty string means that the file was written; otherwise the returned text is shown by the
    // failed comparison.
    ASSERT_EQ(write_lesson_file(path, EveryKind()), "");
    EXPECT_EQ(ReadAll(path), lesson_text(EveryKind()));
    const LessonReading reading = read_lesson_file(path);
    ASSERT_TRUE(reading.lesson) << reading.problem;
    EXPECT_EQ(*reading.lesson, EveryKind());

    const std::string missing = folder.file("нет.gclesson");
    EXPECT_EQ(read_lesson_file(missing).problem,
              "Не удалось открыть урок «" + missing + "»: нет такого файла.");
    const std::string big = folder.file("большой.gclesson");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is read. It is one byte over the limit and holds only spaces: a reader
    // that looked at the content first would call it empty, so the size has to be checked earlier.
    std::ofstream(folder / "большой.gclesson", std::ios::binary)
        << std::string(LessonMaxBytes + 1, ' ');
    EXPECT_EQ(read_lesson_file(big).problem,
              "Не удалось прочитать урок «" + big + "»: файл больше 8 МБ.");
}

// Each case changes the example's text in one place: `from` becomes `to`.
struct Refusal {
    // The first match in ExampleText is the one replaced, so a fragment must be long enough to
    // reach its place. "edges": [[1, 2]] with both closing brackets passes over the first task,
    // whose list goes on after [1, 2], and finds the second.
    const char* from;
    // Often written so that the rest of the text stays valid JSON. "conditions": [], "old": [
    // empties the list and hangs its former items on another field, and the problem reported is
    // then the empty list, not the unknown field.
    const char* to;
    // The sentence without its beginning, which is the same for every case and is added in the
    // loop.
    const char* problem;
};

TEST(LessonFile, RefusesABadLessonWholeSayingWhereAndWhat) {
    const Refusal cases[] = {
        {"\"version\": 1", "\"version\": 2",
         "урок записан более новой версией программы (версия формата 2, а эта программа читает "
         "версии до 1): обновите программу."},
        {"\"version\": 1", "\"version\": 0",
         "поле «version»: нужно целое число от 1 до 2147483647, а не «0»."},
        {"\"version\": 1", "\"version\": 1.0",
         "поле «version»: нужно целое число от 1 до 2147483647, а не «1.0»."},
        {"graph-components-lesson", "graph-components-results",
         "это файл результатов ученика, а не урок."},
        {"graph-components-lesson", "x",
         "это не урок: поле «format» — «x», а у урока — «graph-components-lesson»."},
        {"\"format\": \"graph-components-lesson\",", "", "это не урок: в файле нет поля «format»."},
        {"\"title\": \"Компоненты связности\"", "\"title\": \"\"", "поле «title» пусто."},
        {"\"title\": \"Компоненты связности\"", "\"title\": 5",
         "поле «title»: нужна строка, а не «5»."},
        {"\"tasks\": [", "\"author\": 1, \"tasks\": [", "неизвестное поле «author»."},
        {"\"step\": 3", "\"step\": 12",
         "задание 1 (наблюдение): поле «step»: нужно целое число от 0 до 11, а не «12»."},
        {"\"step\": 3", "\"step\": 18446744073709551615",
         "задание 1 (наблюдение): поле «step»: нужно целое число от 0 до 11, а не "
         "«18446744073709551615»."},
        {"[1, 2, 3]}", "[1, 5]}",
         "задание 1 (наблюдение), ответ, вершина 2 строки: нужно целое число от 1 до 4, а не "
         "«5»."},
        {"[1, 2, 3]}", "[1, 1]}",
         "задание 1 (наблюдение), ответ: вершина 1 стоит в строке дважды."},
        {"[1, 2, 3]}", "[1], \"number\": 2}",
         "задание 1 (наблюдение), ответ: нужно ровно одно из полей «number», «vertex» и «line»."},
        {"{\"line\": [1, 2, 3]}", "{\"vertex\": 0}",
         "задание 1 (наблюдение), ответ: поле «vertex»: нужно целое число от 1 до 4, а не «0»."},
        {"\"method\": \"dfs\",\n      \"step\"", "\"method\": \"dfz\",\n      \"step\"",
         "задание 1 (наблюдение): неизвестный метод поиска «dfz» (бывают dfs и bfs)."},
        {"\"question\"", "\"qestion\"", "задание 1 (наблюдение): нет поля «question»."},
        {"\"step\": 3,", "\"step\": 3, \"hint\": \"\",",
         "задание 1 (наблюдение): неизвестное поле «hint»."},
        {"\"edges\": [[1, 2], [2, 3]]", "\"edges\": [[1, 2], [0, 3]]",
         "задание 1 (наблюдение), граф, ребро 2: нужно целое число от 1 до 4, а не «0»."},
        {"\"edges\": [[1, 2]]", "\"edges\": [[1, 2, 3]]",
         "задание 2 (предсказание), граф, ребро 1: нужна пара номеров вершин [a, b], а не "
         "«[1,2,3]»."},
        {"\"edges\": [[1, 2]]", "\"edges\": {}",
         "задание 2 (предсказание), граф: поле «edges»: нужен список [ … ], а не «{}»."},
        {"[\"А\", \"Б\", \"В\"]", "[\"А\", \"Б\"]",
         "задание 2 (предсказание), граф: поле «names»: имён 2, а вершин 3 — нужно по одному "
         "имени на вершину."},
        {"[\"А\", \"Б\", \"В\"]", "[\"А\", \"Б\", \"А\"]",
         "задание 2 (предсказание), граф: имя «А» дано двум вершинам: 1 и 3."},
        {"[\"А\", \"Б\", \"В\"]", "[\"А\", \"\", \"В\"]",
         "задание 2 (предсказание), граф: имя вершины 2 пусто."},
        {"\"vertices\": 3", "\"vertices\": 100000",
         "задание 2 (предсказание), граф: поле «vertices»: нужно целое число от 0 до 99999, а не "
         "«100000»."},
        {"\"predict\"", "\"predikt\"",
         "задание 2: неизвестный вид задания «predikt» (бывают watch, predict, exercise, "
         "construction)."},
        {"{\"kind\": \"predict\"", "{\"kinds\": \"predict\"", "задание 2: нет поля «kind»."},
        {"\"2-1873\"", "\"4-1\"",
         "задание 3 (тренировка): поле «seed»: Уровня 4 нет: первое число номера задания — "
         "уровень: 1 (лёгкое), 2 (среднее) или 3 (трудное)."},
        {"\"seed\": \"2-1873\",",
         "\"seed\": \"2-1873\", \"graph\": {\"vertices\": 1, \"edges\": []},",
         "задание 3 (тренировка): нужно ровно одно из полей «graph» и «seed»."},
        {"\"count\": 3", "\"count\": -1",
         "задание 4 (построение), условие 1: поле «count»: нужно целое число от 0 до 99999, а не "
         "«-1»."},
        {", \"present\": false", "", "задание 4 (построение), условие 2: нет поля «present»."},
        {"\"present\": false", "\"present\": 0",
         "задание 4 (построение), условие 2: поле «present»: нужно true или false, а не «0»."},
        {"\"cycle\"", "\"cycles\"",
         "задание 4 (построение), условие 2: неизвестный вид условия «cycles» (бывают vertices, "
         "components, edges, loop, cycle, isolated, tree, forest, visits-before, "
         "first-component)."},
        {"\"a\": 4", "\"a\": 2",
         "задание 4 (построение), условие 3: вершины «a» и «b» должны быть разными, а обе — 2."},
        {"\"conditions\": [", "\"conditions\": [], \"old\": [",
         "задание 4 (построение): в списке «conditions» нет ни одного условия."},
        {"{\"kind\": \"exercise\"", "7, {\"kind\": \"exercise\"",
         "задание 3: нужен объект { … }, а не «7»."},
        // Mistakes in the text itself, with their place.
        {"\"version\": 1,", "\"version\": 1", "строка 4, позиция 9: ошибка в записи JSON."},
        {"Компоненты связности", "\xCA\xEE\xEC\xEF\xEE\xED\xE5\xED\xF2\xFB",
         "строка 4, позиция 13: байт \\xCA — не знак UTF-8 (файл сохранён в другой кодировке?)."},
    };
    for (const Refusal& c : cases) {
        // A fresh copy for each case, so that exactly one mistake is in the text at a time.
        std::string text = ExampleText;
        const std::size_t at = text.find(c.from);
        // If the example has changed and the fragment is gone, this stops with its name; replace
        // would otherwise throw on npos.
        ASSERT_NE(at, std::string::npos) << c.from;
        // Position and length are both in bytes, as find and size count them, so Cyrillic
        // fragments are cut out whole.
        text.replace(at, std::string(c.from).size(), c.to);
        const LessonReading reading = read_lesson_text(text, "урок.gclesson");
        // A refused lesson gives no lesson at all, not the part read before the mistake.
        EXPECT_FALSE(reading.lesson) << c.problem;
        EXPECT_EQ(reading.problem, std::string("Урок «урок.gclesson» не прочитан: ") + c.problem);
    }
}

TEST(LessonFile, RefusesWhatIsNoLessonAtAll) {
    // White space alone counts as an empty file. In the last case the first object takes 37
    // characters and a space follows, so position 39 is the second opening brace: after the lesson
    // nothing but white space may come.
    const std::pair<const char*, const char*> cases[] = {
        {"", "файл пуст."},
        {" \r\n\t", "файл пуст."},
        {"[]", "нужен объект { … }, а не «[]»."},
        {"{\"format\": \"graph-components-lesson\"} {}", "строка 1, позиция 39: ошибка в записи "
                                                         "JSON."},
    };
    for (const auto& [text, problem] : cases)
        EXPECT_EQ(read_lesson_text(text, "x.gclesson").problem,
                  std::string("Урок «x.gclesson» не прочитан: ") + problem);

    // The writer sets no limit of its own: it writes 1001 tasks, and the reader refuses them.
    Lesson crowded{"Тысяча и одно задание", "", "", {}};
    crowded.tasks.assign(1001, PredictTask{});
    EXPECT_EQ(read_lesson_text(lesson_text(crowded), "x.gclesson").problem,
              "Урок «x.gclesson» не прочитан: поле «tasks»: заданий 1001, а урок вмещает не "
              "больше 1000.");
    // One task fewer makes exactly 1000, which is still accepted.
    crowded.tasks.pop_back();
    EXPECT_TRUE(read_lesson_text(lesson_text(crowded), "x.gclesson").lesson);
}

// A lesson cut short anywhere, by a copy that stopped or a disk that filled, is refused whole.
TEST(LessonFile, ALessonCutShortAtAnyByteIsRefusedWithItsName) {
    const std::string text = lesson_text(EveryKind());
    // The length up to and including the last closing brace. Only the final line feed lies beyond
    // it, so every shorter piece is incomplete while this one is already a full lesson.
    const std::size_t whole = text.rfind('}') + 1;
    // Goes byte by byte from the empty text on, so cuts also fall inside two-byte Cyrillic
    // letters, escapes, numbers and words such as true.
    for (std::size_t length = 0; length < whole; ++length) {
        const LessonReading reading = read_lesson_text(text.substr(0, length), "урок.gclesson");
        // Fatal, so that a fault stops at the first length that shows it instead of repeating for
        // the many that follow.
        ASSERT_FALSE(reading.lesson) << length;
        ASSERT_TRUE(reading.problem.starts_with("Урок «урок.gclesson» не прочитан: ")) << length;
    }
    // The place named belongs to the middle of the text of EveryKind: adding a task there or
    // changing the writer's layout moves it, and the line and position have to be updated.
    EXPECT_EQ(read_lesson_text(text.substr(0, text.size() / 2), "урок.gclesson").problem,
              "Урок «урок.gclesson» не прочитан: файл записан не до конца: запись обрывается "
              "(строка 37, позиция 20).");
    // The counterpart of the loop: the first length it leaves out is accepted, even without the
    // final line feed.
    EXPECT_TRUE(read_lesson_text(text.substr(0, whole), "урок.gclesson").lesson);
}

} // namespace
