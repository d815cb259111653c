#pragma once

// What the window program learns from the machine it runs on, in one place: the memory available,
// the random generator's draws, the screen's work area, the windows' frames, the time and where the
// program lies. The program puts the real sources in place at start; tests put in their own, all
// at once.

#include "platform_environment.h"

#include <cstdint>
#include <functional>
#include <string>

struct Environment {
    // The memory a new graph may take, in bytes.
    std::function<std::uint64_t()> available_memory;
    // The random graph's draws of 0..32767; empty: the generator's own.
    std::function<int()> random_draws;
    // The variant of each new practice task, 0..9999; empty: drawn by the system's random device.
    std::function<int()> task_variants;
    // The work area, the frames and the clock of the platform layer; each empty: the system's.
    TPlatformEnvironment platform;
    // The program's own file, beside which what is installed with it is found (the guide); empty:
    // the running program's.
    std::function<std::string()> program_file;
};

// The machine's own sources.
Environment MachineEnvironment();
// Puts `environment` in place for every part of the program.
void UseEnvironment(Environment environment);
const Environment& ProgramEnvironment();

// The program's own file, as the environment names it.
std::string ProgramFile();
