/*
 * Tests the reading of a graph from text: a vertex count, then pairs of vertices numbered from 1,
 * which come out as edges numbered from 0. The same text is fed to GraphTextReader whole and in
 * pieces, since words may be cut anywhere, and the results are compared field by field. Pairs
 * outside the range are skipped and counted, while a malformed word refuses the whole text and
 * leaves an empty graph with the problem's place. Further tests check the Russian messages built
 * from those results, and the same reading from files on disk.
 */
#include "graph_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

using Edges = std::vector<std::pair<int, int>>;

// The accepted edges as pairs, in the order of the list.
Edges edges_of(const GraphFileContents& contents) {
    // The edge list is dereferenced without a test, so contents must hold one even when the text
    // was refused.
    Edges edges;
    for (const EDGE& e : contents.edges->stored()) {
        edges.emplace_back(e.u, e.v);
    }
    return edges;
}

// Compares all that depends on the text; problem.reason is left out. The checks are EXPECT, not
// ASSERT, so one run shows every field that differs.
void expect_same(const GraphFileContents& actual, const GraphFileContents& expected) {
    EXPECT_EQ(actual.vertex_count, expected.vertex_count);
    EXPECT_EQ(actual.edges->get_vertex_count(), expected.edges->get_vertex_count());
    EXPECT_EQ(edges_of(actual), edges_of(expected));
    EXPECT_EQ(actual.problem.kind, expected.problem.kind);
    EXPECT_EQ(actual.problem.line, expected.problem.line);
    EXPECT_EQ(actual.problem.column, expected.problem.column);
    EXPECT_EQ(actual.problem.text, expected.problem.text);
    EXPECT_EQ(actual.skipped.count, expected.skipped.count);
    EXPECT_EQ(actual.skipped.first_line, expected.skipped.first_line);
    EXPECT_EQ(actual.skipped.first_column, expected.skipped.first_column);
}

// piece_size must be above 0, or the loop would not advance. The last piece may be shorter, as
// substr stops at the end of the text; for an empty text only finish() is called.
GraphFileContents read_in_pieces(std::string_view text, std::size_t piece_size) {
    GraphTextReader reader;
    for (std::size_t at = 0; at < text.size(); at += piece_size) {
        reader.read(text.substr(at, piece_size));
    }
    // A last word with no white space after it is known to be complete only here: for the text "3"
    // the count is settled by finish().
    return reader.finish();
}

// The text read whole, then in two pieces split at every place, then byte by byte: the result
// may not depend on where the text was split.
GraphFileContents read_every_way(const std::string& text) {
    GraphFileContents whole = read_graph_text(text);
    // Both ends are included, so the reader also gets an empty piece first (at = 0) and an empty
    // piece last (at = size). The text is read once per position, which makes the cost quadratic
    // in its length.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        SCOPED_TRACE("split at " + std::to_string(at));
        GraphTextReader reader;
        reader.read(std::string_view(text).substr(0, at));
        reader.read(std::string_view(text).substr(at));
        expect_same(reader.finish(), whole);
    }
    SCOPED_TRACE("byte by byte");
    expect_same(read_in_pieces(text, 1), whole);
    return whole;
}

// GIVEN a text of a few megabytes, with repeated pairs, pairs outside the vertices and a bad
// word near its end, WHEN it is read in the file's pieces told its true length, no length, or a
// length far too small or too large, THEN the result is the same every time: the length only
// lets the edge list make room ahead.
TEST(GraphFileReader, TheLengthOfTheTextChangesNothingButTheRoomMadeAhead) {
    std::mt19937 random(5);
    // Only 1 to 1000 name vertices, so 0 and 1001 to 1200 are outside: 201 of 1201 values. About
    // 31% of the pairs are therefore skipped, and the skipped counts are compared as well.
    std::uniform_int_distribution<int> vertex(0, 1200);
    std::string pairs = "1000\n";
    while (pairs.size() < (std::size_t{3} << 20)) {
        pairs += std::to_string(vertex(random)) + ' ' + std::to_string(vertex(random)) + '\n';
    }
    // The second text is refused at its very last line, after the reader has already taken in a
    // great many edges, so the result must be emptied whatever room was made for them.
    for (const std::string& text : {pairs, pairs + "7 x\n"}) {
        GraphTextReader unknown;
        unknown.read(text);
        const GraphFileContents expected = unknown.finish();
        for (const std::uint64_t length : {std::uint64_t{text.size()}, std::uint64_t{0},
                                           std::uint64_t{10}, std::uint64_t{text.size()} * 50}) {
            SCOPED_TRACE(testing::Message() << text.size() << " bytes read as " << length);
            GraphTextReader reader(length);
            // Pieces of 64 KiB end wherever they fall, so numbers are cut between two calls of
            // read().
            for (std::size_t at = 0; at < text.size(); at += 64 * 1024) {
                reader.read(std::string_view(text).substr(at, 64 * 1024));
            }
            expect_same(reader.finish(), expected);
        }
    }
}

struct AcceptedCase {
    const char* what;
    std::string text;
    int vertex_count;
    // Numbered from 0 and in the order of acceptance, whereas the text counts from 1: "4 1"
    // becomes {3, 0}.
    Edges edges;
};

TEST(GraphFileReader, AcceptsWhatFormattedReadingAccepts) {
    // In the case of nine digits and ten, the count is 999999999, so the pair with 1000000000 is
    // skipped, while 0999999999 has ten digits but is still in range and gives 999999998. The byte
    // order mark is a literal of its own because a hex escape takes in all hex digits that follow,
    // and would swallow the 2.
    const AcceptedCase cases[] = {
        {"the example", "4\n1 2\n2 3\n4 1\n", 4, {{0, 1}, {1, 2}, {3, 0}}},
        {"only a count", "3", 3, {}},
        {"count 0", "0\n", 0, {}},
        {"count 0 skips every pair", "0\n1 1\n0 0\n", 0, {}},
        {"-0 is 0", "-0", 0, {}},
        {"pairs outside 1..N skipped, the others kept",
         "4\n1 2\n5 1\n1 5\n0 2\n-1 3\n3 4\n",
         4,
         {{0, 1}, {2, 3}}},
        {"a loop", "4\n2 2\n", 4, {{1, 1}}},
        {"a pair with a number beyond the int range is skipped, not refused",
         "1\n2147483648 1\n1 1\n",
         1,
         {{0, 0}}},
        {"a repeated pair is kept once, its reversal is a further edge",
         "4\n1 2\n1 2\n2 1\n1 2\n2 1\n3 3\n3 3\n",
         4,
         {{0, 1}, {1, 0}, {2, 2}}},
        {"several pairs on a line", "4\n1 2 3 4\n", 4, {{0, 1}, {2, 3}}},
        {"one number a line", "4\n1\n2\n3\n4\n", 4, {{0, 1}, {2, 3}}},
        {"a pair over a line end", "4\n1\n2 3\n4\n", 4, {{0, 1}, {2, 3}}},
        {"an odd last integer ignored", "4\n1 2 3", 4, {{0, 1}}},
        {"an odd last integer out of 1..N ignored", "4\n1 2 -7\n", 4, {{0, 1}}},
        {"blank lines, leading blanks, tabs, CR LF, VT, FF",
         "\n \r\n\t 4\r\n\r\n  1\t2 \r\n\v\f3 4  \r\n\r\n",
         4,
         {{0, 1}, {2, 3}}},
        {"lone CR line ends", "4\r1 2\r3 4\r", 4, {{0, 1}, {2, 3}}},
        {"+2 and 02 read as 2", "+4\n+2 02\n0001 +0003\n", 4, {{1, 1}, {0, 2}}},
        {"a hundred thousand leading zeros", "4\n1 " + std::string(100000, '0') + "2", 4, {{0, 1}}},
        {"nine digits and ten",
         "999999999\n999999999 1 1000000000 2 0999999999 999999998\n",
         999999999,
         {{999999998, 0}, {999999998, 999999997}}},
        {"the int limits",
         "2147483647\n1 2147483647\n-2147483648 1\n",
         2147483647,
         {{0, 2147483646}}},
        {"a UTF-8 byte order mark",
         "\xEF\xBB\xBF"
         "2\n1 2\n",
         2,
         {{0, 1}}},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading a text of 100,000 characters at every split would handle some ten thousand
        // million characters, so texts above 200 bytes are read once.
        const GraphFileContents contents =
            c.text.size() <= 200 ? read_every_way(c.text) : read_graph_text(c.text);
        // A refused text has no edges worth comparing, so the test stops here and prints the
        // message that says why.
        ASSERT_TRUE(contents.ok()) << graph_file_message("test.txt", contents.problem);
        EXPECT_EQ(contents.vertex_count, c.vertex_count);
        EXPECT_EQ(contents.edges->get_vertex_count(), c.vertex_count);
        EXPECT_EQ(edges_of(contents), c.edges);
    }
}

// GIVEN a file whose pairs name vertices outside 1..N, WHEN it is read, THEN those pairs are
// counted and the first one's place is where its first number begins, however the text is split.
TEST(GraphFileReader, CountsTheSkippedPairsAndFindsTheFirst) {
    const struct {
        const char* what;
        std::string text;
        std::int64_t count, line, column;
    } cases[] = {
        {"none skipped", "4\n1 2\n3 4\n", 0, 0, 0},
        {"above, below and at 0", "4\n1 2\n5 1\n1 5\n0 2\n-1 3\n3 4\n", 4, 3, 1},
        {"the second pair of a line", "4\n1 2 3 9\n", 1, 2, 5},
        {"a pair over a line end", "3\n1 2  4\n1\n", 1, 2, 6},
        {"after tabs", "3\n\t\t7 1\n", 1, 2, 3},
        {"every pair of a graph without vertices", "0\n1 1\n0 0\n", 2, 2, 1},
        {"an odd last integer is no pair", "4\n1 2 -7\n", 0, 0, 0},
        {"numbers beyond the int range name no vertex",
         "1\n2147483648 1\n1 -2147483649\n1 " + std::string(30, '9') + "\n1 1\n", 3, 2, 1},
        {"an odd last integer beyond the int range is no pair", "4\n1 2\n99999999999\n", 0, 0, 0},
        {"a refused file reports no pair", "4\n9 9\nx\n", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Whether the text was accepted is not asserted, since the last case is refused: its pair
        // 9 9 is out of range, yet the count must be 0 once x is met.
        const GraphFileContents contents = read_every_way(c.text);
        EXPECT_EQ(contents.skipped.count, c.count);
        EXPECT_EQ(contents.skipped.first_line, c.line);
        EXPECT_EQ(contents.skipped.first_column, c.column);
    }
}

// The note names the file, the count in the right Russian form, the range and the first pair's
// place; a file with none skipped has no note.
TEST(GraphFileMessages, SkippedPairsAreCountedInWords) {
    // The counts cover the three Russian plural forms: 1 and 21 take the singular, 3 the form for
    // few, and 12 the form for many although it ends in 2. With no vertices the range "1 to 0"
    // would make no sense, so that case has its own wording.
    const struct {
        int vertices;
        SkippedPairs skipped;
        std::string expected;
    } cases[] = {
        {4, {0, 0, 0}, ""},
        {4,
         {1, 3, 1},
         "В файле \"g.txt\" пропущена 1 пара вершин: номера вершин должны быть от 1 до 4. Первая "
         "из них — строка 3, позиция 1. Граф загружен без этих пар."},
        {7,
         {3, 12, 5},
         "В файле \"g.txt\" пропущены 3 пары вершин: номера вершин должны быть от 1 до 7. Первая "
         "из них — строка 12, позиция 5. Граф загружен без этих пар."},
        {4,
         {12, 2, 1},
         "В файле \"g.txt\" пропущено 12 пар вершин: номера вершин должны быть от 1 до 4. Первая "
         "из них — строка 2, позиция 1. Граф загружен без этих пар."},
        {0,
         {21, 2, 1},
         "В файле \"g.txt\" пропущена 21 пара вершин: в графе нет вершин. Первая из них — строка "
         "2, позиция 1. Граф загружен без этих пар."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skipped_pairs_message("g.txt", c.vertices, c.skipped), c.expected);
}

struct RefusedCase {
    const char* what;
    std::string text;
    GraphFileError kind;
    std::int64_t line;
    std::int64_t column;
    // The offending word as the problem stores it: bytes that cannot be shown become \x escapes,
    // and a long word is cut to 24 bytes plus an ellipsis. After 23 letters b the two-byte ж would
    // be cut in half, so it is dropped and 23 letters remain.
    std::string shown;
};

TEST(GraphFileReader, RefusesTheWholeFileAtTheFirstProblem) {
    using enum GraphFileError;
    const std::string a_lot(100000, 'a');
    // Far more digits than any built-in integer type holds, so the reader has to notice the
    // overflow while it goes through them and must not wrap round to a plausible count.
    const std::string nines(100000, '9');
    // The text with a NUL byte needs the s suffix: built from a plain literal, the string would
    // end at the NUL and the case would test a valid file.
    const RefusedCase cases[] = {
        {"an empty file", "", NoVertexCount, 0, 0, ""},
        {"only white space", " \r\n\t\n\v\f ", NoVertexCount, 0, 0, ""},
        {"only a byte order mark", "\xEF\xBB\xBF", NoVertexCount, 0, 0, ""},
        {"a word first", "abc\n1 2\n", VertexCountNotInteger, 1, 1, "abc"},
        {"a word first, after blanks", "\n\n   x4 1 2", VertexCountNotInteger, 3, 4, "x4"},
        {"half a byte order mark",
         "\xEF\xBB"
         "2\n",
         VertexCountNotInteger, 1, 1, "\\xEF\\xBB2"},
        {"a negative count", "-3\n1 2\n", NegativeVertexCount, 1, 1, "-3"},
        {"a decimal fraction", "4\n1 2\n3 4.5\n", NotAnInteger, 3, 3, "4.5"},
        {"an exponent", "4\n1e3 2\n", NotAnInteger, 2, 1, "1e3"},
        {"a word inside a pair", "4\n1 abc\n", NotAnInteger, 2, 3, "abc"},
        {"a word as the odd last one", "4\n1 2 3 abc", NotAnInteger, 2, 7, "abc"},
        {"a lone minus", "4\n1 -\n", NotAnInteger, 2, 3, "-"},
        {"a lone plus", "4\n+ 1\n", NotAnInteger, 2, 1, "+"},
        {"two signs", "4\n1 --2\n", NotAnInteger, 2, 3, "--2"},
        {"a sign after digits", "4\n1 2-\n", NotAnInteger, 2, 3, "2-"},
        {"digits then letters", "4\n12abc 1\n", NotAnInteger, 2, 1, "12abc"},
        {"a comma between numbers", "4\n1,2\n", NotAnInteger, 2, 1, "1,2"},
        {"a Cyrillic word, columns in characters", "4\nдва три x\n", NotAnInteger, 2, 1, "два"},
        {"a tab counts as one column", "4 1 2\n\t1 x\n", NotAnInteger, 2, 4, "x"},
        {"lines counted over CR LF", "4\r\n1 2\r\n\r\n3 x\r\n", NotAnInteger, 4, 3, "x"},
        {"a NUL byte", "4\n1\0 2"s, NotAnInteger, 2, 1, "1\\x00"},
        {"binary content", "\x89PNG\r\n\x1A\n"s, VertexCountNotInteger, 1, 1, "\\x89PNG"},
        {"a very long word is shortened", "4\n1 " + a_lot + "\n", NotAnInteger, 2, 3,
         std::string(24, 'a') + "…"},
        {"a character cut by the shortening is dropped", "4\n" + std::string(23, 'b') + "ж" + "\n",
         NotAnInteger, 2, 1, std::string(23, 'b') + "…"},
        {"a count above the int range", "2147483648\n", OutOfRange, 1, 1, "2147483648"},
        {"a very long count", nines + "\n1 1", OutOfRange, 1, 1, std::string(24, '9') + "…"},
        {"the first problem counts", "4\n1 x\n99999999999 y\n", NotAnInteger, 2, 3, "x"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphFileContents contents =
            c.text.size() <= 200 ? read_every_way(c.text) : read_graph_text(c.text);
        EXPECT_EQ(contents.problem.kind, c.kind);
        EXPECT_EQ(contents.problem.line, c.line);
        EXPECT_EQ(contents.problem.column, c.column);
        EXPECT_EQ(contents.problem.text, c.shown);
        // Nothing read before the problem may survive. In "4\n1 2\n3 4.5\n" the count 4 and the
        // pair 1 2 were fine, but the result still has no vertices and no edges.
        EXPECT_EQ(contents.vertex_count, 0);
        EXPECT_EQ(contents.edges->get_edge_count(), 0);
    }
}

TEST(GraphFileMessages, NameTheFileWhatIsWrongAndWhere) {
    using enum GraphFileError;
    struct MessageCase {
        // Filled in the order kind, line, column, word, reason. The messages come from these
        // fields alone, so no file is needed.
        GraphFileProblem problem;
        std::string expected;
    };
    const MessageCase cases[] = {
        {{CannotOpen, 0, 0, "", "нет такого файла"},
         "Не удалось открыть файл \"graph.txt\": нет такого файла."},
        {{CannotOpen, 0, 0, "", ""}, "Не удалось открыть файл \"graph.txt\"."},
        {{CannotRead, 0, 0, "", "это папка, а не файл"},
         "Не удалось прочитать файл \"graph.txt\": это папка, а не файл."},
        {{NoVertexCount, 0, 0, "", ""}, "Файл \"graph.txt\" пуст: в нём нет числа вершин."},
        {{VertexCountNotInteger, 1, 1, "abc", ""},
         "Файл \"graph.txt\", строка 1, позиция 1: \"abc\" — не целое число, а файл должен "
         "начинаться с числа вершин."},
        {{NegativeVertexCount, 1, 2, "-3", ""},
         "Файл \"graph.txt\", строка 1, позиция 2: число вершин \"-3\" меньше нуля."},
        {{NotAnInteger, 3, 5, "4.5", ""},
         "Файл \"graph.txt\", строка 3, позиция 5: \"4.5\" — не целое число."},
        {{OutOfRange, 2, 3, "3000000000", ""},
         "Файл \"graph.txt\", строка 2, позиция 3: \"3000000000\" — число вне допустимых "
         "пределов от -2147483648 до 2147483647."},
        {{None, 0, 0, "", ""}, ""},
    };
    // An empty reason also drops the colon before it, and the kind None gives an empty message.
    for (const MessageCase& c : cases) {
        EXPECT_EQ(graph_file_message("graph.txt", c.problem), c.expected);
    }
}

TEST(GraphFileMessages, ShowAFileNameWithControlCharactersSafely) {
    // The line feed becomes \x0A and the byte FF, which cannot occur in UTF-8, becomes \xFF, so
    // the message stays on one line and remains valid text.
    EXPECT_EQ(graph_file_message("a\nb\xFF.txt", {GraphFileError::NoVertexCount, 0, 0, "", ""}),
              "Файл \"a\\x0Ab\\xFF.txt\" пуст: в нём нет числа вершин.");
}

// Each test gets a folder of its own in the system's temporary folder, removed at the end.
class GraphFileOnDisk : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder_ / name;
        // Binary mode keeps CR LF and the other bytes exactly as given on every platform. The
        // stream is a temporary, so the file is flushed and closed at the end of this statement,
        // before a test reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    const TempFolder folder_{"graph-file"};
};

TEST_F(GraphFileOnDisk, ReadsAFileAsItsText) {
    // Large enough to be read in several blocks, so words are cut at block ends.
    std::mt19937 random(6);
    // Eleven of the 1011 possible values lie outside 1 to 1000, so both skipped pairs and negative
    // numbers occur in the file.
    std::uniform_int_distribution<int> vertex(-5, 1005);
    std::string text = "1000\r\n";
    for (int i = 0; i < 100000; ++i) {
        text += std::to_string(vertex(random)) + " " + std::to_string(vertex(random)) + "\r\n";
    }
    const GraphFileContents contents = read_graph_file(write("big.txt", text));
    ASSERT_TRUE(contents.ok()) << graph_file_message("big.txt", contents.problem);
    expect_same(contents, read_graph_text(text));
    // About 97,800 of the 100,000 pairs are in range, and with a million possible ordered pairs
    // some 93,000 of them are distinct. The bound of 90,000 leaves room for chance and still shows
    // that the file was read to its end.
    EXPECT_GT(contents.edges->get_edge_count(), 90000);
}

TEST_F(GraphFileOnDisk, ReportsTheFirstProblemOfABrokenFile) {
    const GraphFileContents contents = read_graph_file(write("broken.txt", "4\n1 2\n3 4.5\n"));
    EXPECT_EQ(graph_file_message("broken.txt", contents.problem),
              "Файл \"broken.txt\", строка 3, позиция 3: \"4.5\" — не целое число.");
}

TEST_F(GraphFileOnDisk, SaysWhyAFileCannotBeRead) {
    const GraphFileContents missing = read_graph_file((folder_ / "missing.txt").string());
    EXPECT_EQ(missing.problem.kind, GraphFileError::CannotOpen);
    EXPECT_EQ(missing.problem.reason, "нет такого файла");

    // The kind is not checked, because a folder fails at opening on some platforms and only at the
    // first read on others; the reason has to be the same either way.
    const GraphFileContents folder = read_graph_file(folder_.path().string());
    EXPECT_FALSE(folder.ok());
    EXPECT_EQ(folder.problem.reason, "это папка, а не файл");
}

} // namespace
