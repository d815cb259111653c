// Choosing the method of the search: the menu's items, the line under the drawing, and the search
// going back to its start with the method chosen.
#include "Unit1Method.h"

#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1Presenter.h"

#include "search_method.h"

#include <algorithm>

namespace {

// The stack line's laid-out place, and the room between it and its label.
constexpr int LineLeft = 43;
constexpr int LineRight = 721;
constexpr int LabelGap = 8;

void CheckChosenItem() {
    const auto methods = search_methods();
    for (std::size_t k = 0; k < methods.size() && k < Form1->MethodItems.size(); ++k)
        Form1->MethodItems[k]->SetChecked(methods[k] == Search.method);
}

} // namespace

void ShowLineCaption() {
    TLabel* label = Form1->Label4;
    TEdit* line = Form1->Edit1;
    label->SetCaption(std::string(Search.method->line_caption()));
    // The depth-first search's «Стек:» and line stand as laid out, whatever the font's widths.
    const int left = Search.method == &DepthFirstSearch()
                         ? LineLeft
                         : std::max(LineLeft, label->Left() + label->Width() + LabelGap);
    line->SetBounds(left, line->Top(), LineRight - left, line->Height());
}

void ChooseSearchMethod(const SearchMethod& method) {
    if (SearchLocked() || Search.method == &method)
        return;
    Search.method = &method;
    CheckChosenItem();
    ShowLineCaption();
    if (CurrentMatrix != nullptr)
        RestartShownSearch();
}

void TForm1::MethodItemClick(TObject* Sender) {
    const auto methods = search_methods();
    for (std::size_t k = 0; k < methods.size() && k < MethodItems.size(); ++k)
        if (MethodItems[k] == Sender)
            ChooseSearchMethod(*methods[k]);
}
