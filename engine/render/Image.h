#pragma once
// Image: a graphic showing a sprite (or a plain rectangle of its colour without one), tinted by
// its colour: stretched over its rect, sliced in nine so that the sprite's border keeps its size
// while the middle stretches, or filled: only the part given by the fill amount is drawn (bars,
// countdown rings).

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class ImageType {
    Simple, // the sprite stretched over the rect (or fitted, with preserveAspect)
    Sliced, // the sprite's border drawn at its size in canvas units (its pixels over the sprite's
            // pixels per unit), the middle stretched
    Filled, // the fraction fillAmount of the (simple) image, cut as fillMethod says
};

enum class FillMethod {
    Horizontal, // from the left edge (origin 0) or the right edge (origin 1)
    Vertical,   // from the bottom edge (origin 0) or the top edge (origin 1)
    Radial360,  // a sweep about the centre from the bottom (origin 0), right (1), top (2) or left (3)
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

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    // Clamped to [0, 1].
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    // The edge or direction the fill starts from (see FillMethod); values outside its range count as 0.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    // Whether a radial fill sweeps clockwise.
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);

    // The part of `rect` a simple image fills: all of it, or with preserveAspect and a sprite the
    // largest rect of the sprite's aspect inside it, placed along the free axis by the pivot.
    Rect DrawingRect(const Rect& rect) const;

protected:
    void PopulateMesh(GraphicMesh& mesh, const Rect& rect) override;

private:
    void PopulateSliced(GraphicMesh& mesh, const Rect& rect) const;
    void PopulateFilled(GraphicMesh& mesh, const Rect& rect, const UvRect& uv) const;
    void PopulateRadial(GraphicMesh& mesh, const Rect& rect, const UvRect& uv) const;

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

} // namespace Engine
