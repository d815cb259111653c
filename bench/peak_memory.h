#pragma once

// The process's resident high-water mark (VmHWM) in MB, and its reset; the resident memory now. It
// is process-wide: it includes the windows and whatever graph was current before, so a benchmark
// resets it first.

#include <fstream>
#include <string>

inline void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

namespace peak_memory_detail {
inline double StatusMB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == field) {
            double kib = 0;
            status >> kib;
            return kib * 1024 / 1e6;
        }
        std::getline(status, key);
    }
    return 0;
}
} // namespace peak_memory_detail

inline double PeakResidentMB() {
    return peak_memory_detail::StatusMB("VmHWM:");
}

// The resident memory now, in MB.
inline double ResidentMB() {
    return peak_memory_detail::StatusMB("VmRSS:");
}
