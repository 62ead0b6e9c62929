#pragma once
// DictionaryOfLanguageAndFont: a font per language (a font group's choices), stored as two lists.

#include "engine/text/Font.h"
#include "framework/language/Language.h"
#include "framework/util/SerializableDictionary.h"

namespace Korvo::Language {

class DictionaryOfLanguageAndFont : public SerializableDictionary<Language, Engine::Font> {};

} // namespace Korvo::Language
