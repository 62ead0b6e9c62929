#pragma once
// FontGroup: the font each language's labels use, a data asset ("Korvo.UI.FontGroup"):
//   { "type": "Korvo.UI.FontGroup",
//     "fonts": { "keys": [1, 16], "values": [ { "family": "Noto Sans" }, { "family": "Noto Sans Arabic" } ] } }
// Keys are Language values. If you add a language to the game, give it a font here too.

#include <optional>

#include "engine/assets/DataAsset.h"
#include "engine/text/Font.h"
#include "framework/language/DictionaryOfLanguageAndFont.h"
#include "framework/language/Language.h"

namespace Korvo::UI {

class FontGroup : public Engine::DataAsset {
public:
    Language::DictionaryOfLanguageAndFont fonts;

    // The font stored for `language`, or none.
    std::optional<Engine::Font> GetFontForLanguage(Language::Language language) const;

    // Builds the dictionary from its stored lists; a key listed twice is a fault.
    void AfterRead(Engine::FieldReader& reader) override;
};

} // namespace Korvo::UI
