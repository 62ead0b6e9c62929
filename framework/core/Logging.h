#pragma once
// The framework's diagnostic log facade. Its operations exist only in diagnostic builds
// (KORVO_DIAGNOSTICS defined); framework code calls them through the KORVO_LOG* macros, which
// vanish with their arguments in the shipped build, so the shipped game writes no framework message.

#include <string>
#include <string_view>

#include "framework/core/LoggingCategories.h"

#ifdef KORVO_DIAGNOSTICS
#include <exception>

namespace Engine {
class Object;
}
#endif

namespace Korvo {

class Logging {
public:
    // Run-time switch for the diagnostic operations; on from the start.
    static inline bool IsLoggingEnabled = true;
    // The colour the category tag of a categorised line is shown in.
    static constexpr std::string_view CategoryColour = "666666";

    // The line a categorised message is written as: "<message> <color=#666666>[<category>]</color>".
    static std::string FormatCategorised(const LoggingCategories::LoggingCategory& category, std::string_view message);

#ifdef KORVO_DIAGNOSTICS
    // Each writes the message at its level when logging is enabled; a non-null context (the
    // scene object the message concerns) is named after it as " (context: <name>)".
    static void Log(std::string_view message, const Engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
    static void LogError(std::string_view message, const Engine::Object* context = nullptr);
    static void Log(const LoggingCategories::LoggingCategory& category, std::string_view message,
                    const Engine::Object* context = nullptr);
    static void LogWarning(const LoggingCategories::LoggingCategory& category, std::string_view message,
                           const Engine::Object* context = nullptr);
    static void LogError(const LoggingCategories::LoggingCategory& category, std::string_view message,
                         const Engine::Object* context = nullptr);

    // Writes the exception at error level when logging is enabled, as raised in the context's
    // name, or in "Korvo" without a context.
    static void LogException(const std::exception_ptr& error, const Engine::Object* context = nullptr);

    static void ToggleLogging() { IsLoggingEnabled = !IsLoggingEnabled; }
#endif
};

} // namespace Korvo

#ifdef KORVO_DIAGNOSTICS
#define KORVO_LOG(...) ::Korvo::Logging::Log(__VA_ARGS__)
#define KORVO_LOG_WARNING(...) ::Korvo::Logging::LogWarning(__VA_ARGS__)
#define KORVO_LOG_ERROR(...) ::Korvo::Logging::LogError(__VA_ARGS__)
#define KORVO_LOG_EXCEPTION(...) ::Korvo::Logging::LogException(__VA_ARGS__)
#else
#define KORVO_LOG(...) ((void)0)
#define KORVO_LOG_WARNING(...) ((void)0)
#define KORVO_LOG_ERROR(...) ((void)0)
#define KORVO_LOG_EXCEPTION(...) ((void)0)
#endif
