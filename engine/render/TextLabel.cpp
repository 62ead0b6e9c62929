/*
 * Lays text out and turns it into textured quads, using fonts, an atlas and page textures shared
 * by the labels of a runtime. Setters mark the layout or just the mesh as stale; LateUpdate and
 * PopulateMesh both call EnsureLayout, which does the work when something changed. PopulateMesh
 * then brings the page textures up to date and adds the underlay, the glyphs and the sprites, in
 * that order. Sprite tags are looked up in SpriteAssets at that point, each time a mesh is built.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/SpriteAssets.h"
#include "engine/text/FontFamilies.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace Engine {

namespace {

// What the labels of one runtime share: fonts, atlas and one alpha texture per atlas page.
struct LabelText {
    // Declaration order matters: the atlas is built from the fonts and the layout from both.
    FontLibrary fonts;
    GlyphAtlas atlas{fonts};
    TextLayout layout{fonts, atlas};
    std::vector<std::shared_ptr<Texture2D>> pages;
    std::vector<std::uint64_t> uploadedVersions;

    // Copies every page whose version moved on into its texture.
    void SyncPages() {
        for (int i = 0; i < atlas.PageCount(); ++i) {
            const AtlasPage& page = atlas.Page(i);
            const auto index = static_cast<std::size_t>(i);
            if (index == pages.size()) {
                pages.push_back(Texture2D::Create(page.width, page.height, TextureFormat::Alpha8));
                uploadedVersions.push_back(0);
            }
            if (uploadedVersions[index] != page.version) {
                pages[index]->SetPixels(page.pixels);
                uploadedVersions[index] = page.version;
            }
        }
    }
};

LabelText& SharedText() {
    struct Holder {
        Runtime* owner = nullptr;
        std::unique_ptr<LabelText> text;
    };
    static Holder holder;
    Runtime& runtime = Runtime::Current();
    // The static holder would outlive the runtime, so the set is dropped on Quitting, and also
    // replaced if another runtime is found to be current.
    if (!holder.text || holder.owner != &runtime) {
        holder.text = std::make_unique<LabelText>();
        holder.owner = &runtime;
        runtime.Quitting().Add([] {
            holder.text.reset();
            holder.owner = nullptr;
        });
    }
    return *holder.text;
}

Color32 WithAlpha(Color32 colour, std::uint8_t alpha) {
    // Adding 127 rounds to nearest: 100 * 129 / 255 is 50.6 and gives 51, where plain division
    // would give 50. An alpha of 255 leaves the colour unchanged.
    colour.a = static_cast<std::uint8_t>((colour.a * alpha + 127) / 255);
    return colour;
}

// The largest rect of the sprite's aspect inside `square`, centred.
Rect FitSprite(const Rect& square, float aspect) {
    Rect fitted = square;
    // In a 32 by 32 square, aspect 2 gives 32 by 16 moved by 8 in y, and aspect 0.5 gives 16 by 32
    // moved by 8 in x.
    if (aspect > 1) {
        fitted.height = square.width / aspect;
        fitted.y += (square.height - fitted.height) * 0.5f;
    } else {
        fitted.width = square.height * aspect;
        fitted.x += (square.width - fitted.width) * 0.5f;
    }
    return fitted;
}

std::shared_ptr<const Sprite> ResolveSprite(const SpriteQuad& quad, const std::string& spriteAsset) {
    // The tag's own sheet comes first, then the label's; if both are empty, Find falls back to the
    // default. Find reads no files, so the sheet must have been registered.
    const std::shared_ptr<const SpriteSheet> sheet = SpriteAssets::Find(quad.sheet.empty() ? spriteAsset : quad.sheet);
    if (!sheet) {
        return nullptr;
    }
    if (quad.index >= 0) {
        return quad.index < sheet->Count() ? sheet->Get(quad.index) : nullptr;
    }
    return sheet->Find(quad.name);
}

} // namespace

FontLibrary& TextLabel::SharedFonts() { return SharedText().fonts; }

GlyphAtlas& TextLabel::SharedAtlas() { return SharedText().atlas; }

template <class T>
void TextLabel::Change(T& field, T value) {
    if (field != value) {
        field = std::move(value);
        layoutDirty = true;
        SetVerticesDirty();
    }
}

void TextLabel::SetText(std::string value) { Change(text, std::move(value)); }
void TextLabel::SetFont(Font value) { Change(font, std::move(value)); }
void TextLabel::SetLanguageTag(std::string value) { Change(settings.languageTag, std::move(value)); }
void TextLabel::SetFontSize(float value) { Change(settings.fontSize, value); }
void TextLabel::SetBold(bool value) { Change(settings.bold, value); }
void TextLabel::SetHorizontalAlignment(HorizontalAlignment value) { Change(settings.horizontalAlignment, value); }
void TextLabel::SetVerticalAlignment(VerticalAlignment value) { Change(settings.verticalAlignment, value); }
void TextLabel::SetWordWrapping(bool value) { Change(settings.wordWrapping, value); }
void TextLabel::SetBestFit(bool value) { Change(settings.bestFit, value); }
void TextLabel::SetMinFontSize(float value) { Change(settings.minFontSize, value); }
void TextLabel::SetMaxFontSize(float value) { Change(settings.maxFontSize, value); }
void TextLabel::SetLineSpacing(float value) { Change(settings.lineSpacing, value); }

void TextLabel::SetUnderlay(std::optional<TextUnderlay> value) {
    settings.underlay = value;
    layoutDirty = true;
    SetVerticesDirty();
}

void TextLabel::SetSpriteAsset(std::string value) {
    // Sprites are resolved while the mesh is built, so the mesh is rebuilt but the layout is kept.
    if (spriteAsset != value) {
        spriteAsset = std::move(value);
        SetVerticesDirty();
    }
}

void TextLabel::SetRightToLeft(bool value) {
    Change(settings.rightToLeft, value);
    settings.storedReversed = value;
}

void TextLabel::LateUpdate() {
    // The rect can only have changed with a change to the scene.
    const std::uint64_t changes = SceneChanges::Count();
    if (!layoutDirty && changes == rectCheckedAt) {
        return;
    }
    rectCheckedAt = changes;
    if (const RectTransform* rect = GetRectTransform(); rect && EnsureLayout(rect->GetRect().Size())) {
        SetVerticesDirty();
    }
}

bool TextLabel::EnsureLayout(Vector2 size) {
    if (!layoutDirty && size == laidOutSize) {
        return false;
    }
    LabelText& shared = SharedText();
    settings.width = size.x;
    settings.height = size.y;
    settings.families = FontFamiliesForLanguage(settings.languageTag);
    // Moves the label's own family to the front without a duplicate: B with A, B, C gives B, A, C.
    if (!font.family.empty()) {
        std::erase(settings.families, font.family);
        settings.families.insert(settings.families.begin(), font.family);
    }
    laidOut = shared.layout.Layout(text, settings);
    // Warns when non-empty text produced no glyph at all; a missing family that another covered
    // stays quiet.
    if (!laidOut.missingFamilies.empty() && laidOut.glyphs.empty() && !text.empty()) {
        Log::Warning("The label on '" + GetGameObject().Name() + "' has none of its fonts installed (" +
                     laidOut.missingFamilies.front() + ", ...)");
    }
    layoutDirty = false;
    laidOutSize = size;
    return true;
}

void TextLabel::PopulateMesh(GraphicMesh& mesh, const Rect& rect) {
    // Layout comes before SyncPages because it can add glyphs and pages to the atlas, and addGlyph
    // indexes the page textures.
    EnsureLayout(rect.Size());
    LabelText& shared = SharedText();
    shared.SyncPages();

    const float top = rect.y + rect.height;
    // Layout measures y down from the top, the mesh up from the bottom. With rect y 20 and height
    // 100, a box at y 10 of height 20 lands at 120 - 10 - 20 = 90.
    const auto local = [&](const TextRect& r) { return Rect{rect.x + r.x, top - r.y - r.height, r.width, r.height}; };
    const Color32 colour = GetColor().ToColor32();
    int page = -1;
    const auto addGlyph = [&](const GlyphQuad& quad, Color32 tint) {
        // Sets the texture only when the page changes; -1 forces it for the first glyph. Sprites
        // set textures without updating `page`, so glyphs must be added before them.
        if (quad.page != page) {
            page = quad.page;
            mesh.SetTexture(shared.pages[static_cast<std::size_t>(page)]);
        }
        mesh.AddRect(local(quad.rect), {quad.uv.u0, quad.uv.v0, quad.uv.u1, quad.uv.v1}, tint);
    };
    if (settings.underlay) {
        const Color32 tint = WithAlpha(settings.underlay->colour, colour.a);
        for (const GlyphQuad& quad : laidOut.underlay) {
            addGlyph(quad, tint);
        }
    }
    for (const GlyphQuad& quad : laidOut.glyphs) {
        addGlyph(quad, colour);
    }
    for (const SpriteQuad& quad : laidOut.sprites) {
        const std::shared_ptr<const Sprite> sprite = ResolveSprite(quad, spriteAsset);
        if (!sprite) {
            continue;
        }
        mesh.SetTexture(sprite->Texture());
        // An untinted sprite keeps its own colours but still fades with the label's alpha.
        const Color32 tint = quad.tinted ? colour : Color32{255, 255, 255, colour.a};
        mesh.AddRect(FitSprite(local(quad.rect), sprite->Aspect()), sprite->Uv(), tint);
    }
}

} // namespace Engine
