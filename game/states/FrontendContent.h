#pragma once
// The bundles and scenes of the game's two loading requests. The front end's lists are the head
// of the back end's; the globe mode adds its own bundle and scene.

#include <string>
#include <vector>

namespace GameStates::FrontendContent {

inline const std::vector<std::string> FrontendBundles = {
    "alwaysloaded_scenes_globals", "settings", "ui_screens_shared_scenes_sharedui",
    "ui_screens_frontend_scenes_frontendui"};
inline const std::vector<std::string> FrontendScenes = {"Start", "Globals", "SharedUI", "FrontendUI"};

inline const std::string BackendBundle = "ui_screens_backend_scenes_backendui";
inline const std::string BackendScene = "BackendUI";

inline const std::string EarthBundle = "earth_scenes_earth";
inline const std::string EarthScene = "Earth";

} // namespace GameStates::FrontendContent
