/*
 * Exercises the application object in three ways: exceptions leaving a click handler, a message
 * box, and the event loop ending with the main window. The first two read what the shared modal
 * host recorded in `shown`, so they clear it before acting and their counts start from zero. The
 * third enters the loop itself and closes the window from a timer.
 */
#include "application.h"
#include "button.h"
#include "form.h"
#include "scripted_modal_host.h"
#include "timer.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

struct Escaping {
    const char* what;
    std::function<void()> raise;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its label; the
// struct has no stream operator of its own.
void PrintTo(const Escaping& e, std::ostream* out) {
    *out << e.what;
}

class HandlerExceptions : public testing::TestWithParam<Escaping> {};

TEST_P(HandlerExceptions, AreShownInTheExceptionBoxAndTheProgramGoesOn) {
    ScriptedModalHost& modal = ScriptedModalHost::Current();
    modal.Clear();
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        // Counted before the throw, so a run that ends in an exception still counts.
        ++clicks;
        GetParam().raise();
    };
    form.Show();

    button->Click();
    // Fatal on a mismatch, because the lines below index `shown[0]`.
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_TRUE(modal.shown[0].exception);
    EXPECT_EQ(modal.shown[0].text, GetParam().shown);
    EXPECT_EQ(modal.shown[0].caption, Application->Title());

    // The window keeps working: the next click runs the handler again.
    button->Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(modal.shown.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HandlerExceptions,
    testing::Values(Escaping{"own", [] { throw Exception("Файл не найден."); }, "Файл не найден."},
                    Escaping{"out of memory", [] { throw std::bad_alloc(); }, OutOfMemoryText},
                    Escaping{"standard", [] { throw std::runtime_error("broken"); }, "broken"},
                    Escaping{"foreign", [] { throw 42; }, ""}),
    [](const testing::TestParamInfo<Escaping>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "out of memory" becomes
        // "out_of_memory".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(Application, TitleIsTheProgramsNameAndMessageBoxesGoThroughTheHost) {
    ScriptedModalHost& modal = ScriptedModalHost::Current();
    modal.Clear();
    EXPECT_FALSE(Application->Title().empty());
    EXPECT_FALSE(Application->ExeName().empty());
    EXPECT_EQ(Application->MessageBox("Текст", "Заголовок", MB_OK), IDOK);
    ASSERT_EQ(modal.shown.size(), 1u);
    EXPECT_EQ(modal.shown[0].text, "Текст");
    EXPECT_EQ(modal.shown[0].caption, "Заголовок");
    EXPECT_FALSE(modal.shown[0].exception);
}

// Another window stays open, so only the main window's own rule can end the loop; were it missing,
// the other window is closed after two seconds and Qt's rule for the last window ends it instead.
TEST(Application, ClosingTheMainWindowEndsTheEventLoop) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    EXPECT_EQ(Application->MainForm(), main);
    TForm other(nullptr);
    other.Show();
    int ticks = 0;
    bool gave_up = false;
    auto* timer = new TTimer(main);
    timer->SetInterval(10);
    timer->OnTimer = [&](TObject*) {
        // The first tick closes the main window from inside the running loop. The fallback comes
        // at 200 ticks of 10 ms, the two seconds above.
        if (++ticks == 1) {
            main->Close();
        } else if (ticks == 200) {
            gave_up = true;
            other.Close();
        }
    };
    Application->Run();
    EXPECT_GE(ticks, 1);
    EXPECT_FALSE(gave_up);
    delete main;
    // The application must drop its pointer once the form is deleted.
    EXPECT_EQ(Application->MainForm(), nullptr);
}

} // namespace
