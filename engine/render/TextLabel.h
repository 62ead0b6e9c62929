#pragma once
// TextLabel: a graphic drawing UTF-8 text laid out by engine/text inside its rect: a font family
// or the language's font group, size or best fit, alignment, wrapping, line spacing, an
// underlay, right-to-left text (stored reversed by UTF-16 code units, as the game keeps it) and
// inline sprite tags (<sprite="Sheet" index=3 tint=1>, <sprite name=X>) drawn from the sheets in
// SpriteAssets.
//
// Every label of a runtime shares one FontLibrary and one GlyphAtlas, made when the first label
// lays out and dropped when the runtime quits; faces open only when a text needs them. The
// atlas pages are shared alpha textures too. A label lays its text out again only when its text,
// a setting or its rect's size changes: in LateUpdate, or when it builds its mesh for a rect
// that LateUpdate did not know yet (a canvas not laid out before its first frame). Pages that
// have grown are copied to their textures when a label builds its mesh, before the frame
// uploads them. The graphic's colour tints the glyphs (and the tinted sprites); changing it
// does not lay the text out again.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Graphic.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayoutResult.h"
#include "engine/text/TextLayoutSettings.h"

namespace Engine {

class FontLibrary;
class GlyphAtlas;

class TextLabel : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    // The family drawn first, before the language's font group; an empty family uses the group
    // alone.
    const Font& GetFont() const { return font; }
    void SetFont(Font value);
    // The BCP 47 tag choosing the font group (FontFamiliesForLanguage) and the shaping language.
    const std::string& LanguageTag() const { return settings.languageTag; }
    void SetLanguageTag(std::string value);

    // Whether the text is drawn in its families' bold faces.
    bool Bold() const { return settings.bold; }
    void SetBold(bool value);
    // Pixels per em in canvas units; ignored with best fit.
    float FontSize() const { return settings.fontSize; }
    void SetFontSize(float value);
    HorizontalAlignment GetHorizontalAlignment() const { return settings.horizontalAlignment; }
    void SetHorizontalAlignment(HorizontalAlignment value);
    VerticalAlignment GetVerticalAlignment() const { return settings.verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment value);
    bool WordWrapping() const { return settings.wordWrapping; }
    void SetWordWrapping(bool value);
    // Whether the size shrinks from MaxFontSize to MinFontSize until the text fits the rect.
    bool BestFit() const { return settings.bestFit; }
    void SetBestFit(bool value);
    float MinFontSize() const { return settings.minFontSize; }
    void SetMinFontSize(float value);
    float MaxFontSize() const { return settings.maxFontSize; }
    void SetMaxFontSize(float value);
    // Multiple of the primary font's line height.
    float LineSpacing() const { return settings.lineSpacing; }
    void SetLineSpacing(float value);
    const std::optional<TextUnderlay>& Underlay() const { return settings.underlay; }
    void SetUnderlay(std::optional<TextUnderlay> value);
    // Whether the text is right-to-left, stored reversed by UTF-16 code units (ReverseCodeUnits);
    // it is drawn in reading order.
    bool RightToLeft() const { return settings.rightToLeft; }
    void SetRightToLeft(bool value);
    // The sheet of the sprite tags that name none (<sprite name=X>); empty: SpriteAssets' default.
    const std::string& SpriteAsset() const { return spriteAsset; }
    void SetSpriteAsset(std::string value);

    // The text as last laid out (empty before the first layout), in the rect's pixels from its
    // top-left corner.
    const TextLayoutResult& LaidOut() const { return laidOut; }

    // The current runtime's shared fonts and atlas, made on first use.
    static FontLibrary& SharedFonts();
    static GlyphAtlas& SharedAtlas();

protected:
    void LateUpdate() override;
    void PopulateMesh(GraphicMesh& mesh, const Rect& rect) override;

private:
    template <class T>
    void Change(T& field, T value);
    // Lays the text out for a rect of `size` unless nothing changed since the last layout;
    // returns whether it did.
    bool EnsureLayout(Vector2 size);

    std::string text;
    std::string spriteAsset;
    Font font;
    TextLayoutSettings settings;
    TextLayoutResult laidOut;
    bool layoutDirty = true;
    Vector2 laidOutSize;
    std::uint64_t rectCheckedAt = 0; // SceneChanges' count when the rect was last looked at
};

} // namespace Engine
