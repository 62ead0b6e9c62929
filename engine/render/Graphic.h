#pragma once
// Graphic: the base of everything a canvas draws (images, custom meshes such as strip-drawn
// flags, text labels). A graphic describes its triangles once, in PopulateMesh, in its
// RectTransform's local space; the canvas keeps that mesh and asks for it again only when the
// graphic calls SetVerticesDirty or its rect changes, and places it on screen every frame.
// Graphics are drawn in hierarchy order (parents before children) within their canvas.
//
// A graphic belongs on an object made with GameObject::CreateUI under a Canvas; elsewhere it is
// not drawn, and Awake reports the mistake. Subclasses that override Awake call Graphic::Awake.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/GraphicMesh.h"

namespace Engine {

class Graphic : public Behaviour {
public:
    // The colour the graphic tints its triangles with.
    Color GetColor() const { return color; }
    void SetColor(Color value);
    // A colour multiplied into the graphic when it is drawn, apart from its own colour and
    // without rebuilding its mesh (the tint of a selectable's visual state); white by default.
    Color GetCanvasTint() const { return canvasTint; }
    void SetCanvasTint(Color value) { SceneChanges::Set(canvasTint, value); }
    // Whether pointer hit tests find this graphic.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { SceneChanges::Set(raycastTarget, value); }

    // The object's RectTransform, or null for an object made without one.
    RectTransform* GetRectTransform() const;
    // Has PopulateMesh run again before the next frame; call it whenever what it reads changes.
    void SetVerticesDirty() {
        meshDirty = true;
        SceneChanges::Note();
    }
    // The mesh for the rect `rect`, rebuilt if it was marked dirty or the rect has changed. An
    // exception from PopulateMesh passes through and leaves the mesh empty until the next change.
    const GraphicMesh& MeshFor(const Rect& rect);

protected:
    // Checks that the object has a RectTransform (an invalid-operation error otherwise).
    void Awake() override;
    // Fills the empty `mesh` with the graphic's triangles, local to its RectTransform, whose rect
    // is `rect`.
    virtual void PopulateMesh(GraphicMesh& mesh, const Rect& rect) = 0;

private:
    Color color = Color::White();
    Color canvasTint = Color::White();
    bool raycastTarget = true;
    bool meshDirty = true;
    Rect meshRect;
    GraphicMesh mesh;
};

} // namespace Engine
