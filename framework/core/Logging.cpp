#include "framework/core/Logging.h"

#ifdef KORVO_DIAGNOSTICS
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#endif

namespace Korvo {

std::string Logging::FormatCategorised(const LoggingCategories::LoggingCategory& category, std::string_view message) {
    std::string line(message);
    line += " <color=#";
    line += CategoryColour;
    line += ">[";
    line += std::string(category);
    line += "]</color>";
    return line;
}

#ifdef KORVO_DIAGNOSTICS

namespace {

void Write(Engine::Log::Level level, std::string_view message, const Engine::Object* context) {
    if (!Logging::IsLoggingEnabled) {
        return;
    }
    if (context == nullptr) {
        Engine::Log::Write(level, message);
        return;
    }
    std::string line(message);
    line += " (context: ";
    line += context->Name();
    line += ")";
    Engine::Log::Write(level, line);
}

void WriteCategorised(Engine::Log::Level level, const LoggingCategories::LoggingCategory& category,
                      std::string_view message, const Engine::Object* context) {
    if (Logging::IsLoggingEnabled) {
        Write(level, Logging::FormatCategorised(category, message), context);
    }
}

} // namespace

void Logging::Log(std::string_view message, const Engine::Object* context) {
    Write(Engine::Log::Level::Info, message, context);
}

void Logging::LogWarning(std::string_view message, const Engine::Object* context) {
    Write(Engine::Log::Level::Warning, message, context);
}

void Logging::LogError(std::string_view message, const Engine::Object* context) {
    Write(Engine::Log::Level::Error, message, context);
}

void Logging::Log(const LoggingCategories::LoggingCategory& category, std::string_view message,
                  const Engine::Object* context) {
    WriteCategorised(Engine::Log::Level::Info, category, message, context);
}

void Logging::LogWarning(const LoggingCategories::LoggingCategory& category, std::string_view message,
                         const Engine::Object* context) {
    WriteCategorised(Engine::Log::Level::Warning, category, message, context);
}

void Logging::LogError(const LoggingCategories::LoggingCategory& category, std::string_view message,
                       const Engine::Object* context) {
    WriteCategorised(Engine::Log::Level::Error, category, message, context);
}

void Logging::LogException(const std::exception_ptr& error, const Engine::Object* context) {
    if (IsLoggingEnabled) {
        Engine::Log::Exception(context != nullptr ? std::string_view(context->Name()) : "Korvo", error);
    }
}

#endif

} // namespace Korvo
