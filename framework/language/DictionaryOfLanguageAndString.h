#pragma once
// DictionaryOfLanguageAndString: a text per language (the translations of one entry), stored
// as two lists.

#include <string>

#include "framework/language/Language.h"
#include "framework/util/SerializableDictionary.h"

namespace Korvo::Language {

class DictionaryOfLanguageAndString : public SerializableDictionary<Language, std::string> {};

} // namespace Korvo::Language
