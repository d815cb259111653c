#pragma once

// What the lesson and results files share: their text read as JSON with Russian messages that say
// where a problem is, the fields of an object taken one by one and checked, and the one way of
// writing that gives the files their canonical form. For the lesson library's own sources: it
// brings in nlohmann's JSON.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The "format" of each of the program's files, the first field of each: what tells a lesson from
// a pupil's results.
constexpr const char* LessonFormat = "graph-components-lesson";
constexpr const char* ResultsFormat = "graph-components-results";

// Read into std::map order; written in the order the fields are put in.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// What is wrong with a file's content, in Russian, with its place: "строка 3, позиция 7: ..." or
// "задание 2 (наблюдение): нет поля «step»".
struct ContentError {
    std::string message;
};

// The whole file of `path`, at most `limit` bytes; empty `problem` when it was read, otherwise the
// Russian sentence naming `what` ("урок", "файл результатов") and the file and saying why not.
struct FileBytes {
    std::string bytes;
    std::string problem;
};
FileBytes read_file_bytes(const std::string& path, std::size_t limit, const char* what);

// The text as one JSON document: a UTF-8 byte order mark is skipped, and a byte that is not UTF-8,
// a mistake in the JSON or a text that ends too early is a ContentError with its line and
// character.
Json parse_document(std::string_view text);

// The canonical text: two spaces of indent a level, one field a line, an array of numbers and
// strings (or of such arrays) on one line, strings as UTF-8 with only what JSON must escape
// escaped, a line end after the last brace.
std::string json_text(const OrderedJson& document);

// The fields of one object of a document, read one by one; `where` names the object in messages
// ("задание 3 (построение), условие 2"; empty for the document itself). done() refuses the fields
// that were not read: a field the program does not know would be lost when the file is written
// again.
class Fields {
public:
    Fields(const Json& object, std::string where);

    bool has(const char* key) const;
    const Json& get(const char* key);
    // A string; empty ones only where `may_be_empty`.
    std::string text(const char* key, bool may_be_empty = false);
    long long integer(const char* key, long long min, long long max);
    bool flag(const char* key);
    const Json& array(const char* key);

    // What a message about this object or its field starts with.
    std::string place(const char* key = nullptr) const;
    [[noreturn]] void fail(const std::string& what) const;
    void done() const;

private:
    const Json& object_;
    std::string where_;
    std::vector<std::string> read_;
};

// What a file of the program says it is, and how its messages name it.
struct FileFormat {
    const char* format;
    int version;
    // The program's other kind of file, and what the messages say when it is given instead.
    const char* other_format;
    const char* is_other; // "это файл результатов ученика, а не урок"
    const char* is_not;   // "это не урок"
    const char* its;      // "у урока": whose format the message names
    const char* written; // "урок записан": the start of the message on a newer version
};

// Reads the document's "format" and "version" and refuses a file of another format or of a newer
// version than `format.version`, before anything else is read.
void check_format(Fields& fields, const FileFormat& format);

// A whole number from `value`, or a ContentError saying that `what` needs one from min to max.
long long integer_of(const Json& value, long long min, long long max, const std::string& what);

// The message ended as a sentence: with a full stop unless it ends with one.
std::string sentence_end(const std::string& message);

// «…» around a value as the file has it, shortened to a few dozen characters.
std::string shown_value(const Json& value);
