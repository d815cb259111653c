// The run controls of each run mode, from one table.
#include "Unit1RunModes.h"

#include "Unit1.h"

namespace {

struct RunControls {
    bool timer;
    int tag; // the timer's and «Авторежим»'s: 1 while the automatic run steps
    const char* caption;
    const char* item_caption; // the menu bar's twin of «Авторежим», with its letter
    bool step_button;
    bool auto_button;
    bool delay;
};

RunControls ControlsOf(RunMode mode) {
    switch (mode) {
    case RunMode::Ready:
        return {false, 0, "Авторежим", "&Авторежим", true, true, true};
    case RunMode::Auto:
        return {true, 1, "Стоп", "Сто&п", false, true, false};
    case RunMode::NoGraph:
    case RunMode::Finished:
    case RunMode::Exercise:
        break;
    }
    return {false, 0, "Авторежим", "&Авторежим", false, false, false};
}

} // namespace

void SetRunMode(RunMode mode) {
    const RunControls c = ControlsOf(mode);
    Form1->Button8->SetCaption(c.caption);
    Form1->AutoRunItem->SetCaption(c.item_caption);
    Form1->Timer1->Tag = c.tag;
    Form1->CSpinEdit5->SetEnabled(c.delay);
    Form1->Label2->SetEnabled(c.delay);
    if (c.timer)
        Form1->Timer1->SetInterval(Form1->CSpinEdit5->Value());
    Form1->Button6->SetEnabled(c.step_button);
    Form1->Button8->SetEnabled(c.auto_button);
    Form1->Timer1->SetEnabled(c.timer);
    Form1->Button8->Tag = c.tag;
}
