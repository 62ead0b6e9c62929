#pragma once
// RunProgram: runs a shell command line and keeps what it printed (standard output and standard
// error together) and its exit code, for tests that run the project's tools as programs.

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct RunResult {
    int exitCode = -1; // -1 when it could not be started or did not exit normally
    std::vector<std::string> lines;
    std::string output;
};

inline RunResult RunProgram(const std::string& commandLine) {
    RunResult result;
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        result.output += buffer;
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        result.lines.push_back(line);
    }
    return result;
}
