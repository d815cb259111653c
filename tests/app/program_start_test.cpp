// The guarded block around the program's start: a failure there is shown and ends the program
// with a code that says so.
#include "program_start.h"

#include "app_fixture.h"

#include <functional>
#include <new>
#include <string>

namespace {

class ProgramStart : public AppFixture {};

TEST_F(ProgramStart, AFailureIsShownWithWhatFailedAndEndsWithOne) {
    struct Case {
        const char* what;
        std::function<void()> start;
        std::string shown;
    };
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, OutOfMemoryText},
        {"the program's own", [] { throw Exception("Окно не создано."); }, "Окно не создано."},
        {"of a foreign kind", [] { throw 42; },
         "Программа не запустилась: непредвиденная ошибка при запуске."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Modal().Clear();
        EXPECT_EQ(RunGuarded(c.start), 1);
        ASSERT_EQ(Modal().shown.size(), 1u);
        EXPECT_TRUE(Modal().shown[0].exception);
        EXPECT_EQ(Modal().shown[0].text, c.shown);
    }
    Modal().Clear();
    EXPECT_EQ(RunGuarded([] {}), 0);
    EXPECT_TRUE(Modal().shown.empty());
}

} // namespace
