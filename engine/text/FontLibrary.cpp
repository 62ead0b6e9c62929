#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/text/FontFamilies.h"
#include "engine/text/internal/FontFace.h"

namespace Engine {

namespace {

// fontconfig keeps process-wide caches that only FcFini frees, and FcFini must not run while
// any configuration is alive: the last library to go calls it.
std::mutex fontconfigMutex;
int fontconfigUsers = 0;

FcConfig* StartFontconfig() {
    std::lock_guard lock(fontconfigMutex);
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config != nullptr) {
        ++fontconfigUsers;
    }
    return config;
}

void StopFontconfig(FcConfig* config) {
    std::lock_guard lock(fontconfigMutex);
    FcConfigDestroy(config);
    if (--fontconfigUsers == 0) {
        FcFini();
    }
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct LangSetDeleter {
    void operator()(FcLangSet* set) const { FcLangSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Bytes(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) {
        return {};
    }
    return reinterpret_cast<const char*>(value);
}

int IntegerOf(FcPattern* pattern, const char* object, int fallback) {
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

// How far a listed font is from the upright, normal-width face of `targetWeight`; lower is closer.
int DistanceFrom(FcPattern* font, int targetWeight) {
    const int slant = IntegerOf(font, FC_SLANT, FC_SLANT_ROMAN);
    const int weight = IntegerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR);
    const int width = IntegerOf(font, FC_WIDTH, FC_WIDTH_NORMAL);
    return (slant != FC_SLANT_ROMAN ? 10000 : 0) + std::abs(weight - targetWeight) * 10 +
           std::abs(width - FC_WIDTH_NORMAL);
}

int WeightOf(bool bold) { return bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR; }

// The cache key of a family or language at a weight.
std::string KeyOf(std::string_view name, bool bold) { return std::string(name) + (bold ? "\n(bold)" : ""); }

// A language tag in fontconfig's form: "ll" or "ll-rr", lowercase, script subtags dropped;
// empty when the tag does not start with a language subtag. (fontconfig's own normalisation
// writes warnings to standard error for tags it does not know.)
std::string FontconfigLanguage(std::string_view tag) {
    const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    std::vector<std::string> subtags(1);
    for (char c : tag) {
        if (c == '-' || c == '_') {
            subtags.emplace_back();
        } else if (isAlpha(c)) {
            subtags.back() += lower(c);
        } else {
            subtags.back() += '?';
        }
    }
    const std::string& primary = subtags.front();
    if (primary.size() < 2 || primary.size() > 3 || primary.find('?') != std::string::npos) {
        return {};
    }
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        if (subtags[i].size() == 2 && subtags[i].find('?') == std::string::npos) {
            return primary + "-" + subtags[i];
        }
    }
    return primary;
}

bool IsVariable(FcPattern* font) {
    FcBool variable = FcFalse;
    FcPatternGetBool(font, FC_VARIABLE, 0, &variable);
    return variable == FcTrue;
}

} // namespace

struct FontLibrary::Impl {
    struct Entry {
        FontFaceInfo info;
        std::unique_ptr<FontFace> face;
        bool tried = false; // whether opening has been attempted
    };

    FT_Library freeType = nullptr;
    FcConfig* config = nullptr;
    std::vector<Entry> faces;
    std::map<std::pair<std::string, int>, FontFaceId> byFile;
    std::unordered_map<std::string, std::optional<FontFaceId>> byFamily;
    std::unordered_map<std::string, std::optional<FontFaceId>> byLanguage;

    FontFaceId Register(FontFaceInfo info) {
        auto key = std::make_pair(info.file, info.index);
        auto found = byFile.find(key);
        if (found != byFile.end()) {
            return found->second;
        }
        const FontFaceId id{static_cast<std::uint32_t>(faces.size())};
        faces.push_back(Entry{std::move(info), nullptr, false});
        byFile.emplace(std::move(key), id);
        return id;
    }

    Entry& At(FontFaceId id) {
        if (id.value >= faces.size()) {
            throw ArgumentError("The font face is not registered in this font library.");
        }
        return faces[id.value];
    }

    std::optional<FontFaceId> ListFamily(const std::string& family, bool bold) {
        Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, Bytes(family));
        std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
            FC_FAMILY, FC_FILE, FC_INDEX, FC_SLANT, FC_WEIGHT, FC_WIDTH, FC_VARIABLE, nullptr));
        std::unique_ptr<FcFontSet, FontSetDeleter> list(
            FcFontList(config, pattern.get(), objects.get()));
        if (!list) {
            return std::nullopt;
        }
        FcPattern* best = nullptr;
        int bestDistance = 0;
        for (int i = 0; i < list->nfont; ++i) {
            FcPattern* font = list->fonts[i];
            if (IsVariable(font) || StringOf(font, FC_FILE).empty()) {
                continue; // a variable font is listed again once per named instance
            }
            const int distance = DistanceFrom(font, WeightOf(bold));
            if (best == nullptr || distance < bestDistance) {
                best = font;
                bestDistance = distance;
            }
        }
        if (best == nullptr) {
            return std::nullopt;
        }
        return Register({family, StringOf(best, FC_FILE), IntegerOf(best, FC_INDEX, 0),
                         IntegerOf(best, FC_WEIGHT, FC_WEIGHT_REGULAR)});
    }

    std::optional<FontFaceId> MatchLanguage(const std::string& languageTag, bool bold) {
        const std::string language = FontconfigLanguage(languageTag);
        if (language.empty()) {
            return std::nullopt;
        }
        const FcChar8* normalised = Bytes(language);
        std::unique_ptr<FcLangSet, LangSetDeleter> languages(FcLangSetCreate());
        FcLangSetAdd(languages.get(), normalised);
        Pattern pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddLangSet(pattern.get(), FC_LANG, languages.get());
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, WeightOf(bold));
        FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        Pattern match(FcFontMatch(config, pattern.get(), &result));
        std::optional<FontFaceId> found;
        FcLangSet* supported = nullptr;
        if (match && FcPatternGetLangSet(match.get(), FC_LANG, 0, &supported) == FcResultMatch &&
            FcLangSetHasLang(supported, normalised) != FcLangDifferentLang &&
            !StringOf(match.get(), FC_FILE).empty()) {
            found = Register({StringOf(match.get(), FC_FAMILY), StringOf(match.get(), FC_FILE),
                              IntegerOf(match.get(), FC_INDEX, 0), IntegerOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR)});
        }
        return found;
    }
};

FontLibrary::FontLibrary() : impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl->freeType) != 0) {
        throw Exception("FreeType could not be initialised.");
    }
    impl->config = StartFontconfig();
    if (impl->config == nullptr) {
        FT_Done_FreeType(impl->freeType);
        throw Exception("The fontconfig configuration could not be loaded.");
    }
}

FontLibrary::~FontLibrary() {
    impl->faces.clear(); // faces go before the FreeType library that made them
    FT_Done_FreeType(impl->freeType);
    StopFontconfig(impl->config);
}

std::optional<FontFaceId> FontLibrary::FindFamily(std::string_view family, bool bold) {
    const std::string key = KeyOf(family, bold);
    auto found = impl->byFamily.find(key);
    if (found == impl->byFamily.end()) {
        found = impl->byFamily.emplace(key, impl->ListFamily(std::string(family), bold)).first;
    }
    return found->second;
}

std::vector<FontFaceId> FontLibrary::FindFamilies(std::span<const std::string> families,
                                                  std::vector<std::string>* missing, bool bold) {
    std::vector<FontFaceId> faces;
    for (const std::string& family : families) {
        if (std::optional<FontFaceId> face = FindFamily(family, bold)) {
            faces.push_back(*face);
        } else if (missing != nullptr) {
            missing->push_back(family);
        }
    }
    return faces;
}

std::vector<FontFaceId> FontLibrary::FacesForLanguage(std::string_view languageTag,
                                                      std::vector<std::string>* missing, bool bold) {
    const std::vector<std::string> families = FontFamiliesForLanguage(languageTag);
    std::vector<FontFaceId> faces = FindFamilies(families, missing, bold);

    const std::string key = KeyOf(languageTag, bold);
    auto found = impl->byLanguage.find(key);
    if (found == impl->byLanguage.end()) {
        found = impl->byLanguage.emplace(key, impl->MatchLanguage(std::string(languageTag), bold)).first;
    }
    if (found->second && std::find(faces.begin(), faces.end(), *found->second) == faces.end()) {
        faces.push_back(*found->second);
    }
    return faces;
}

FontFaceInfo FontLibrary::Info(FontFaceId face) const {
    return impl->At(face).info;
}

bool FontLibrary::IsOpen(FontFaceId face) const {
    return impl->At(face).face != nullptr;
}

std::size_t FontLibrary::OpenFaceCount() const {
    std::size_t count = 0;
    for (const Impl::Entry& entry : impl->faces) {
        count += entry.face != nullptr ? 1 : 0;
    }
    return count;
}

FontFace* FontLibrary::Open(FontFaceId face) {
    Impl::Entry& entry = impl->At(face);
    if (!entry.tried) {
        entry.tried = true;
        entry.face = FontFace::Open(impl->freeType, entry.info.file, entry.info.index);
    }
    return entry.face.get();
}

bool FontLibrary::HasGlyph(FontFaceId face, char32_t character) {
    const FontFace* open = Open(face);
    return open != nullptr && open->GlyphFor(character) != 0;
}

FontMetrics FontLibrary::Metrics(FontFaceId face) {
    const FontFace* open = Open(face);
    if (open == nullptr) {
        return {};
    }
    const FT_Face ft = open->Face();
    const float unitsPerEm = open->UnitsPerEm();
    return {static_cast<float>(ft->ascender) / unitsPerEm,
            static_cast<float>(ft->descender) / unitsPerEm,
            static_cast<float>(ft->height) / unitsPerEm};
}

} // namespace Engine
