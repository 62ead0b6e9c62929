#pragma once
// The error kinds the engine, framework and game raise. Messages are fixed English texts;
// the boundaries that catch them are named where they are caught.

#include <stdexcept>
#include <string>

namespace Engine {

// A general error.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// An argument had a value the operation does not accept.
class ArgumentError : public Exception {
public:
    using Exception::Exception;
};

// A required argument was null.
class ArgumentNullError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

// The operation is not valid in the object's current state.
class InvalidOperationError : public Exception {
public:
    using Exception::Exception;
};

// The operation exists but has no implementation.
class NotImplementedError : public Exception {
public:
    using Exception::Exception;
};

// A lookup found no entry for the key.
class KeyNotFoundError : public Exception {
public:
    using Exception::Exception;
};

} // namespace Engine
