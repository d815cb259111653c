/*
 * Reads JSON files into checked fields and writes JSON in one fixed layout. On the way in,
 * read_file_bytes gets the bytes, parse_document checks their encoding and parses them, and a
 * Fields object then takes one JSON object apart by key. Fields remembers the keys it handed out,
 * so done() must come last, when it can name a key that nobody took. Trouble with opening or
 * reading the file comes back as text in FileBytes, while a fault in the content is thrown as
 * ContentError. On the way out, json_text has write_value choose between one line and several for
 * each value.
 */
#include "json_fields.h"

#include "file_name.h"
#include "short_text.h"
#include "system_error_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>

namespace {

// unique_ptr does not call its deleter for a null pointer, so fclose is not reached when the file
// failed to open.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The length of the UTF-8 character at `at`, or 0 when the bytes there are not one.
std::size_t utf8_length(std::string_view text, std::size_t at) {
    // `at` must be inside the text: the byte is read before any length is checked.
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    // The bounds for the second byte, which some first bytes narrow. After E0 it starts at A0,
    // which refuses overlong forms such as E0 80 80; after ED it stops at 9F, which refuses the
    // surrogates; after F0 it starts at 90, and after F4 it stops at 8F, so nothing above U+10FFFF
    // passes.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < low || next > high)
            return 0;
        // The narrowed range holds for the second byte alone; the bytes after it take the full 80
        // to BF.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// "строка 3, позиция 7" of the byte at `offset`, the position counted in characters from 1.
std::string place_of(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    long long line = 1;
    long long column = 1;
    for (std::size_t k = 0; k < offset; ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "строка " + std::to_string(line) + ", позиция " + std::to_string(column);
}

// Walks from character to character and stops at the first byte that starts none. All text before
// that byte has passed, so the position counted up to it is right.
void check_utf8(std::string_view text) {
    for (std::size_t k = 0; k < text.size();) {
        const std::size_t length = utf8_length(text, k);
        if (length == 0) {
            constexpr char Digits[] = "0123456789ABCDEF";
            const auto c = static_cast<unsigned char>(text[k]);
            // The two halves of the byte pick its hex digits: for E9, 14 gives E and 9 gives 9.
            throw ContentError{place_of(text, k) + ": байт \\x" + Digits[c >> 4] + Digits[c & 15] +
                               " — не знак UTF-8 (файл сохранён в другой кодировке?)"};
        }
        k += length;
    }
}

// The widest line the canonical text puts a small object or array on.
constexpr std::size_t LineWidth = 100;

// Counts the bytes that are not continuation bytes, so widths are measured in characters and
// Cyrillic text is not taken for twice its width.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Looks through nested arrays to any depth: [[1], [{}]] has an object, [[1], [2]] has none.
bool has_object(const OrderedJson& value) {
    return value.is_object() ||
           (value.is_array() && std::any_of(value.begin(), value.end(), has_object));
}

// The `false` leaves non-ASCII letters unescaped, and the strict handler makes dump throw on a
// string that is not UTF-8 instead of altering it.
void write_scalar(const OrderedJson& value, std::string& out) {
    out += value.dump(-1, ' ', false, OrderedJson::error_handler_t::strict);
}

// The value on one line: {"kind": "cycle", "present": true}, [[1, 2], [2, 3]].
void write_flat(const OrderedJson& value, std::string& out) {
    if (!value.is_structured()) {
        write_scalar(value, out);
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first)
            out += ", ";
        first = false;
        if (object) {
            // The key is wrapped as a JSON string so that it gets its quotes and escapes from the
            // same code as the values.
            write_scalar(OrderedJson(it.key()), out);
            out += ": ";
        }
        write_flat(*it, out);
    }
    out += object ? '}' : ']';
}

// An array holding no object is written on one line, however long: the edges of a graph. Any
// other value is, where the line stays within LineWidth.
void write_value(const OrderedJson& value, int depth, std::size_t column, std::string& out) {
    if (!value.is_structured() || (value.is_array() && !has_object(value))) {
        write_flat(value, out);
        return;
    }
    {
        // The one-line form is built apart from `out`, because its width must be known before
        // anything is written. At column 15 a form of 85 characters makes exactly 100 and stays on
        // the line; one of 86 is broken up.
        std::string flat;
        write_flat(value, flat);
        if (column + characters(flat) <= LineWidth) {
            out += flat;
            return;
        }
    }
    const bool object = value.is_object();
    // Only an empty object too far to the right to fit gets here; without this its braces would
    // land on separate lines.
    if (value.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    out += object ? "{\n" : "[\n";
    const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
    std::size_t k = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++k) {
        // Marks where the line begins, so that the nested value is told its real column: two
        // spaces, "title" in quotes and the colon with its space put it at 11.
        const std::size_t start = out.size();
        out += indent;
        if (object) {
            write_scalar(OrderedJson(it.key()), out);
            out += ": ";
        }
        write_value(*it, depth + 1, characters(std::string_view(out).substr(start)), out);
        out += k + 1 < value.size() ? ",\n" : "\n";
    }
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += object ? '}' : ']';
}

} // namespace

// Reads in pieces of 64 KB until a short one. An empty `problem` is the sign of success; on
// failure `bytes` is left empty, so a partly read file cannot be taken for a whole one.
FileBytes read_file_bytes(const std::string& path, std::size_t limit, const char* what) {
    FileBytes file;
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> stream(open_file(path, "rb"));
    if (!stream) {
        const std::string reason = system_error_text(errno, FileAccess::Read);
        file.problem = std::string("Не удалось открыть ") + what + " «" + path + "»" +
                       (reason.empty() ? "" : ": " + reason) + ".";
        return file;
    }
    char buffer[1 << 16];
    while (true) {
        errno = 0;
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream.get());
        // Tested before the piece is appended, so `bytes` never grows past `limit`; a file of
        // exactly `limit` bytes is accepted.
        if (file.bytes.size() + got > limit) {
            file.problem = std::string("Не удалось прочитать ") + what + " «" + path +
                           "»: файл больше " + std::to_string(limit >> 20) + " МБ.";
            file.bytes.clear();
            return file;
        }
        file.bytes.append(buffer, got);
        // A short count means the end of the file or an error, and ferror tells which. A file
        // whose size is a multiple of the buffer takes one more read, which returns 0.
        if (got < sizeof buffer) {
            if (std::ferror(stream.get())) {
                const std::string reason = system_error_text(errno, FileAccess::Read);
                file.problem = std::string("Не удалось прочитать ") + what + " «" + path + "»" +
                               (reason.empty() ? "" : ": " + reason) + ".";
                file.bytes.clear();
            }
            return file;
        }
    }
}

Json parse_document(std::string_view text) {
    // The mark is cut from the view itself, so positions in messages count from the first
    // character after it.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw ContentError{"файл пуст"};
    // Must come before the parser, so that a file in another encoding gets the message about
    // encoding and not one about a JSON mistake.
    check_utf8(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The last byte the parser read, counted from 1: the end of the token it could not take,
        // or past the end of the text when the text ran out.
        if (e.byte > text.size())
            throw ContentError{"файл записан не до конца: запись обрывается (" +
                               place_of(text, text.size()) + ")"};
        // The parser counts bytes from 1 and place_of takes an offset from 0; the test for 0 keeps
        // the unsigned subtraction from wrapping.
        throw ContentError{place_of(text, e.byte == 0 ? 0 : e.byte - 1) + ": ошибка в записи JSON"};
    }
}

std::string json_text(const OrderedJson& document) {
    std::string out;
    write_value(document, 0, 0, out);
    out += '\n';
    return out;
}

// The JSON value is held by reference and must outlive this object. A value that is not an object
// is refused here, so the methods below can look up keys freely.
Fields::Fields(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object())
        fail("нужен объект { … }, а не " + shown_value(object_));
}

// Does not mark the key as read: a field that is tested but never taken is still refused by
// done().
bool Fields::has(const char* key) const {
    return object_.contains(key);
}

// Records the key for done(). The reference returned points into the document and lasts only as
// long as it does.
const Json& Fields::get(const char* key) {
    const auto it = object_.find(key);
    if (it == object_.end())
        fail(std::string("нет поля «") + key + "»");
    read_.emplace_back(key);
    return *it;
}

std::string Fields::text(const char* key, bool may_be_empty) {
    const Json& value = get(key);
    if (!value.is_string())
        fail(place(key) + ": нужна строка, а не " + shown_value(value));
    std::string text = value.get<std::string>();
    if (text.empty() && !may_be_empty)
        fail(place(key) + " пусто");
    return text;
}

long long Fields::integer(const char* key, long long min, long long max) {
    const Json& value = get(key);
    try {
        return integer_of(value, min, max, place(key));
    } catch (const ContentError& e) {
        // integer_of knows only the field's name; passing its message through fail() puts the
        // object's place in front.
        fail(e.message);
    }
}

bool Fields::flag(const char* key) {
    const Json& value = get(key);
    if (!value.is_boolean())
        fail(place(key) + ": нужно true или false, а не " + shown_value(value));
    return value.get<bool>();
}

const Json& Fields::array(const char* key) {
    const Json& value = get(key);
    if (!value.is_array())
        fail(place(key) + ": нужен список [ … ], а не " + shown_value(value));
    return value;
}

std::string Fields::place(const char* key) const {
    return key == nullptr ? where_ : std::string("поле «") + key + "»";
}

void Fields::fail(const std::string& what) const {
    throw ContentError{where_.empty() ? what : where_ + ": " + what};
}

// Call it after the last optional field has been taken, since a key not yet in `read_` counts as
// unknown.
void Fields::done() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
            fail("неизвестное поле «" + it.key() + "»");
}

// The tests go from the general to the particular, so a file of the other kind is named as such
// before its version is looked at. Versions from 1 up to the program's own pass.
void check_format(Fields& fields, const FileFormat& format) {
    if (!fields.has("format"))
        fields.fail(std::string(format.is_not) + ": в файле нет поля «format»");
    const std::string name = fields.text("format");
    if (name == format.other_format)
        fields.fail(format.is_other);
    if (name != format.format)
        fields.fail(std::string(format.is_not) + ": поле «format» — «" + name + "», а " +
                    format.its + " — «" + format.format + "»");
    const long long version = fields.integer("version", 1, INT_MAX);
    if (version > format.version)
        fields.fail(std::string(format.written) +
                    " более новой версией программы (версия формата " + std::to_string(version) +
                    ", а эта программа читает версии до " + std::to_string(format.version) +
                    "): обновите программу");
}

long long integer_of(const Json& value, long long min, long long max, const std::string& what) {
    // A number above `max` is sorted out while still unsigned, because as long long it could turn
    // negative: 18446744073709551615 would become -1. A number with a fraction part, even 2.0, is
    // not an integer here. When `max` is below `min`, as 1 to 0 for a vertex of an empty graph, no
    // number passes.
    if (value.is_number_integer() &&
        !(value.is_number_unsigned() &&
          value.get<unsigned long long>() > static_cast<unsigned long long>(max))) {
        const long long number = value.get<long long>();
        if (number >= min && number <= max)
            return number;
    }
    throw ContentError{what + ": нужно целое число от " + std::to_string(min) + " до " +
                       std::to_string(max) + ", а не " + shown_value(value)};
}

std::string sentence_end(const std::string& message) {
    return message.ends_with('.') ? message : message + ".";
}

// The replace handler substitutes bytes that are not UTF-8, so composing an error message does not
// itself throw.
std::string shown_value(const Json& value) {
    return quoted_start(value.dump(-1, ' ', false, Json::error_handler_t::replace), 40);
}
