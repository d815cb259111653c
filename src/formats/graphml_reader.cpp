// GraphML, leniently: what its dialects share is read, everything else passed over.

#include "format_support.h"

#include "utf8_text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace formats {

namespace {

constexpr GraphFormat Format = GraphFormat::GraphMl;

// An element's name without its namespace prefix: "y:NodeLabel" is "NodeLabel".
std::string_view local_name(const pugi::xml_node& node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    // The view points into the parsed document and must not outlive it.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Folds the case of the letters A to Z alone, whatever the locale; other bytes must match exactly.
// "Label" is the same word as "label".
bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string parse_fault(pugi::xml_parse_status status) {
    switch (status) {
    case pugi::status_bad_pi:
        return "неверная инструкция обработки <?...?>";
    case pugi::status_bad_comment:
        return "неверный или незакрытый комментарий <!--...-->";
    case pugi::status_bad_cdata:
        return "неверный или незакрытый раздел CDATA";
    case pugi::status_bad_doctype:
        return "неверное объявление <!DOCTYPE>";
    case pugi::status_bad_pcdata:
        return "неверный текст между элементами";
    case pugi::status_bad_start_element:
        return "неверный открывающий тег";
    case pugi::status_bad_attribute:
        return "неверный атрибут: ожидалось имя=\"значение\"";
    case pugi::status_bad_end_element:
        return "неверный закрывающий тег";
    case pugi::status_end_element_mismatch:
        return "закрывающий тег не того элемента, что открыт, или элемент не закрыт";
    case pugi::status_no_document_element:
        return "в тексте нет ни одного элемента XML";
    case pugi::status_out_of_memory:
        return "недостаточно памяти, чтобы прочитать его";
    default:
        return "это не документ XML";
    }
}

// One reading of one text. The text and the file name are borrowed and must outlive the object.
// run() fills the sets and lists below and moves the labels out at its end, so an object serves
// for a single run.
class GraphMlReading {
public:
    GraphMlReading(std::string_view text, const std::string& file_name)
        : text_(text), file_name_(file_name) {}

    GraphRead run();

private:
    GraphRead fail_at(const pugi::xml_node& node, const std::string& what) const {
        // The parser's offset is that of the element's name; its place is its "<".
        std::ptrdiff_t offset = node.offset_debug();
        if (offset > 0 && text_[static_cast<std::size_t>(offset) - 1] == '<') {
            --offset;
        }
        // pugixml gives a negative offset when it cannot tell where a node stands; Place{0, 0} is
        // passed on then, as there is no byte to count lines up to.
        const Place place =
            offset >= 0 ? place_of(text_, static_cast<std::size_t>(offset)) : Place{0, 0};
        // The element's name as the text has it, which may be any bytes and any length.
        const std::string_view name = node.name();
        // The limit counts bytes, not letters. The flag goes along to shown_text, so that it knows
        // the name was shortened.
        const bool cut = name.size() > 40;
        const std::string element = "<" + shown_text(cut ? name.substr(0, 40) : name, cut) + ">";
        return refused(Format, problem_in_element(file_name_, Format, place, element, what));
    }

    void find_keys(const pugi::xml_node& root);
    // The name a node's own content gives it: a <data> of a name key, a graphics label, or the
    // mainText attribute.
    std::string label_of(const pugi::xml_node& node) const;
    // The vertex of the id in `attribute`, added if new; a refusal where there is none.
    int vertex(const pugi::xml_node& element, const pugi::xml_attribute& id, const char* attribute,
               GraphRead& refusal);

    std::string_view text_;
    const std::string& file_name_;
    // Ids of the keys whose attr.name is "label"; a <data> under one of them wins over any under
    // name_keys_.
    std::unordered_set<std::string> label_keys_;
    std::unordered_set<std::string> name_keys_;
    VertexIds vertices_;
    // Runs parallel to vertices_: labels_[v] is the label of vertex v, empty as long as no node
    // has given one.
    std::vector<std::string> labels_;
};

// Has to run before the walk over the nodes, because label_of looks keys up in the sets filled
// here. Direct children of the root are the ones looked at.
void GraphMlReading::find_keys(const pugi::xml_node& root) {
    for (const pugi::xml_node& key : root.children()) {
        if (local_name(key) != "key") {
            continue;
        }
        // A key that does not say what it is for counts as a node's. Keys for edges or graphs are
        // passed over, so that their labels are not taken for vertex names.
        const std::string_view domain = key.attribute("for").as_string("node");
        if (domain != "node" && domain != "all") {
            continue;
        }
        const std::string_view name = key.attribute("attr.name").as_string();
        const std::string id = key.attribute("id").as_string();
        if (same_word(name, "label")) {
            label_keys_.insert(id);
        } else if (same_word(name, "name")) {
            name_keys_.insert(id);
        }
    }
}

std::string GraphMlReading::label_of(const pugi::xml_node& node) const {
    std::string name;
    std::string graphics;
    for (const pugi::xml_node& child : node.children()) {
        if (local_name(child) != "data") {
            continue;
        }
        const std::string key = child.attribute("key").as_string();
        if (label_keys_.contains(key)) {
            // A label key settles the matter at once, over a name or a graphics label met earlier,
            // and even when its text is empty.
            return child.text().as_string();
        }
        // The name is kept rather than returned, since a label key may still follow among the
        // later children.
        if (name.empty() && name_keys_.contains(key)) {
            name = child.text().as_string();
        }
        if (graphics.empty()) {
            // The label of a node drawn with the y: extensions: y:ShapeNode, y:GenericNode and
            // their like hold a y:NodeLabel.
            for (const pugi::xml_node& shape : child.children()) {
                // Looks exactly two levels below the <data>: the shape, then its labels. The first
                // label with text is kept, and it counts for less than a name key.
                for (const pugi::xml_node& label : shape.children()) {
                    if (local_name(label) == "NodeLabel" && graphics.empty()) {
                        graphics = label.text().as_string();
                    }
                }
            }
        }
    }
    if (!name.empty()) {
        return name;
    }
    if (!graphics.empty()) {
        return graphics;
    }
    return node.attribute("mainText").as_string();
}

// Returns the vertex number, or -1 with `refusal` filled in; the caller must check for -1 before
// it uses the number as an index. Edges come here too, so a vertex may be added by an edge that
// stands before its <node>, and takes its label when that node is reached.
int GraphMlReading::vertex(const pugi::xml_node& element, const pugi::xml_attribute& id,
                           const char* attribute, GraphRead& refusal) {
    if (!id) {
        refusal = fail_at(element, std::string("нет атрибута ") + attribute);
        return -1;
    }
    // Brought to its normal form before the lookup, so that a node's id and an edge's end meet
    // under one spelling.
    const std::string name = normal_name(id.value());
    if (const std::string fault = name_fault(name); !fault.empty()) {
        refusal = fail_at(element, "атрибут " + std::string(attribute) + ": " + fault);
        return -1;
    }
    const int v = vertices_.vertex(name);
    if (v < 0) {
        refusal = fail_at(element, "в графе больше " + std::to_string(MaxVertices) + " вершин");
        return -1;
    }
    // A new vertex takes the next free number, which is then the size of labels_. With three
    // labels held, a new vertex is 3 and gets an empty label, while 0 to 2 are known already and
    // add nothing.
    if (static_cast<std::size_t>(v) == labels_.size()) {
        labels_.emplace_back();
    }
    return v;
}

GraphRead GraphMlReading::run() {
    pugi::xml_document document;
    // With parse_wconv_attribute taken out, pugixml leaves tabs and line feeds in attribute values
    // instead of making them spaces, so normal_name and name_fault get to see them.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text_.data(), text_.size(), pugi::parse_default & ~pugi::parse_wconv_attribute,
        pugi::encoding_auto);
    if (!parsed) {
        // Raised to zero before the cast, as a negative offset would turn into a huge unsigned
        // one.
        const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0));
        return refused(Format,
                       problem_at(file_name_, Format, text_, offset, parse_fault(parsed.status)));
    }
    const pugi::xml_node root = document.document_element();
    if (local_name(root) != "graphml") {
        return fail_at(root, "ожидался корневой элемент <graphml>");
    }
    find_keys(root);

    EdgeCollector edges;
    bool directed_edges = false;
    bool any_graph = false;
    // Every node and edge of every graph, nested ones included, in document order, inside
    // whatever elements a dialect wraps them in; the walk keeps its own stack, so that deep
    // nesting costs no call depth.
    std::vector<std::pair<pugi::xml_node, bool>>
        stack; // an element, and whether its graph is directed
    // Pushed from last to first, so that the first child is on top and the elements come off in
    // document order. That order decides the vertex numbers.
    for (pugi::xml_node child = root.last_child(); child; child = child.previous_sibling()) {
        stack.emplace_back(child, false);
    }
    while (!stack.empty()) {
        // Copied, not bound by reference: pop_back destroys the entry on the next line.
        const auto [element, directed] = stack.back();
        stack.pop_back();
        const std::string_view name = local_name(element);
        bool inner_directed = directed;
        if (name == "graph") {
            any_graph = true;
            // A graph sets the direction for what it holds and does not inherit it: a nested graph
            // without edgedefault is undirected even inside a directed one.
            inner_directed = std::strcmp(element.attribute("edgedefault").as_string("undirected"),
                                         "directed") == 0;
        } else if (name == "node") {
            GraphRead refusal;
            const int v = vertex(element, element.attribute("id"), "id", refusal);
            if (v < 0) {
                return refusal;
            }
            // Taken after vertex(), which may grow labels_ and move its strings; nothing up to the
            // last use of the reference adds a label.
            std::string& label = labels_[static_cast<std::size_t>(v)];
            // Where an id is repeated, the first node that gives a label keeps it.
            if (label.empty()) {
                label = normal_name(label_of(element));
                if (const std::string fault = name_fault(label, true); !fault.empty()) {
                    return fail_at(element, fault);
                }
            }
        } else if (name == "edge") {
            // Its attributes in one pass: an edge has few, and there are many edges.
            pugi::xml_attribute source;
            pugi::xml_attribute target;
            pugi::xml_attribute own;
            for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
                 attribute = attribute.next_attribute()) {
                const std::string_view key = attribute.name();
                if (key == "source") {
                    source = attribute;
                } else if (key == "target") {
                    // "directed" overrides "isDirect" in either order: it replaces a value already
                    // taken, while isDirect is accepted only when there is none.
                    target = attribute;
                } else if (key == "directed" || (key == "isDirect" && !own)) {
                    // The online editor's dialect says it as isDirect.
                    own = attribute;
                }
            }
            GraphRead refusal;
            // The source is looked up before the target, so two vertices first met in an edge are
            // numbered in that order. A missing attribute is still null here and is refused by
            // vertex().
            const int a = vertex(element, source, "source", refusal);
            if (a < 0) {
                return refusal;
            }
            const int b = vertex(element, target, "target", refusal);
            if (b < 0) {
                return refusal;
            }
            // The edge's own word goes before the graph's default: directed="false" in a directed
            // graph raises no note. The edge is added without direction in both cases.
            if (own ? own.as_bool() : directed) {
                directed_edges = true;
            }
            edges.add(a, b);
            continue; // what an edge holds is no part of the graph
        } else if (name == "data" || name == "key") {
            // label_of has already read the <data> of a node, and whatever a dialect nests in
            // there must not be walked as further nodes or edges.
            continue;
        }
        // A node's children are walked as well, since a nested graph stands inside its node.
        for (pugi::xml_node child = element.last_child(); child; child = child.previous_sibling()) {
            if (child.type() == pugi::node_element) {
                stack.emplace_back(child, inner_directed);
            }
        }
    }
    if (!any_graph) {
        return fail_at(root, "нет элемента <graph>");
    }

    return named_graph(Format, vertices_, edges, std::move(labels_),
                       directed_edges ? "В файле есть ориентированные рёбра (со стрелками): они "
                                        "прочитаны как рёбра без направления."
                                      : "");
}

} // namespace

GraphRead read_graphml(std::string_view text, const std::string& file_name) {
    // The mark is taken off before parsing, so that the parser's offsets and the places counted in
    // messages refer to the same bytes.
    return GraphMlReading(without_bom(text), file_name).run();
}

} // namespace formats
