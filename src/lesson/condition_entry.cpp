/*
 * Converts between a Condition and the short text a teacher types for its value, and derives from
 * a graph the value it already has. The kind picks the form of the value: yes or no, a pair of
 * vertices, or a count. Vertices are numbered from 1 in the text and from 0 in the Condition, so
 * writing and reading each shift by one. Reading checks the form and fixed limits; whether a graph
 * meets the condition is left to check_conditions.
 */
#include "condition_entry.h"

#include "lesson_graph.h"
#include "short_text.h"

#include <cctype>
#include <vector>

namespace {

// Takes Loop to Forest as one unbroken run of the enumeration, so a kind added between them is
// treated as a yes-or-no property.
bool is_property(ConditionKind kind) {
    return kind >= ConditionKind::Loop && kind <= ConditionKind::Forest;
}

// Splits at white space, commas and semicolons, a run of them counting as one: «4, 2» gives "4"
// and "2", and blank text gives nothing. The pieces are views into `text`, valid only while its
// characters live.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t k = 0;
    while (k < text.size()) {
        // The cast matters for Cyrillic bytes, which can be negative as plain char; isspace is
        // undefined for those.
        while (k < text.size() && (std::isspace(static_cast<unsigned char>(text[k])) ||
                                   text[k] == ',' || text[k] == ';'))
            ++k;
        std::size_t end = k;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
               text[end] != ',' && text[end] != ';')
            ++end;
        // Separators at the end of the text leave an empty piece here, which is dropped.
        if (end > k)
            found.push_back(text.substr(k, end - k));
        k = end;
    }
    return found;
}

// A whole number from `least` up to `most`; none for any other text.
std::optional<long long> whole(std::string_view word, long long least, long long most) {
    // Eighteen digits fit in a long long, so the sum below cannot overflow before the range is
    // checked.
    if (word.empty() || word.size() > 18)
        return std::nullopt;
    long long value = 0;
    for (const char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

} // namespace

const char* condition_kind_title(ConditionKind kind) {
    // Indexed by the kind's number, so the titles must stand in the order of the enumeration.
    constexpr const char* Titles[] = {"Вершин",
                                      "Компонент связности",
                                      "Рёбер",
                                      "Петля",
                                      "Цикл",
                                      "Изолированная вершина",
                                      "Дерево",
                                      "Лес",
                                      "Порядок посещения",
                                      "Первая компонента"};
    return Titles[static_cast<int>(kind)];
}

const char* condition_value_hint(ConditionKind kind) {
    if (is_property(kind))
        return "да или нет";
    if (kind == ConditionKind::VisitsBefore)
        return "две вершины: какая раньше, какая позже";
    if (kind == ConditionKind::FirstComponent)
        return "число вершин первой компоненты";
    return "число";
}

Condition condition_met_by(ConditionKind kind, LessonMethod method, CONNECTIVITY_MATRIX& matrix) {
    Condition condition;
    condition.kind = kind;
    condition.method = method;
    const LessonGraph graph = graph_of(matrix);
    switch (kind) {
    case ConditionKind::Vertices:
        condition.count = graph.vertex_count;
        break;
    case ConditionKind::Components:
        condition.count = component_count(graph);
        break;
    case ConditionKind::Edges:
        condition.count = static_cast<long long>(graph.edges.size());
        break;
    case ConditionKind::VisitsBefore: {
        const VisitOrder order = visit_order(matrix, method);
        // The first and last visited make a pair in the right order whatever lies between them.
        // With fewer than two visited there is no such pair, and 0 and 1 stand in, written as «1
        // 2».
        condition.a = order.visited.size() >= 2 ? order.visited.front() : 0;
        condition.b = order.visited.size() >= 2 ? order.visited.back() : 1;
        break;
    }
    case ConditionKind::FirstComponent: {
        const VisitOrder order = visit_order(matrix, method);
        // With no component to measure, 1 is used, the least count read_condition_value accepts
        // for this kind.
        condition.count = order.component_sizes.empty() ? 1 : order.component_sizes.front();
        break;
    }
    default:
        // The graph has the property when the condition that it has holds.
        condition.present = true;
        // Asked with `present` true, the check holds exactly when the graph has the property. A
        // graph without cycles gets false here, and so the condition «no cycles», which it meets.
        condition.present = check_conditions({condition}, matrix).front().holds;
        break;
    }
    return condition;
}

std::string condition_value_text(const Condition& c) {
    if (is_property(c.kind))
        return c.present ? "да" : "нет";
    if (c.kind == ConditionKind::VisitsBefore)
        return std::to_string(c.a + 1) + " " + std::to_string(c.b + 1);
    return std::to_string(c.count);
}

ConditionReading read_condition_value(ConditionKind kind, LessonMethod method,
                                      std::string_view text) {
    Condition condition;
    condition.kind = kind;
    condition.method = method;
    const std::vector<std::string_view> given = words(text);
    const std::string quoted = quoted_start(text, 20);
    if (is_property(kind)) {
        if (given.size() == 1 && (given[0] == "да" || given[0] == "Да"))
            condition.present = true;
        else if (given.size() == 1 && (given[0] == "нет" || given[0] == "Нет"))
            condition.present = false;
        else
            return {std::nullopt, "Условие «" + std::string(condition_kind_title(kind)) +
                                      "»: напишите «да» или «нет», а не " + quoted + "."};
        return {condition, {}};
    }
    if (kind == ConditionKind::VisitsBefore) {
        // The limit is MaxVertices, not the size of a particular graph; a vertex the graph lacks
        // is reported by check_conditions.
        const auto a = given.size() == 2 ? whole(given[0], 1, MaxVertices) : std::nullopt;
        const auto b = given.size() == 2 ? whole(given[1], 1, MaxVertices) : std::nullopt;
        if (!a || !b || *a == *b)
            return {std::nullopt, "Порядок посещения: напишите две разные вершины через пробел "
                                  "(какая раньше, какая позже), а не " +
                                      quoted + "."};
        condition.a = static_cast<int>(*a) - 1;
        condition.b = static_cast<int>(*b) - 1;
        return {condition, {}};
    }
    const long long least = kind == ConditionKind::FirstComponent ? 1 : 0;
    // One edge for each pair and one loop for each vertex: with 4 vertices, 4 * 5 / 2 = 10, which
    // is 6 pairs and 4 loops.
    const long long most = kind == ConditionKind::Edges
                               ? static_cast<long long>(MaxVertices) * (MaxVertices + 1) / 2
                               : MaxVertices;
    const auto count = given.size() == 1 ? whole(given[0], least, most) : std::nullopt;
    if (!count)
        return {std::nullopt, "Условие «" + std::string(condition_kind_title(kind)) +
                                  "»: напишите число от " + std::to_string(least) + " до " +
                                  std::to_string(most) + ", а не " + quoted + "."};
    condition.count = *count;
    return {condition, {}};
}
