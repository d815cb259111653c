#pragma once

#include "button.h"
#include "combo_box.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "line_edit.h"
#include "list_view.h"
#include "spin_edit.h"

#include "lesson.h"

#include <optional>
#include <string>

// «Новый урок»: the teacher's small editor of a lesson. The graph the main window shows is added
// as a task of a kind (a watch task at the step the window shows), an exercise also at a level;
// the tasks are put in order or removed; the task chosen in the list gets its search, its step,
// question and answer, or its conditions. The lesson is saved as a lesson file, and its sheet of
// tasks, with or without the answers, is printed or written as PDF.
class TLessonEditorForm : public TForm {
public:
    explicit TLessonEditorForm(TComponent* AOwner);
    ~TLessonEditorForm() override;

    TLabel* TitleLabel;
    TLineEdit* TitleEdit;
    TLabel* IntroLabel;
    TLineEdit* IntroEdit;
    TLabel* FolderLabel;
    TLineEdit* FolderEdit;
    TLabel* TasksLabel;
    TListView* TaskList;
    TButton* UpButton;
    TButton* DownButton;
    TButton* RemoveButton;
    TLabel* KindLabel;
    TComboBox* KindCombo;
    TButton* AddButton;
    TLabel* LevelLabel;
    TComboBox* LevelCombo;
    TButton* AddLevelButton;
    TLabel* ChosenLabel;
    TLabel* MethodLabel;
    TComboBox* MethodCombo;
    // A watch task's step, question and answer.
    TLabel* StepLabel;
    TCSpinEdit* StepEdit;
    TLabel* StepsLabel;
    TLabel* QuestionLabel;
    TLineEdit* QuestionEdit;
    TLabel* AnswerLabel;
    TComboBox* AnswerKindCombo;
    TLineEdit* AnswerEdit;
    TButton* FromSearchButton;
    // A construction task's conditions.
    TListView* ConditionList;
    TComboBox* ConditionKindCombo;
    TLineEdit* ConditionValueEdit;
    TButton* AddConditionButton;
    TButton* RemoveConditionButton;
    TEdit* StatusEdit;
    TButton* OpenButton;
    TButton* SaveButton;
    TButton* PrintButton;
    TButton* PdfButton;

    void AddButtonClick(TObject* Sender);
    void AddLevelButtonClick(TObject* Sender);
    void UpButtonClick(TObject* Sender);
    void DownButtonClick(TObject* Sender);
    void RemoveButtonClick(TObject* Sender);
    void TaskListSelect(TObject* Sender);
    void FromSearchButtonClick(TObject* Sender);
    void ConditionKindComboChange(TObject* Sender);
    void AddConditionButtonClick(TObject* Sender);
    void RemoveConditionButtonClick(TObject* Sender);
    void OpenButtonClick(TObject* Sender);
    void SaveButtonClick(TObject* Sender);
    void PrintButtonClick(TObject* Sender);
    void PdfButtonClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    // Starts a new lesson with no task.
    void NewLesson();
    // The lesson as the fields show it; false, with the reason shown, when a field of the task
    // chosen cannot be taken.
    bool TakeFields();
    const Lesson& CurrentLesson() const { return lesson_; }
    // The lesson has changes that are not saved.
    bool Changed() const { return changed_; }
    // Asks whether the changes are to be saved; false when the user gave up.
    bool ChangesMayGo();

private:
    // Shows the task list, with `chosen` selected, and the fields of the chosen task.
    void ShowTasks(int chosen);
    void ShowChosen();
    void AddTask(LessonTask task);
    void Say(const std::string& text);
    // The search the fields of the chosen task name.
    LessonMethod ChosenMethod() const;
    // The lesson checked as a lesson file reads it; false, with the reason shown, when it would be
    // refused.
    bool Checked();
    std::optional<bool> AskAnswers(const char* title);

    Lesson lesson_;
    std::string path_;
    // The task whose fields are shown, or -1.
    int chosen_ = -1;
    bool changed_ = false;
};

extern TLessonEditorForm* LessonEditorForm;

// «Новый урок...»: opens the editor with a new lesson, once the changes of the lesson it shows are
// saved or given up.
void NewLessonInEditor();
