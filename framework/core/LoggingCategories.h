#pragma once
// The named categories framework messages are filed under.

#include <string>

namespace Korvo {

class LoggingCategories {
public:
    struct LoggingCategory {
        // The category's name; may be null.
        const char* category;

        // The category's name, or empty text when it is null.
        operator std::string() const { return category != nullptr ? category : ""; }
    };

    static const LoggingCategory KorvoLoading;
    static const LoggingCategory KorvoCamera;
    static const LoggingCategory KorvoUI;
    static const LoggingCategory KorvoNetworking;
    // Verbose loading messages, filed under the same name as KorvoLoading.
    static const LoggingCategory KorvoLoadingDetailed;
    static const LoggingCategory KorvoPlayer;
    static const LoggingCategory KorvoLeaderboards;
    static const LoggingCategory KorvoAchievements;
    static const LoggingCategory KorvoSystems;
    static const LoggingCategory KorvoGameStates;
    static const LoggingCategory KorvoInput;
    static const LoggingCategory KorvoAudio;
};

} // namespace Korvo
