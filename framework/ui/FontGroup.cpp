/*
 * Looks up a language's font in the asset's dictionary, which is built once the asset's fields
 * have been read.
 */
#include "framework/ui/FontGroup.h"

#include "engine/core/Exceptions.h"
#include "engine/reflect/FieldReader.h"

namespace Korvo::UI {

std::optional<Engine::Font> FontGroup::GetFontForLanguage(Language::Language language) const {
    Engine::Font font;
    if (fonts.TryGetValue(language, font)) {
        return font;
    }
    return std::nullopt;
}

void FontGroup::AfterRead(Engine::FieldReader& reader) {
    try {
        fonts.OnAfterDeserialize();
    } catch (const Engine::Exception& e) {
        // A dictionary error becomes a reader failure that names the field.
        reader.Fail(std::string("fonts: ") + e.what());
    }
}

} // namespace Korvo::UI
