/*
 * Keeps the program's one current set of machine sources, replaced whole by UseEnvironment, which
 * also passes the draws and platform part on.
 */
#include "Environment.h"

#include "application.h"

#include "random_graph.h"
#include "system_memory.h"

#include <utility>

namespace {

Environment& Current() {
    // Built on the first call, so reads before any UseEnvironment get the machine's memory source.
    static Environment environment = MachineEnvironment();
    return environment;
}

} // namespace

Environment MachineEnvironment() {
    Environment machine;
    machine.available_memory = [] { return AvailableMemoryBytes(); };
    return machine;
}

void UseEnvironment(Environment environment) {
    if (!environment.available_memory)
        environment.available_memory = MachineEnvironment().available_memory;
    // Both parts are handed on before the move below leaves environment's members unspecified.
    SetRandomDraws(environment.random_draws);
    SetPlatformEnvironment(environment.platform);
    Current() = std::move(environment);
}

const Environment& ProgramEnvironment() {
    return Current();
}

std::string ProgramFile() {
    const Environment& environment = Current();
    return environment.program_file ? environment.program_file() : Application->ExeName();
}
