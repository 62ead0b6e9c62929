#pragma once
// FieldError: authored data that cannot be read into its type: the file, the value within it
// ("countryData[3].population"; empty for a fault of the whole file) and what is wrong.

#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {

class FieldError : public Exception {
public:
    // The message is "file: field: problem", or "file: problem" without a field.
    FieldError(std::string file, std::string field, std::string problem);

    const std::string& File() const { return file; }
    const std::string& Field() const { return field; }
    const std::string& Problem() const { return problem; }

private:
    std::string file;
    std::string field;
    std::string problem;
};

} // namespace Engine
