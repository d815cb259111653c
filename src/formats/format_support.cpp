/*
 * Turns what the format readers find into a finished graph or a refusal. A name goes through
 * normal_name and name_fault and then to VertexIds, which gives each distinct name a number from 0
 * up; edges are gathered as pairs of those numbers. named_graph then builds the edge list and has
 * finish_names choose the names to show. On a failure a byte offset is turned into a line and
 * column, put into a message and wrapped by refused.
 */
#include "format_support.h"

#include "utf8_text.h"

#include <algorithm>
#include <unordered_set>

namespace formats {

namespace {

// How many bytes of a value a message shows.
constexpr std::size_t ShownBytes = 40;

} // namespace

// Lines end at "\n", "\r\n" or a lone "\r", as in the edge list reader. Columns count characters,
// not bytes: UTF-8 continuation bytes, 10xxxxxx, are skipped, so two Cyrillic letters before the
// offset move the column by 2 and not 4. An offset beyond the text is taken as its end.
Place place_of(std::string_view text, std::size_t offset) {
    Place place;
    std::size_t line_start = 0;
    offset = std::min(offset, text.size());
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++place.line;
            line_start = i + 1;
        }
    }
    for (std::size_t i = line_start; i < offset; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++place.column;
        }
    }
    return place;
}

std::string quoted(std::string_view text) {
    // The cut is made by bytes and can fall inside a character; shown_text is told of it by its
    // second argument.
    const bool cut = text.size() > ShownBytes;
    return "«" + shown_text(cut ? text.substr(0, ShownBytes) : text, cut) + "»";
}

std::string subject(const std::string& file_name, GraphFormat format) {
    const std::string kind = " (" + format_name(format) + ")";
    if (file_name.empty()) {
        return "Вставленный текст" + kind;
    }
    return "Файл \"" + shown_text(file_name) + "\"" + kind;
}

// The full stop is added here, so `what` comes without one. The offset must be counted in this
// same `text`.
ReadProblem problem_at(const std::string& file_name, GraphFormat format, std::string_view text,
                       std::size_t offset, const std::string& what) {
    const Place place = place_of(text, offset);
    ReadProblem problem;
    problem.line = place.line;
    problem.column = place.column;
    problem.message = subject(file_name, format) + ", строка " + std::to_string(place.line) +
                      ", позиция " + std::to_string(place.column) + ": " + what + ".";
    return problem;
}

ReadProblem problem_in_element(const std::string& file_name, GraphFormat format, Place place,
                               const std::string& element, const std::string& what) {
    ReadProblem problem;
    problem.line = place.line;
    problem.column = place.column;
    problem.element = element;
    problem.message = subject(file_name, format) + ", элемент " + element + " (строка " +
                      std::to_string(place.line) + ", позиция " + std::to_string(place.column) +
                      "): " + what + ".";
    return problem;
}

// For faults of the text as a whole: line and column are left as ReadProblem sets them.
ReadProblem problem_of_text(const std::string& file_name, GraphFormat format,
                            const std::string& what) {
    ReadProblem problem;
    problem.message = subject(file_name, format) + ": " + what + ".";
    return problem;
}

GraphRead refused(GraphFormat format, ReadProblem problem) {
    GraphRead read;
    read.format = format;
    read.problem = std::move(problem);
    return read;
}

// Offsets taken from the result are 3 less than in the file when a mark was there.
std::string_view without_bom(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text;
}

// Makes "a\r\nb" and "a\rb" the same name as "a\nb", so that the way a file ends its lines does
// not split one vertex into several.
std::string normal_name(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\r') {
            out += '\n';
            if (i + 1 < name.size() && name[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += name[i];
        }
    }
    return out;
}

// An empty result means the name is accepted. Tabs and line feeds are allowed in it, other control
// characters below 0x20 and 0x7F are not.
std::string name_fault(std::string_view name, bool may_be_empty) {
    if (name.empty()) {
        return may_be_empty ? "" : "пустое имя вершины";
    }
    if (!is_utf8(name)) {
        return "имя вершины " + quoted(name) +
               " — не текст UTF-8 (сохраните файл в кодировке UTF-8)";
    }
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F) {
            return "в имени вершины " + quoted(name) + " управляющий символ";
        }
    }
    return {};
}

namespace {

std::uint64_t hash_of(std::string_view text) {
    std::uint64_t hash = 14695981039346656037u; // FNV-1a
    for (const char c : text) {
        // The cast keeps a negative char from spreading its sign over the upper bits of the hash.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    // FNV leaves the low bits, which choose the slot, poorly mixed: a finaliser mixes them.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    return hash;
}

} // namespace

// Finds the slot of `wanted`, or the free slot where it belongs, stepping on by one from the place
// its hash gives. An entry holds the upper half of the hash and, below it, the vertex's number
// plus one; 0 is a free slot. The mask needs a size that is a power of two and not 0, and the
// search ends only because vertex() keeps free slots in the table.
std::size_t VertexIds::slot(std::string_view wanted, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> 32;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t entry = slots_[at];
        // Comparing the upper half of the hash first spares most comparisons of the names
        // themselves.
        if (entry == 0 ||
            ((entry >> 32) == tag && id(static_cast<int>((entry & 0xFFFFFFFFu) - 1)) == wanted)) {
            return at;
        }
    }
}

int VertexIds::vertex(std::string_view wanted, bool& added) {
    added = false;
    if (slots_.empty()) {
        slots_.assign(64, 0);
    }
    const std::uint64_t hash = hash_of(wanted);
    std::size_t at = slot(wanted, hash);
    if (slots_[at] != 0) {
        return static_cast<int>((slots_[at] & 0xFFFFFFFFu) - 1);
    }
    // Stands after the search, so a name already known still gets its number when the limit is
    // reached; only a new one gets -1.
    if (count() >= MaxVertices) {
        return -1;
    }
    // Keeps at least half of the slots free: 64 slots take 32 names, and the 33rd, with 2 * 33 =
    // 66 > 64, doubles them to 128.
    if (2 * (starts_.size() + 1) > slots_.size()) {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        for (const std::uint64_t entry : old) {
            if (entry != 0) {
                const std::string_view known = id(static_cast<int>((entry & 0xFFFFFFFFu) - 1));
                // The entry moves unchanged, as neither its number nor its half of the hash
                // depends on the table's size. The full hash is worked out again because the entry
                // lacks the lower half, which picks the slot.
                slots_[slot(known, hash_of(known))] = entry;
            }
        }
        // The slot found earlier belongs to the smaller table.
        at = slot(wanted, hash);
    }
    starts_.push_back(bytes_.size());
    bytes_.append(wanted);
    // After the push the size is the new number plus one, so even vertex 0 gives an entry that is
    // not 0.
    slots_[at] = (hash >> 32 << 32) | starts_.size();
    added = true;
    return count() - 1;
}

int VertexIds::find(std::string_view wanted) const {
    // The table is made by the first vertex(), and slot() cannot work on one of no slots.
    if (slots_.empty()) {
        return -1;
    }
    const std::uint64_t entry = slots_[slot(wanted, hash_of(wanted))];
    return entry == 0 ? -1 : static_cast<int>((entry & 0xFFFFFFFFu) - 1);
}

std::vector<std::string> VertexIds::ids() const {
    std::vector<std::string> ids;
    ids.reserve(starts_.size());
    for (int v = 0; v < count(); ++v) {
        ids.emplace_back(id(v));
    }
    return ids;
}

std::unique_ptr<EDGE_LIST> EdgeCollector::build(int vertex_count) const {
    auto edges = std::make_unique<EDGE_LIST>(vertex_count);
    edges->reserve_edges(static_cast<int>(pairs_.size()));
    for (const EDGE& e : pairs_) {
        edges->add_edge(e);
    }
    return edges;
}

void finish_names(GraphRead& read, std::vector<std::string> ids, std::vector<std::string> labels,
                  bool ids_are_numbers) {
    const std::size_t n = ids.size();
    std::vector<std::string> names(n);
    for (std::size_t v = 0; v < n; ++v) {
        // `labels` may be shorter than `ids` or empty. The ids are copied, not moved, because the
        // suffixes below still need them.
        names[v] = v < labels.size() && !labels[v].empty() ? std::move(labels[v]) : ids[v];
    }

    // The names that more than one vertex has: neighbours once the vertices are sorted by name.
    std::vector<std::size_t> order(n);
    for (std::size_t v = 0; v < n; ++v) {
        order[v] = v;
    }
    std::sort(order.begin(), order.end(),
              [&names](std::size_t a, std::size_t b) { return names[a] < names[b]; });
    std::vector<bool> shared(n, false);
    for (std::size_t k = 1; k < n; ++k) {
        if (names[order[k]] == names[order[k - 1]]) {
            shared[order[k]] = true;
            shared[order[k - 1]] = true;
        }
    }
    std::vector<std::size_t> renamed;
    // Going by vertex number, not by sorted order, keeps the suffixes the same on each run, as
    // std::sort leaves the order of equal names open.
    for (std::size_t v = 0; v < n; ++v) {
        if (shared[v]) {
            renamed.push_back(v);
        }
    }
    if (!renamed.empty()) {
        const std::string first_shared = names[renamed.front()];
        // Holds the old names as well as the new, so a suffix cannot produce a name some other
        // vertex has. With ids 1, 2, 3 and labels "x", "x", "x (1)", the first vertex finds "x
        // (1)" taken twice, by id and by number, and becomes "x (1-3)"; the second becomes "x
        // (2)".
        std::unordered_set<std::string> taken(names.begin(), names.end());
        for (const std::size_t v : renamed) {
            const std::string label = names[v];
            std::string name =
                label + " (" + (ids_are_numbers ? std::to_string(v + 1) : ids[v]) + ")";
            // A label that already reads "x (id)" elsewhere: the vertex's number settles it.
            for (int k = 2; taken.contains(name); ++k) {
                name = label + " (" + std::to_string(v + 1) +
                       (k > 2 ? "-" + std::to_string(k) : "") + ")";
            }
            taken.insert(name);
            names[v] = std::move(name);
        }
        read.notes.push_back("Несколько вершин названы одинаково, например " +
                             quoted(first_shared) + ": чтобы их различать, к их именам добавлены " +
                             (ids_are_numbers ? "их номера" : "их идентификаторы из файла") +
                             " в скобках.");
    }

    // Names that are exactly 1 to n in order are not stored, and the graph is left without names.
    bool numbers = true;
    for (std::size_t v = 0; v < n && numbers; ++v) {
        numbers = names[v] == std::to_string(v + 1);
    }
    if (!numbers) {
        read.names = std::move(names);
    }
}

GraphRead named_graph(GraphFormat format, const VertexIds& vertices, const EdgeCollector& edges,
                      std::vector<std::string> labels, const std::string& note) {
    GraphRead read;
    read.format = format;
    read.vertex_count = vertices.count();
    read.edges = edges.build(read.vertex_count);
    if (!note.empty()) {
        read.notes.push_back(note);
    }
    // ids() lists the names by vertex number, and `labels` must be in that same order.
    finish_names(read, vertices.ids(), std::move(labels));
    return read;
}

} // namespace formats
