/*
 * Swaps single parts of the program's environment by copying the whole, changing the copy and
 * installing it, so the parts not touched keep their present values.
 */
#include "test_environment.h"

void ChangeEnvironment(const std::function<void(Environment&)>& change) {
    Environment environment = ProgramEnvironment();
    change(environment);
    UseEnvironment(std::move(environment));
}

void SetAvailableMemory(std::function<std::uint64_t()> source) {
    // The default is filled in here; the other two setters store an empty function as given.
    if (!source)
        source = [] { return std::uint64_t{16'000'000'000}; };
    ChangeEnvironment([&source](Environment& e) { e.available_memory = std::move(source); });
}

void SetWindowFrames(std::function<TFrameWidths(const TForm&)> source) {
    ChangeEnvironment([&source](Environment& e) { e.platform.WindowFrame = std::move(source); });
}

void SetProgressClock(std::function<long long()> clock) {
    ChangeEnvironment([&clock](Environment& e) { e.platform.Clock = std::move(clock); });
}
