#pragma once

#include "edit.h"
#include "form.h"
#include "list_view.h"
#include "listeners.h"

#include "step_effect.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// The step log «Ход поиска»: every step made so far on the current graph, one row a step, with
// the columns of the trace and a sentence that explains the step, wrapped onto as many lines as it
// needs. The present step's row is selected and kept in sight as the search moves; a click on a
// row, or Enter on it, goes to that step. Under the rows a note says what became of the search
// that the rows do not show (an edit started it again, or an exercise ended with its summary),
// until the next graph. The window can be
// resized; it opens at a size that shows every column.
class TStepLogForm : public TForm {
public:
    explicit TStepLogForm(TComponent* AOwner);
    ~TStepLogForm() override;

    TListView* ListView1;
    // The note under the rows, shown only while there is one.
    TEdit* NoteEdit;

    void ListView1Choose(TObject* Sender);
    void FormResize(TObject* Sender);
    void FormFramed(TObject* Sender);

    // The width that shows every column with the sentences on a few lines, and the least width
    // that still shows every column.
    int WantedWidth() const;
    int LeastWidth() const;

private:
    // The columns name the lines and steps of the method chosen now.
    void FollowMethod();
    // The rows are the steps made now, the present one selected.
    void FollowPresentStep();
    // The rows belong to another graph now.
    void ForgetRows();
    // The note as it stands, and the rows above it.
    void ShowNote();
    std::string CellText(int row, int column);
    TColor CellSwatch(int row, int column);
    // The values of step `step`'s row.
    StepRow Row(std::size_t step);
    const std::vector<int>& StackAfter(std::size_t step);
    const std::string& Explanation(std::size_t step);

    bool placed_by_own_frame_ = false;
    // The method whose steps the rows show.
    const SearchMethod* shown_method_ = nullptr;
    // The stack after the step last asked for: one row's cells need it twice.
    std::size_t cached_step_ = 0;
    std::vector<int> cached_stack_;
    // The sentences of the rows lately in sight: a row's height and its paint both ask for its
    // sentence, which costs a scan of a matrix row.
    std::unordered_map<std::size_t, std::string> explanations_;
    Registrations listening_;
};

extern TStepLogForm* StepLogForm;

// Opens the step log window beside the main window, or brings it to the front.
void ShowStepLog();
// Keeps the log's note from the program's start, whether the log is open or not.
void KeepStepLogNote(Registrations& listening);
