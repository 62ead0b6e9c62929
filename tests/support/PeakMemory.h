#pragma once
// PeakMemory: the process's peak resident memory since a chosen moment, read from the kernel
// (VmHWM in /proc/self/status, set back to the current resident memory through clear_refs), so
// that a test can bound what one operation makes the process hold at its worst.

#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

class PeakMemory {
public:
    // Starts measuring now; false when the kernel does not let the peak be set back.
    bool Start() {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.close();
        if (!clear) {
            return false;
        }
        const std::optional<std::size_t> resident = Read("VmRSS:");
        const std::optional<std::size_t> peak = Read("VmHWM:");
        if (!resident || !peak) {
            return false;
        }
        start = *resident;
        // Resident memory can grow between the two reads, never shrink below the new peak.
        return *peak <= *resident + (std::size_t{1} << 20);
    }

    // How far the peak rose above the resident memory at Start, in bytes.
    std::size_t RiseBytes() const {
        const std::size_t peak = Read("VmHWM:").value_or(0);
        return peak > start ? peak - start : 0;
    }

private:
    // A "kB" figure of /proc/self/status, in bytes.
    static std::optional<std::size_t> Read(std::string_view field) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with(field)) {
                std::istringstream value(line.substr(field.size()));
                std::size_t kilobytes = 0;
                if (value >> kilobytes) {
                    return kilobytes * 1024;
                }
            }
        }
        return std::nullopt;
    }

    std::size_t start = 0;
};
