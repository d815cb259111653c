#pragma once

// Reading a graph file.
//
// A graph file is text: decimal integers separated by white space (blanks, tabs, line ends,
// vertical tabs, form feeds, in any number and mix). The first integer is the vertex count N; the
// following ones are taken two at a time, in file order, as pairs (a, b) of vertex numbers counted
// from 1. Line ends carry no meaning: a pair may run over a line end and a line may hold several
// pairs. An integer is an optional sign followed by decimal digits, so "+2" and "02" both read
// as 2. A pair with both numbers in 1..N is accepted as the edge (a - 1, b - 1); any other pair is
// skipped, also one with a number beyond the range of a 32-bit int, which names no vertex either. A
// last integer without a partner is ignored. A UTF-8 byte order mark at the start is skipped.
//
// A file that cannot be read as such is refused whole: the first problem found is reported with
// its place in the text, and no edge is handed out.

#include "edge_list.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class GraphFileError {
    None,
    CannotOpen,            // the file could not be opened; `reason` says why
    CannotRead,            // the file was opened but reading it failed; `reason` says why
    NoVertexCount,         // the file is empty or holds only white space
    VertexCountNotInteger, // the first word of the file is not an integer
    NegativeVertexCount,   // the vertex count is below 0
    NotAnInteger,          // a word that is not an integer where a vertex number is expected
    OutOfRange,            // a vertex count beyond 2147483647
};

struct GraphFileProblem {
    GraphFileError kind = GraphFileError::None;
    // Where the offending word begins: line and column from 1, the column in characters. Both are
    // 0 for the kinds that have no place in the text.
    std::int64_t line = 0;
    std::int64_t column = 0;
    // The offending word as it can be shown to the user: control characters and bytes that are not
    // UTF-8 written as \xNN, a long word shortened and ended with "…".
    std::string text;
    // For CannotOpen and CannotRead: a short Russian phrase for the system's reason, or empty when
    // the system gave none.
    std::string reason;
};

// The pairs that were skipped because a number lies outside 1..N: how many, and where the first
// of them begins (its first number's line and column from 1, the column in characters).
struct SkippedPairs {
    std::int64_t count = 0;
    std::int64_t first_line = 0;
    std::int64_t first_column = 0;
};

struct GraphFileContents {
    int vertex_count = 0;
    // The accepted pairs as 0-based edges (a - 1, b - 1) of vertex_count vertices, in file order.
    // They go straight into the list as they are read, so a pair repeated in the file takes no
    // memory the second time: the list keeps the first of every ordered pair. Never null; empty
    // for a refused file.
    std::unique_ptr<EDGE_LIST> edges = std::make_unique<EDGE_LIST>(0);
    GraphFileProblem problem;
    // The pairs left out of the edges; none for a refused file.
    SkippedPairs skipped;

    bool ok() const { return problem.kind == GraphFileError::None; }
};

// Reads the text of a graph file piece by piece, in one pass, keeping no more of it than the
// distinct accepted edges and the first bytes of the word being read. Pieces may be split anywhere,
// even inside a word or a character: the result is the same as for the whole text at once.
class GraphTextReader {
public:
    // `text_bytes`, when known, is the length of the whole text. Once the first megabyte of a
    // longer text has been read, the edge list then makes room at once for as many edges as the
    // whole text is likely to give, judged by that part, instead of moving all its edges again each
    // time it outgrows its room. The result is the same whatever the length given.
    explicit GraphTextReader(std::uint64_t text_bytes = 0) : text_bytes_(text_bytes) {}

    // Reads the next piece of the text. Once a problem has been found the rest is not looked at.
    void read(std::string_view piece);

    // True once a problem has been found: further text cannot change the result.
    bool failed() const { return failed_; }

    // Ends the text and hands out what was read. The reader is spent afterwards.
    GraphFileContents finish();

    // How many bytes of the offending word a problem keeps to show.
    static constexpr std::size_t shown_bytes = 24;

private:
    const char* read_plain(const char* at, const char* end);
    void read_byte(unsigned char c);
    void end_word();
    void take(int value);
    void fail(GraphFileError kind);
    void make_room_ahead();

    GraphFileContents contents_;
    std::uint64_t text_bytes_ = 0;
    std::uint64_t bytes_read_ = 0;
    bool room_made_ = false;
    bool failed_ = false;
    bool have_count_ = false;
    bool have_first_ = false; // the first number of a pair has been read
    int first_ = 0;
    std::int64_t first_line_ = 0; // where that first number begins
    std::int64_t first_column_ = 0;

    // The byte order mark at the start: how many of its bytes have been matched so far, or -1
    // once the start of the text has been passed.
    int bom_matched_ = 0;

    // Where the next byte stands.
    std::int64_t line_ = 1;
    std::int64_t column_ = 0; // characters already on the line
    bool after_cr_ = false;

    // The word being read.
    bool in_word_ = false;
    std::int64_t word_line_ = 0;
    std::int64_t word_column_ = 0;
    std::uint64_t word_length_ = 0;
    char word_start_[shown_bytes] = {};
    bool negative_ = false;
    bool has_digits_ = false;
    bool malformed_ = false;
    std::uint64_t magnitude_ = 0; // stops growing just above 2^31
};

// Reads a graph from the whole text of a graph file.
GraphFileContents read_graph_text(std::string_view text);

// How reading a file ended: GraphFileError::None, CannotOpen or CannotRead, with the system's
// error code (errno) of a failure.
struct FileReadEnd {
    GraphFileError kind = GraphFileError::None;
    int code = 0;
};

// Opens the file at `path` for reading as bytes, tells `start` (when given) its length (0 when it
// has none) and hands it to `piece` piece by piece until the file ends or `piece` returns false;
// after each piece `progress` (when given) learns how many bytes have been read. The file is
// closed again on every path, also when a callback throws.
FileReadEnd read_file_in_pieces(const std::string& path,
                                const std::function<void(std::uint64_t)>& start,
                                const std::function<bool(std::string_view)>& piece,
                                const std::function<void(std::uint64_t)>& progress);

// Opens the file at `path` for reading as bytes, reads it and closes it again on every path. After
// each piece read, `progress` (when given) learns how many bytes have been read so far; what it
// throws ends the reading, the file closed.
GraphFileContents read_graph_file(const std::string& path,
                                  const std::function<void(std::uint64_t)>& progress = {});

// The note for a file that was loaded without some of its pairs, in Russian, naming the file, how
// many pairs were skipped, the range their numbers left and where the first one stands. Empty when
// no pair was skipped.
std::string skipped_pairs_message(const std::string& file_name, int vertex_count,
                                  const SkippedPairs& skipped);

// The message for a refused file, in Russian, naming the file as the user chose it, what is wrong
// and where. Empty for GraphFileError::None.
std::string graph_file_message(const std::string& file_name, const GraphFileProblem& problem);
