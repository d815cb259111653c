#pragma once

#include "component.h"

#include <cstddef>
#include <string>
#include <vector>

// A small modal dialog that asks for a few whole numbers, one field each, every one in
// MinValue..MaxValue. «ОК» takes them only when each field holds such a number; otherwise the
// dialog says under the fields which one is wrong and why, puts the focus on it and stays open.
class TNumbersDialog : public TComponent {
public:
    explicit TNumbersDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string Title;
    // What each field asks for ("Первая вершина"): the dialog has one field per label.
    std::vector<std::string> Labels;
    int MinValue = 1;
    int MaxValue = 1;
    // The numbers taken, one per label, once Execute has returned true.
    std::vector<int> Values;

    // Shows the dialog modally; true when the user gave a number for every field and chose «ОК».
    bool Execute();

    // Why `text`, typed into field `index`, is not a number the dialog takes, as the dialog says
    // it; empty when it is one.
    std::string Refusal(std::size_t index, const std::string& text) const;
    // The number that `text` stands for, once Refusal has found nothing wrong with it.
    static int Number(const std::string& text);
};
