#pragma once
// ScopedEnvironmentVariable: sets an environment variable for its lifetime and then puts back
// what was there (or unsets it).

#include <stdlib.h>

#include <optional>
#include <string>

class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const char* value) : name(std::move(name)) {
        if (const char* current = std::getenv(this->name.c_str())) {
            previous = current;
        }
        setenv(this->name.c_str(), value, 1);
    }
    ~ScopedEnvironmentVariable() {
        if (previous) {
            setenv(name.c_str(), previous->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};
