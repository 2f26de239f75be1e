#pragma once

#include <fstream>
#include <string>

// Resident memory of a process ("self" or a process id), in MiB; 0 when it cannot be read.
inline double residentMiB(const std::string& process = "self")
{
    std::ifstream status("/proc/" + process + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}
