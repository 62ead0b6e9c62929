#pragma once
// ResultsLayout: builds the results screens in code: the post-game screen (the count, the bonus
// rows, Continue) and the daily score target (its three bars, Finish), with the label icons they
// use. Scaffolding until the back end's scene files describe them; the back end's layout calls
// it into its scene.

#include "game/ui/LayoutKit.h"

namespace Zemlo::UI {

// The sprite sheet of the results' label icons; its indices 4 and 5 are the missed and earned
// bonus marks (PostGameScreenBonusContainer), 2 the score's trophy.
inline constexpr const char* ResultIconsSheet = "ResultIcons";
inline constexpr int ScoreIconIndex = 2;

void BuildResultsScreens(const LayoutKit& kit);

} // namespace Zemlo::UI
