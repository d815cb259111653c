#pragma once

// The process's resident high-water mark (VmHWM) in MB, and its reset. It is process-wide: it
// includes the windows and whatever graph was current before, so a benchmark resets it first.

#include <fstream>
#include <string>

inline void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline double PeakResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib * 1024 / 1e6;
        }
        std::getline(status, key);
    }
    return 0;
}
