#include "engine/reflect/FieldError.h"

namespace Engine {

namespace {
std::string Message(const std::string& file, const std::string& field, const std::string& problem) {
    return field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem;
}
} // namespace

FieldError::FieldError(std::string file, std::string field, std::string problem)
    : Exception(Message(file, field, problem)), file(std::move(file)), field(std::move(field)),
      problem(std::move(problem)) {}

} // namespace Engine
