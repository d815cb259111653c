#pragma once

// How the sentences of a method name its line and the end of it that the method works from: the
// stack and its top, or the queue and its front. The step sentences and the sentences on a pupil's
// wrong action are written once, in these words.

#include <string_view>

struct LineWords {
    std::string_view empty;       // «Стек пуст»
    std::string_view empty_lower; // «стек пуст»
    std::string_view not_empty;   // «Стек не пуст»
    std::string_view at_end; // «наверху стека»: where the vertex worked from stands
    std::string_view at_end_short;   // «наверху»
    std::string_view in_line;        // «в стеке»
    std::string_view put_in;         // «кладём её в стек»
    std::string_view take_off;       // «снимаем со стека»
    std::string_view take_off_early; // «снимать её со стека»
    std::string_view taken_off;      // «снята со стека»
    std::string_view take_off_now;   // «снять со стека»
};

inline constexpr LineWords StackWords = {
    "Стек пуст",        "стек пуст",        "Стек не пуст",
    "наверху стека",    "наверху",          "в стеке",
    "кладём её в стек", "снимаем со стека", "снимать её со стека",
    "снята со стека",   "снять со стека",
};

inline constexpr LineWords QueueWords = {
    "Очередь пуста",       "очередь пуста",      "Очередь не пуста",
    "в начале очереди",    "в начале",           "в очереди",
    "ставим её в очередь", "убираем из очереди", "убирать её из очереди",
    "убрана из очереди",   "убрать из очереди",
};
