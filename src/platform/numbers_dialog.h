#pragma once

#include "component.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What a field of the numbers dialog holds: its number, or the sentence that says what is wrong.
struct TNumberReading {
    int Value = 0;
    std::string Problem;
};

// A small modal dialog that asks for a few whole numbers, one field each, read by Read. «ОК» takes
// them only when Read takes each field's text; otherwise the dialog says under the fields which
// one is wrong and why, puts the focus on it and stays open.
class TNumbersDialog : public TComponent {
public:
    explicit TNumbersDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string Title;
    // What each field asks for ("Первая вершина"): the dialog has one field per label.
    std::vector<std::string> Labels;
    // Reads the text typed into field `index`.
    std::function<TNumberReading(std::size_t index, const std::string& text)> Read;
    // The numbers taken, one per label, once Execute has returned true; those there before it is
    // shown fill the first fields, each written as Show writes it (unset: its digits).
    std::vector<int> Values;
    std::function<std::string(int value)> Show;

    // Shows the dialog modally; true when the user gave a number for every field and chose «ОК».
    bool Execute();
};
