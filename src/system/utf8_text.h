#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text as the programs check it and show it in their messages.

// The length of the UTF-8 character that begins at bytes[i]; 0 when the bytes there are not a
// well-formed UTF-8 character (overlong forms, surrogates and anything above U+10FFFF included);
// -1 when they begin one that runs past the end of `bytes`.
int utf8_length(std::string_view bytes, std::size_t i);

// Whether `bytes` is well-formed UTF-8 throughout.
bool is_utf8(std::string_view bytes);

// Bytes as they can be shown in a message: UTF-8 characters as they are, control characters and
// stray bytes as \xNN. `cut` says the bytes are the start of something longer: a character cut
// off at the end is dropped and "…" is added.
std::string shown_text(std::string_view bytes, bool cut = false);
