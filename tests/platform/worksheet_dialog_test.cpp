// The worksheet dialog, by the keyboard, as a teacher uses it.
#include "worksheet_dialog.h"

#include "form.h"
#include "keyboard.h"
#include "print_view.h"
#include "scripted_modal_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Keys {
    const char* name;
    long long step_shown;
    std::vector<int> keys;
    bool offered;
    bool accepted;
    bool from_step_shown;
    bool key;
};

// GIVEN the dialog offering (or not) the step the window shows, WHEN the keys are pressed, THEN
// the choices are those the keys made, and Escape leaves them as they were.
TEST(WorksheetDialog, TheKeysMakeTheChoices) {
    ScriptedModalHost& modal = ScriptedModalHost::Current();
    TForm form(nullptr);
    form.Show();
    for (const Keys& c : {
             Keys{"as it opens", 7, {VK_RETURN}, true, true, false, true},
             // The arrow moves to the second start, Tab to the key, Space takes the key away.
             Keys{"from step 7, no key",
                  7,
                  {VK_DOWN, VK_TAB, VK_SPACE, VK_RETURN},
                  true,
                  true,
                  true,
                  false},
             // Before the first step the second start cannot be taken.
             Keys{"nothing shown yet", 0, {VK_DOWN, VK_RETURN}, false, true, false, true},
             Keys{"given up", 7, {VK_DOWN, VK_TAB, VK_SPACE, VK_ESCAPE}, true, false, false, true},
         }) {
        SCOPED_TRACE(c.name);
        modal.Clear();
        modal.worksheet_dialog = RunRealWorksheetDialog;
        TWorksheetDialog dialog(&form);
        dialog.StepShown = c.step_shown;
        bool offered = !c.offered;
        WhenWorksheetDialogOpens([&] {
            offered = WorksheetDialogOffersStepShown();
            for (const int key : c.keys)
                PressKey(key);
        });
        EXPECT_EQ(dialog.Execute(), c.accepted);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(dialog.FromStepShown, c.from_step_shown);
        EXPECT_EQ(dialog.Key, c.key);
    }
    modal.worksheet_dialog = nullptr;
}

} // namespace
