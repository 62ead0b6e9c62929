#pragma once
// FlagImage: an image that draws a flag as 20 vertical strips of equal width, each a quad over
// the full height in the image's colour, so that a flag can be waved strip by strip. The flag
// pictures are centred in textures 512 pixels wide: the strips span the middle
// (texture width / 512) of the texture's width. Nothing is drawn without a sprite.

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace Zemlo::UI {

class FlagImage : public Engine::Graphic {
public:
    static constexpr int NumOfStrips = 20;
    // The width of the texture a flag is centred in, in pixels.
    static constexpr float FlagTextureWidth = 512.0f;

    const std::shared_ptr<const Engine::Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> value);
    // Whether the strips keep the sprite's aspect inside the rect, placed by the pivot.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);

protected:
    void PopulateMesh(Engine::GraphicMesh& mesh, const Engine::Rect& rect) override;

private:
    std::shared_ptr<const Engine::Sprite> sprite;
    bool preserveAspect = true;
};

} // namespace Zemlo::UI
