// Reads a line of XML with pugixml and a line of JSON with nlohmann-json, Cyrillic names included
// (the sources are UTF-8, as the program's); exits non-zero, saying which, when either reads
// otherwise.
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <iostream>
#include <string>

int main() {
    int failures = 0;
    auto check = [&failures](bool holds, const char* what) {
        std::cout << (holds ? "ok: " : "FAILED: ") << what << '\n';
        failures += holds ? 0 : 1;
    };

    pugi::xml_document xml;
    const char graph[] =
        R"(<graph><node id="А"/><node id="Б"/><edge source="А" target="Б"/></graph>)";
    const pugi::xml_parse_result parsed = xml.load_string(graph);
    check(parsed &&
              xml.child("graph").child("edge").attribute("target").value() == std::string("Б"),
          "pugixml reads a graph's edge");

    const auto lesson = nlohmann::json::parse(R"({"title": "Урок", "tasks": [3, 1, 4]})");
    check(lesson.at("title").get<std::string>() == "Урок" && lesson.at("tasks").size() == 3,
          "nlohmann-json reads a lesson's title and tasks");

    std::cout << (2 - failures) << " passed, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
