#pragma once
// FormatError: bytes or text that do not follow the format they are read as.

#include "engine/core/Exceptions.h"

namespace Engine::Serialization {

// Raised for every malformed, truncated, oversized or disallowed input a decoder rejects.
class FormatError : public Exception {
public:
    using Exception::Exception;
};

} // namespace Engine::Serialization
