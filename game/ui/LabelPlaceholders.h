#pragma once
// LabelPlaceholders: after a label has refreshed, the tokens of the replacements it has switched
// off ("{0}" for controller prompts, "{1}" for sprite-sheet icons) are taken out of its text, so
// that a template written for them reads well without them. Right-to-left text is stored
// reversed, so there the tokens are matched reversed.

namespace Korvo::UI {
class LabelHelper;
}

namespace Zemlo::UI {

void RemoveSwitchedOffPlaceholders(Korvo::UI::LabelHelper& label);

} // namespace Zemlo::UI
