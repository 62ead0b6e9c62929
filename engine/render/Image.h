#pragma once
// Image: a graphic showing a sprite (or a plain rectangle of its colour without one), tinted by
// its colour: stretched over its rect, or sliced in nine so that the sprite's border keeps its
// size while the middle stretches.

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class ImageType {
    Simple, // the sprite stretched over the rect (or fitted, with preserveAspect)
    Sliced, // the sprite's border drawn at its size in canvas units, the middle stretched
};

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value);
    ImageType GetType() const { return type; }
    void SetType(ImageType value);
    // Whether a simple image keeps the sprite's aspect, fitting inside its rect.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);

    // The part of `rect` a simple image fills: all of it, or with preserveAspect and a sprite the
    // largest rect of the sprite's aspect inside it, placed along the free axis by the pivot.
    Rect DrawingRect(const Rect& rect) const;

protected:
    void PopulateMesh(GraphicMesh& mesh, const Rect& rect) override;

private:
    void PopulateSliced(GraphicMesh& mesh, const Rect& rect) const;

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
};

} // namespace Engine
