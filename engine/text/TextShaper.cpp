#include "engine/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/text/FontFamilies.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/internal/FontFace.h"
#include "engine/text/internal/Unicode.h"
#include "engine/text/internal/VisualOrder.h"

namespace Engine {

namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

bool IsWeakScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

// Bidi levels per code point; `rightToLeft` becomes the resolved paragraph direction.
std::vector<std::uint8_t> BidiLevels(const std::vector<FriBidiChar>& text, bool& rightToLeft) {
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    const FriBidiLevel maxLevel = fribidi_get_par_embedding_levels_ex(
        types.data(), brackets.data(), length, &direction, levels.data());

    std::vector<std::uint8_t> result(text.size(), rightToLeft ? 1 : 0);
    if (maxLevel == 0) {
        return result; // FriBidi failed: the whole paragraph at its base level
    }
    rightToLeft = FRIBIDI_IS_RTL(direction);
    for (std::size_t i = 0; i < text.size(); ++i) {
        result[i] = static_cast<std::uint8_t>(levels[i]);
    }
    return result;
}

// Resolves weak scripts (Common, Inherited) to the strong script before them within their level
// run, or after them at its start, so that punctuation and marks shape with their words.
void ResolveScripts(std::vector<hb_script_t>& scripts, const std::vector<std::uint8_t>& levels) {
    std::size_t start = 0;
    while (start < scripts.size()) {
        std::size_t end = start;
        while (end < scripts.size() && levels[end] == levels[start]) {
            ++end;
        }
        hb_script_t last = HB_SCRIPT_COMMON;
        std::size_t pending = start; // first weak character not yet resolved
        for (std::size_t i = start; i < end; ++i) {
            if (IsWeakScript(scripts[i])) {
                if (last != HB_SCRIPT_COMMON) {
                    scripts[i] = last;
                }
                continue;
            }
            last = scripts[i];
            for (; pending < i; ++pending) {
                if (IsWeakScript(scripts[pending])) {
                    scripts[pending] = last;
                }
            }
            pending = end;
        }
        for (std::size_t i = start; i < end; ++i) {
            if (IsWeakScript(scripts[i])) {
                scripts[i] = HB_SCRIPT_COMMON;
            }
        }
        start = end;
    }
}

// Picks each character's face: the first of the list that has it, a neighbour's for marks and
// neutral characters that it can draw. In text whose first face is a CJK one, Latin letters,
// digits and ASCII punctuation come from the Latin family when it is listed: the CJK faces'
// own proportional Latin (a footed 1, another comma) would set numbers apart from the rest.
class FaceChooser {
public:
    FaceChooser(FontLibrary& fonts, std::span<const FontFaceId> faces)
        : fonts(fonts), faces(faces) {
        if (IsCjkFamily(fonts.Info(faces.front()).family)) {
            for (FontFaceId face : faces) {
                if (fonts.Info(face).family == LatinFamily) {
                    latin = face;
                }
            }
        }
    }

    FontFaceId Choose(char32_t c, hb_script_t script, FontFaceId previous) {
        if (TextUnicode::IsDefaultIgnorable(c)) {
            return previous.IsValid() ? previous : faces.front();
        }
        if (latin.IsValid() && c > U' ' && c < 0x7F && fonts.HasGlyph(latin, c)) {
            return latin;
        }
        if (IsWeakScript(script) && previous.IsValid() && fonts.HasGlyph(previous, c)) {
            return previous;
        }
        for (FontFaceId face : faces) {
            if (fonts.HasGlyph(face, c)) {
                return face;
            }
        }
        return script == HB_SCRIPT_INHERITED && previous.IsValid() ? previous : faces.front();
    }

private:
    FontLibrary& fonts;
    std::span<const FontFaceId> faces;
    FontFaceId latin; // invalid unless the text is CJK and the Latin family is listed
};

void ShapeRun(ShapedRun& run, FontFace* face, hb_buffer_t* buffer,
              const std::vector<FriBidiChar>& text, hb_script_t script, hb_language_t language) {
    if (face == nullptr) {
        return;
    }
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()), run.start,
                        static_cast<int>(run.length));
    hb_buffer_set_direction(buffer, (run.level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script != HB_SCRIPT_COMMON) {
        hb_buffer_set_script(buffer, script);
    }
    if (language != HB_LANGUAGE_INVALID) {
        hb_buffer_set_language(buffer, language);
    }
    hb_buffer_guess_segment_properties(buffer);
    unsigned flags = HB_BUFFER_FLAG_DEFAULT;
    if (run.start == 0) {
        flags |= HB_BUFFER_FLAG_BOT;
    }
    if (run.start + run.length == text.size()) {
        flags |= HB_BUFFER_FLAG_EOT;
    }
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(flags));
    hb_shape(face->Font(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float toEm = 1.0f / face->UnitsPerEm();
    run.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        run.glyphs.push_back({run.face, infos[i].codepoint, infos[i].cluster,
                              static_cast<float>(positions[i].x_advance) * toEm,
                              static_cast<float>(positions[i].x_offset) * toEm,
                              static_cast<float>(positions[i].y_offset) * toEm});
    }
}

} // namespace

std::vector<ShapedGlyph> ShapedParagraph::VisualGlyphs() const {
    std::vector<std::uint8_t> runLevels;
    runLevels.reserve(runs.size());
    for (const ShapedRun& run : runs) {
        runLevels.push_back(run.level);
    }
    std::vector<ShapedGlyph> glyphs;
    for (std::size_t index : VisualOrder(runLevels)) {
        glyphs.insert(glyphs.end(), runs[index].glyphs.begin(), runs[index].glyphs.end());
    }
    return glyphs;
}

ShapedParagraph TextShaper::Shape(FontLibrary& fonts, std::u32string_view text,
                                  std::span<const FontFaceId> faces, std::string_view languageTag,
                                  bool rightToLeft, float objectAdvance) {
    if (faces.empty()) {
        throw ArgumentError("Shaping needs at least one font face.");
    }
    ShapedParagraph result;
    result.text = std::u32string(text);
    result.rightToLeft = rightToLeft;
    if (text.empty()) {
        return result;
    }
    const std::vector<FriBidiChar> units(text.begin(), text.end());
    result.levels = BidiLevels(units, result.rightToLeft);

    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    std::vector<FontFaceId> chosen(text.size());
    FaceChooser chooser(fonts, faces);
    FontFaceId previous;
    for (std::size_t i = 0; i < text.size(); ++i) {
        scripts[i] = hb_unicode_script(unicode, text[i]);
        if (text[i] != TextUnicode::ObjectReplacement) {
            chosen[i] = previous = chooser.Choose(text[i], scripts[i], previous);
        }
    }
    ResolveScripts(scripts, result.levels);

    const std::string language(languageTag);
    const hb_language_t hbLanguage =
        language.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(language.c_str(), -1);
    std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());

    std::size_t start = 0;
    while (start < text.size()) {
        ShapedRun run;
        run.start = static_cast<std::uint32_t>(start);
        run.level = result.levels[start];
        run.face = chosen[start];
        std::size_t end = start + 1;
        if (text[start] == TextUnicode::ObjectReplacement) {
            run.glyphs.push_back({FontFaceId{}, 0, run.start, objectAdvance, 0, 0});
        } else {
            while (end < text.size() && text[end] != TextUnicode::ObjectReplacement &&
                   result.levels[end] == run.level && scripts[end] == scripts[start] &&
                   chosen[end] == run.face) {
                ++end;
            }
        }
        run.length = static_cast<std::uint32_t>(end - start);
        if (run.face.IsValid()) {
            ShapeRun(run, fonts.Open(run.face), buffer.get(), units, scripts[start], hbLanguage);
        }
        result.runs.push_back(std::move(run));
        start = end;
    }
    return result;
}

} // namespace Engine
