#pragma once

// A graph or an edit that the program does not take, told to the user the one way: a message box
// with the error icon, captioned with what was not done, its text saying why. Long work keeps its
// refusal until its progress window is gone, and then tells it.

#include <optional>
#include <string>

// The captions: what was not done.
inline constexpr const char* GraphNotMadeCaption = "Граф не создан";
inline constexpr const char* GraphNotLoadedCaption = "Граф не загружен";
inline constexpr const char* GraphNotPastedCaption = "Граф не вставлен";
inline constexpr const char* GraphNotEditedCaption = "Граф не изменён";
// The current graph was already gone when the memory ran out.
inline constexpr const char* GraphGoneCaption = "Граф удалён";

struct Refusal {
    const char* caption = GraphNotMadeCaption;
    std::string why;
};

// Tells the refusal, if there is one.
void Refuse(const std::optional<Refusal>& refusal);
inline void Refuse(const char* caption, const std::string& why) {
    Refuse(Refusal{caption, why});
}
