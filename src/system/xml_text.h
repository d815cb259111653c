#pragma once

#include <string>
#include <string_view>

// Appends `text` with the characters that XML and HTML give a meaning to (& < > " ') escaped.
void append_xml_escaped(std::string& out, std::string_view text);
