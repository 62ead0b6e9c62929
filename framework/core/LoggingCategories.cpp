#include "framework/core/LoggingCategories.h"

namespace Korvo {

// Constant-initialised, so they are usable from any other static initialiser.
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoLoading{"KorvoLoading"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoCamera{"KorvoCamera"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoUI{"KorvoUI"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoNetworking{"KorvoNetworking"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoLoadingDetailed{"KorvoLoading"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoPlayer{"KorvoPlayer"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoLeaderboards{"KorvoLeaderboards"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoAchievements{"KorvoAchievements"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoSystems{"KorvoSystems"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoGameStates{"KorvoGameStates"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoInput{"KorvoInput"};
constinit const LoggingCategories::LoggingCategory LoggingCategories::KorvoAudio{"KorvoAudio"};

} // namespace Korvo
