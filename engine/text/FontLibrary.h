#pragma once
// FontLibrary: the fonts installed on the system, found by family or language through
// fontconfig and opened with FreeType and HarfBuzz only when a glyph is first asked of them.
// Owns every face it opens; faces live as long as the library. Main thread only. Methods taking
// a FontFaceId throw ArgumentError for an id this library did not hand out.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFaceId.h"

namespace Engine {

class FontFace;

// Where a registered face comes from.
struct FontFaceInfo {
    std::string family;
    std::string file;
    int index = 0; // face index within the file (a TTC holds one face per region)
    int weight = 80; // on fontconfig's scale: 80 regular, 200 bold
};

// A face's vertical metrics in em (multiples of the font size); y up from the baseline.
struct FontMetrics {
    float ascender = 0.8f;
    float descender = -0.2f; // negative: below the baseline
    float lineHeight = 1.2f; // baseline to baseline
};

class FontLibrary {
public:
    // Starts FreeType and loads the fontconfig configuration; throws Engine::Exception when
    // either fails.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The regular face of an installed family (matched as fontconfig matches names, ignoring
    // case and spaces), or with `bold` its face nearest to bold weight (the regular one where
    // the family has nothing heavier); none when no installed font has that family. Opens
    // nothing.
    std::optional<FontFaceId> FindFamily(std::string_view family, bool bold = false);

    // The installed faces of `families` in their order; names not installed are skipped and,
    // when `missing` is given, appended to it.
    std::vector<FontFaceId> FindFamilies(std::span<const std::string> families,
                                         std::vector<std::string>* missing = nullptr, bool bold = false);

    // FindFamilies(FontFamiliesForLanguage(languageTag)), then fontconfig's own choice for the
    // language as a last fallback when it supports the language and is not in the list yet.
    std::vector<FontFaceId> FacesForLanguage(std::string_view languageTag,
                                             std::vector<std::string>* missing = nullptr, bool bold = false);

    FontFaceInfo Info(FontFaceId face) const;

    // Whether the face's file has been opened.
    bool IsOpen(FontFaceId face) const;
    std::size_t OpenFaceCount() const;

    // Whether the face maps `character` to a glyph; opens the face. A face whose file cannot be
    // read has no glyphs.
    bool HasGlyph(FontFaceId face, char32_t character);

    // The face's metrics; the defaults of FontMetrics when its file cannot be read.
    FontMetrics Metrics(FontFaceId face);

    // The open face, for the shaper and the glyph atlas; opens it on first use. Null when the
    // file cannot be read (the failure is remembered, the file is not tried again). The face
    // belongs to the library.
    FontFace* Open(FontFaceId face);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Engine
