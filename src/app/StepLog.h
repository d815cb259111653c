#pragma once

#include "form.h"
#include "list_view.h"

#include <cstddef>
#include <string>
#include <vector>

// The step log «Ход поиска»: every step made so far on the current graph, one row a step, with
// the columns of the trace and a sentence that explains the step. The present step's row is
// selected; a click on a row, or Enter on it, goes to that step.
class TStepLogForm : public TForm {
public:
    explicit TStepLogForm(TComponent* AOwner);
    ~TStepLogForm() override;

    TListView* ListView1;

    void ListView1Choose(TObject* Sender);

    // The rows belong to a new graph now.
    void ForgetCachedStack() { cached_step_ = 0; }

private:
    std::string CellText(int row, int column);

    // The stack after the step last asked for: one row's cells need it twice.
    std::size_t cached_step_ = 0;
    std::vector<int> cached_stack_;
};

extern TStepLogForm* StepLogForm;

// Opens the step log window beside the main window, or brings it to the front.
void ShowStepLog();
// Brings the step log window, when it is open, to the present step.
void FollowStepInLog();
