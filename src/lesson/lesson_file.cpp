/*
 * Turns a lesson file into a Lesson and a Lesson back into its text. The parsed document goes down
 * through read_lesson and read_task to the readers of graphs, answers and conditions; each JSON
 * object gets a Fields of its own, closed with done() so that unknown fields are refused. A
 * ContentError thrown on the way is caught in read_lesson_text and becomes the sentence returned
 * in place of a lesson. The functions ending in _json build the same structure in a fixed order of
 * fields, and lesson_text prints it both for saving and for the checksum. Vertices count from 1 in
 * the file and from 0 in memory, so readers subtract one and writers add it back.
 */
#include "lesson_file.h"

#include "atomic_file.h"
#include "json_fields.h"
#include "sha256.h"

#include <climits>
#include <map>
#include <utility>

namespace {

// Serves both directions: read_condition looks up the kind by its key, condition_name the key by
// its kind. A new kind needs a row here and also a place in the message of read_condition, which
// lists the keys by hand.
constexpr std::pair<ConditionKind, const char*> ConditionNames[] = {
    {ConditionKind::Vertices, "vertices"},
    {ConditionKind::Components, "components"},
    {ConditionKind::Edges, "edges"},
    {ConditionKind::Loop, "loop"},
    {ConditionKind::Cycle, "cycle"},
    {ConditionKind::Isolated, "isolated"},
    {ConditionKind::Tree, "tree"},
    {ConditionKind::Forest, "forest"},
    {ConditionKind::VisitsBefore, "visits-before"},
    {ConditionKind::FirstComponent, "first-component"},
};

// Loop, Cycle, Isolated, Tree and Forest: what the graph has or is, or has not and is not.
bool is_property(ConditionKind kind) {
    // Relies on these five standing side by side in ConditionKind: a kind inserted among them
    // would be read and written with "present".
    return kind >= ConditionKind::Loop && kind <= ConditionKind::Forest;
}

const char* condition_name(ConditionKind kind) {
    for (const auto& [k, name] : ConditionNames)
        if (k == kind)
            return name;
    // The table has a row for every kind, so only a value outside the enumeration comes this far.
    return "";
}

// The most edges a graph of the program can have: every pair of its vertices and every loop.
constexpr long long MostEdges = static_cast<long long>(MaxVertices) * (MaxVertices + 1) / 2;

// `where` is the place that starts each message. The vertex count is read first because the edges
// and the names are checked against it.
LessonGraph read_graph(const Json& value, const std::string& where) {
    Fields fields(value, where);
    LessonGraph graph;
    const int n = static_cast<int>(fields.integer("vertices", 0, MaxVertices));
    graph.vertex_count = n;
    const Json& edges = fields.array("edges");
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const Json& edge = edges[k];
        const std::string what = where + ", ребро " + std::to_string(k + 1);
        // The shape is tested before edge[0] and edge[1] are touched, since indexing a constant
        // JSON array past its end is undefined.
        if (!edge.is_array() || edge.size() != 2)
            throw ContentError{what + ": нужна пара номеров вершин [a, b], а не " +
                               shown_value(edge)};
        // Without this the message below would ask for a vertex number from 1 to 0.
        if (n == 0)
            throw ContentError{what + ": в графе нет вершин"};
        // A loop such as [2, 2] is accepted, and [1, 3] is stored as (0, 2).
        graph.edges.emplace_back(static_cast<int>(integer_of(edge[0], 1, n, what)) - 1,
                                 static_cast<int>(integer_of(edge[1], 1, n, what)) - 1);
    }
    put_in_order(graph.edges);
    // The names are optional as a whole, but not one by one: the list is either left out or has a
    // non-empty, distinct name for each vertex.
    if (fields.has("names")) {
        const Json& names = fields.array("names");
        if (names.size() != static_cast<std::size_t>(n))
            fields.fail("поле «names»: имён " + std::to_string(names.size()) + ", а вершин " +
                        std::to_string(n) + " — нужно по одному имени на вершину");
        std::map<std::string, int> named;
        for (std::size_t k = 0; k < names.size(); ++k) {
            const std::string vertex = "имя вершины " + std::to_string(k + 1);
            if (!names[k].is_string())
                fields.fail(vertex + ": нужна строка, а не " + shown_value(names[k]));
            const std::string name = names[k].get<std::string>();
            if (name.empty())
                fields.fail(vertex + " пусто");
            // emplace leaves an existing entry alone, so `at` then points to the earlier vertex:
            // for ["A", "B", "A"] the message names vertices 1 and 3.
            const auto [at, fresh] = named.emplace(name, static_cast<int>(k) + 1);
            if (!fresh)
                fields.fail("имя «" + name + "» дано двум вершинам: " + std::to_string(at->second) +
                            " и " + std::to_string(k + 1));
            graph.names.push_back(name);
        }
    }
    fields.done();
    return graph;
}

OrderedJson graph_json(const LessonGraph& graph) {
    OrderedJson json;
    json["vertices"] = graph.vertex_count;
    // Made an array before the loop, so a graph without edges is written with [] and not with the
    // field missing; read_graph requires it.
    json["edges"] = OrderedJson::array();
    for (const auto& [u, v] : graph.edges)
        json["edges"].push_back({u + 1, v + 1});
    // Left out when there are none: an empty list would be refused on reading for any graph that
    // has vertices.
    if (!graph.names.empty())
        json["names"] = graph.names;
    return json;
}

const char* method_key(LessonMethod method) {
    return method == LessonMethod::DepthFirst ? "dfs" : "bfs";
}

// The two keys here must stay the same as those method_key writes.
LessonMethod read_method(Fields& fields) {
    const std::string key = fields.text("method");
    if (key != "dfs" && key != "bfs")
        fields.fail("неизвестный метод поиска «" + key + "» (бывают dfs и bfs)");
    return key == "dfs" ? LessonMethod::DepthFirst : LessonMethod::BreadthFirst;
}

// Returns the vertex 0-based. With a `vertex_count` of 0 the range is empty and any number is
// refused.
int read_vertex(Fields& fields, const char* key, int vertex_count) {
    return static_cast<int>(fields.integer(key, 1, vertex_count)) - 1;
}

WatchAnswer read_answer(const Json& value, const std::string& where, int vertex_count) {
    Fields fields(value, where + ", ответ");
    // Each has() adds 0 or 1, so both an answer with no field and one with several are caught by
    // the same test.
    const int given = fields.has("number") + fields.has("vertex") + fields.has("line");
    if (given != 1)
        fields.fail("нужно ровно одно из полей «number», «vertex» и «line»");
    WatchAnswer answer;
    if (fields.has("number")) {
        answer.kind = WatchAnswer::Kind::Number;
        answer.number = fields.integer("number", 0, INT_MAX);
    } else if (fields.has("vertex")) {
        answer.kind = WatchAnswer::Kind::Vertex;
        answer.vertex = read_vertex(fields, "vertex", vertex_count);
    } else {
        answer.kind = WatchAnswer::Kind::Line;
        const Json& line = fields.array("line");
        // A vertex may stand in the line once. An empty line is accepted; for four vertices [3, 1]
        // is stored as 2, 0, while [3, 3] is refused. integer_of has checked the range before
        // `seen` is indexed.
        std::vector<bool> seen(static_cast<std::size_t>(vertex_count), false);
        for (std::size_t k = 0; k < line.size(); ++k) {
            const int v = static_cast<int>(
                integer_of(line[k], 1, vertex_count,
                           fields.place() + ", вершина " + std::to_string(k + 1) + " строки") -
                1);
            if (seen[static_cast<std::size_t>(v)])
                fields.fail("вершина " + std::to_string(v + 1) + " стоит в строке дважды");
            seen[static_cast<std::size_t>(v)] = true;
            answer.line.push_back(v);
        }
    }
    fields.done();
    return answer;
}

// Takes only the fields that belong to the kind, and done() refuses the rest, such as a "count"
// beside "tree". The members the kind does not use keep their defaults, so two equal conditions
// compare equal.
Condition read_condition(const Json& value, const std::string& where) {
    Fields fields(value, where);
    const std::string name = fields.text("kind");
    Condition condition;
    bool known = false;
    for (const auto& [kind, key] : ConditionNames)
        if (name == key) {
            condition.kind = kind;
            known = true;
        }
    if (!known)
        fields.fail("неизвестный вид условия «" + name +
                    "» (бывают vertices, components, edges, loop, cycle, isolated, tree, "
                    "forest, visits-before, first-component)");
    if (is_property(condition.kind)) {
        condition.present = fields.flag("present");
    } else if (condition.kind == ConditionKind::VisitsBefore) {
        // The pupil's graph does not exist yet, so the bound is the most vertices a graph may
        // have, not the size of some given graph.
        condition.a = read_vertex(fields, "a", MaxVertices);
        condition.b = read_vertex(fields, "b", MaxVertices);
        if (condition.a == condition.b)
            fields.fail("вершины «a» и «b» должны быть разными, а обе — " +
                        std::to_string(condition.a + 1));
        condition.method = read_method(fields);
    } else if (condition.kind == ConditionKind::FirstComponent) {
        condition.count = fields.integer("size", 1, MaxVertices);
        condition.method = read_method(fields);
    } else {
        // Edges have a bound of their own, since loops count: 4 vertices allow 6 pairs and 4
        // loops, or 4 * 5 / 2 = 10.
        condition.count = fields.integer(
            "count", 0, condition.kind == ConditionKind::Edges ? MostEdges : MaxVertices);
    }
    fields.done();
    return condition;
}

// `number` counts from 1 and appears in every message about the task.
LessonTask read_task(const Json& value, std::size_t number) {
    const std::string bare = "задание " + std::to_string(number);
    // The kind is looked at before any Fields exists, because the place given to Fields includes
    // the kind's name. contains() goes first, as indexing a constant object by a missing key is
    // undefined.
    const Json* kind_value = value.is_object() && value.contains("kind") ? &value["kind"] : nullptr;
    const std::string name =
        kind_value && kind_value->is_string() ? kind_value->get<std::string>() : std::string();
    // The position in this array is cast to TaskKind, so the two must keep one order; task_json
    // has the same list.
    constexpr const char* Kinds[] = {"watch", "predict", "exercise", "construction"};
    int kind = -1;
    for (int k = 0; k < 4; ++k)
        if (name == Kinds[k])
            kind = k;
    // Each cause gets its own message: the constructor refuses a value that is not an object,
    // text() a "kind" that is missing, empty or not a string, and what is left is an unknown name.
    if (kind < 0) {
        Fields fields(value, bare);
        fields.text("kind");
        fields.fail("неизвестный вид задания «" + name +
                    "» (бывают watch, predict, exercise, construction)");
    }
    const std::string where = bare + " (" + task_kind_name(static_cast<TaskKind>(kind)) + ")";
    Fields fields(value, where);
    // The value is known already; this marks "kind" as read, or done() would refuse it.
    fields.text("kind");
    LessonTask task;
    switch (static_cast<TaskKind>(kind)) {
    case TaskKind::Watch: {
        WatchTask watch;
        watch.graph = read_graph(fields.get("graph"), where + ", граф");
        watch.method = read_method(fields);
        // The graph has to be read before this, since it sets the last step allowed, and the
        // answer below is checked against its vertices. The order of fields in the file does not
        // matter, as they are looked up by key.
        watch.step = fields.integer("step", 0, search_step_count(watch.graph));
        watch.question = fields.text("question");
        watch.answer = read_answer(fields.get("answer"), where, watch.graph.vertex_count);
        task = std::move(watch);
        break;
    }
    case TaskKind::Predict:
        task = PredictTask{read_graph(fields.get("graph"), where + ", граф")};
        break;
    case TaskKind::Exercise: {
        ExerciseTask exercise;
        // Equal means that both are there or neither is.
        if (fields.has("graph") == fields.has("seed"))
            fields.fail("нужно ровно одно из полей «graph» и «seed»");
        if (fields.has("graph")) {
            exercise.graph = read_graph(fields.get("graph"), where + ", граф");
        } else {
            const TaskSeedReading seed = read_task_seed(fields.text("seed"));
            if (!seed.seed)
                fields.fail("поле «seed»: " + seed.problem);
            exercise.graph = *seed.seed;
        }
        exercise.method = read_method(fields);
        task = std::move(exercise);
        break;
    }
    case TaskKind::Construction: {
        ConstructionTask construction;
        const Json& conditions = fields.array("conditions");
        if (conditions.empty())
            fields.fail("в списке «conditions» нет ни одного условия");
        for (std::size_t k = 0; k < conditions.size(); ++k)
            construction.conditions.push_back(
                read_condition(conditions[k], where + ", условие " + std::to_string(k + 1)));
        // Without the field `start` stays empty, which is different from a start graph with no
        // vertices.
        if (fields.has("start"))
            construction.start = read_graph(fields.get("start"), where + ", начальный граф");
        task = std::move(construction);
        break;
    }
    }
    fields.done();
    return task;
}

Lesson read_lesson(const Json& document) {
    Fields fields(document, "");
    // Comes before the other fields, so a results file or a newer lesson is reported as what it is
    // and not as a lesson with missing or unknown fields.
    check_format(fields, {LessonFormat, LessonFormatVersion, ResultsFormat,
                          "это файл результатов ученика, а не урок", "это не урок", "у урока",
                          "урок записан"});
    Lesson lesson;
    lesson.title = fields.text("title");
    // The introduction may be empty, but the field must be there. "results-folder" is the reverse:
    // it may be left out, but not given empty.
    lesson.introduction = fields.text("introduction", true);
    if (fields.has("results-folder"))
        lesson.results_folder = fields.text("results-folder");
    const Json& tasks = fields.array("tasks");
    // Checked before any task is read, so a list that is too long is refused as a whole.
    if (tasks.size() > static_cast<std::size_t>(LessonMaxTasks))
        fields.fail("поле «tasks»: заданий " + std::to_string(tasks.size()) +
                    ", а урок вмещает не больше " + std::to_string(LessonMaxTasks));
    for (std::size_t k = 0; k < tasks.size(); ++k)
        lesson.tasks.push_back(read_task(tasks[k], k + 1));
    fields.done();
    return lesson;
}

OrderedJson method_json(LessonMethod method) {
    return method_key(method);
}

// Writes just the fields read_condition takes for the same kind; one more would make the file
// unreadable, because done() would refuse it. The member `count` goes out as "size" for
// FirstComponent and as "count" for the kinds in the last branch.
OrderedJson condition_json(const Condition& c) {
    OrderedJson json;
    json["kind"] = condition_name(c.kind);
    if (is_property(c.kind)) {
        json["present"] = c.present;
    } else if (c.kind == ConditionKind::VisitsBefore) {
        json["a"] = c.a + 1;
        json["b"] = c.b + 1;
        json["method"] = method_json(c.method);
    } else if (c.kind == ConditionKind::FirstComponent) {
        json["size"] = c.count;
        json["method"] = method_json(c.method);
    } else {
        json["count"] = c.count;
    }
    return json;
}

// Writes the single field that matches `kind` and ignores the other members, as read_answer
// accepts exactly one.
OrderedJson answer_json(const WatchAnswer& answer) {
    OrderedJson json;
    switch (answer.kind) {
    case WatchAnswer::Kind::Number:
        json["number"] = answer.number;
        break;
    case WatchAnswer::Kind::Vertex:
        json["vertex"] = answer.vertex + 1;
        break;
    case WatchAnswer::Kind::Line:
        json["line"] = OrderedJson::array();
        for (const int v : answer.line)
            json["line"].push_back(v + 1);
        break;
    }
    return json;
}

OrderedJson task_json(const LessonTask& task) {
    constexpr const char* Kinds[] = {"watch", "predict", "exercise", "construction"};
    OrderedJson json;
    // The index of the variant picks the key, so the list must follow the order of alternatives in
    // LessonTask.
    json["kind"] = Kinds[task.index()];
    if (const auto* watch = std::get_if<WatchTask>(&task)) {
        json["graph"] = graph_json(watch->graph);
        json["method"] = method_json(watch->method);
        json["step"] = watch->step;
        json["question"] = watch->question;
        json["answer"] = answer_json(watch->answer);
    } else if (const auto* predict = std::get_if<PredictTask>(&task)) {
        json["graph"] = graph_json(predict->graph);
    } else if (const auto* exercise = std::get_if<ExerciseTask>(&task)) {
        if (const auto* graph = std::get_if<LessonGraph>(&exercise->graph))
            json["graph"] = graph_json(*graph);
        else
            json["seed"] = task_seed_text(std::get<TaskSeed>(exercise->graph));
        json["method"] = method_json(exercise->method);
    } else {
        // The three other alternatives have been ruled out above, so this get does not throw.
        const auto& construction = std::get<ConstructionTask>(task);
        json["conditions"] = OrderedJson::array();
        for (const Condition& c : construction.conditions)
            json["conditions"].push_back(condition_json(c));
        if (construction.start)
            json["start"] = graph_json(*construction.start);
    }
    return json;
}

} // namespace

LessonReading read_lesson_text(std::string_view text, const std::string& file_name) {
    try {
        return {read_lesson(parse_document(text)), {}};
    } catch (const ContentError& e) {
        // The reading holds either a lesson or a sentence. The message already carries its place
        // in the document; the file's name and the full stop are added here.
        return {std::nullopt, "Урок «" + file_name + "» не прочитан: " + sentence_end(e.message)};
    }
}

LessonReading read_lesson_file(const std::string& path) {
    const FileBytes file = read_file_bytes(path, LessonMaxBytes, "урок");
    // This sentence already names the file, so it is returned as it is.
    if (!file.problem.empty())
        return {std::nullopt, file.problem};
    return read_lesson_text(file.bytes, path);
}

// Equal lessons give the same text, since the order of fields is fixed here and the layout in
// json_text.
std::string lesson_text(const Lesson& lesson) {
    OrderedJson json;
    json["format"] = LessonFormat;
    // The program's own version is written, whatever version the lesson was read from.
    json["version"] = LessonFormatVersion;
    json["title"] = lesson.title;
    json["introduction"] = lesson.introduction;
    if (!lesson.results_folder.empty())
        json["results-folder"] = lesson.results_folder;
    json["tasks"] = OrderedJson::array();
    for (const LessonTask& task : lesson.tasks)
        json["tasks"].push_back(task_json(task));
    return json_text(json);
}

std::string write_lesson_file(const std::string& path, const Lesson& lesson) {
    return write_file_atomically(path, lesson_text(lesson));
}

// Taken over the canonical text and not the file's bytes, so other spacing or another order of
// fields in the file leaves it unchanged. Any change to the keys, their order, the version or the
// layout changes the checksums of lessons that have not been edited.
std::string lesson_checksum(const Lesson& lesson) {
    return sha256_hex(lesson_text(lesson));
}
