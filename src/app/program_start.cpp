/*
 * Runs the given function and turns an exception that escapes it into an error box and exit code
 * 1; a normal return gives 0.
 */
#include "program_start.h"

#include "application.h"

#include <exception>

namespace {

constexpr int ExitFailed = 1;

} // namespace

int RunGuarded(const std::function<void()>& program) {
    try {
        program();
        return 0;
    } catch (const std::exception& e) {
        Application->ShowException(e);
    } catch (...) {
        Application->ShowException(
            Exception("Программа не запустилась: непредвиденная ошибка при запуске."));
    }
    return ExitFailed;
}
