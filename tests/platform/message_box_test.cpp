// The real boxes, Qt's own, found among the program's windows while they are open and closed as a
// user would close them.
#include "application.h"
#include "box_closer.h"
#include "button.h"
#include "form.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

namespace {

TEST(RealMessageBox, ShowsItsTextCaptionAndIconUntilItIsClosed) {
    struct Case {
        int flags;
        int icon;
    };
    for (const Case c : {Case{MB_OK, 0}, Case{MB_OK | MB_ICONINFORMATION, MB_ICONINFORMATION},
                         Case{MB_OK | MB_ICONERROR, MB_ICONERROR}}) {
        SCOPED_TRACE(c.flags);
        BoxCloser closer([](const TMessageBoxView&) { return true; });
        EXPECT_EQ(
            Application->MessageBox("Выявлено компонент связности: 3", "Работа завершена", c.flags),
            IDOK);
        ASSERT_EQ(closer.seen.size(), 1u);
        EXPECT_EQ(closer.seen[0].Text, "Выявлено компонент связности: 3");
        EXPECT_EQ(closer.seen[0].Caption, "Работа завершена");
        EXPECT_EQ(closer.seen[0].Icon, c.icon);
        EXPECT_EQ(closer.forced, 0);
        EXPECT_TRUE(OpenMessageBoxes().empty());
    }
}

// A file's name in a box is shown as its characters, whatever they look like: markup in a name is
// not rendered, in a message box, an exception box and the question before a file is replaced.
TEST(RealMessageBox, ShowsAFileNameThatLooksLikeMarkupAsItIs) {
    const std::string text = "Файл \"<b>жирный.txt\" не загружен: <img src=x>.";
    BoxCloser closer([](const TMessageBoxView&) { return true; });
    Application->MessageBox(text, "Граф не загружен", MB_OK | MB_ICONERROR);
    Application->ShowException(Exception(text));
    ASSERT_EQ(closer.seen.size(), 2u);
    for (const TMessageBoxView& box : closer.seen)
        EXPECT_EQ(box.Text, text);
}

struct Escaping {
    const char* what;
    std::function<void()> raise;
    std::string shown;
};

// What escapes a handler shows in the real exception box with the error icon and the program's
// title, and the window goes on answering.
TEST(RealExceptionBox, ShowsTheMessageWithTheErrorIconAndTheProgramGoesOn) {
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    form.Show();
    for (const Escaping& e :
         {Escaping{"own", [] { throw Exception("Файл не найден."); }, "Файл не найден."},
          Escaping{"out of memory", [] { throw std::bad_alloc(); }, OutOfMemoryText},
          Escaping{"foreign", [] { throw 42; }, ""}}) {
        SCOPED_TRACE(e.what);
        int clicks = 0;
        button->OnClick = [&](TObject*) {
            ++clicks;
            e.raise();
        };
        BoxCloser closer([](const TMessageBoxView&) { return true; });
        button->Click();
        button->Click();
        EXPECT_EQ(clicks, 2);
        ASSERT_EQ(closer.seen.size(), 2u);
        for (const TMessageBoxView& box : closer.seen) {
            EXPECT_EQ(box.Text, e.shown);
            EXPECT_EQ(box.Caption, Application->Title());
            EXPECT_EQ(box.Icon, MB_ICONERROR);
        }
        EXPECT_EQ(closer.forced, 0);
    }
}

} // namespace
