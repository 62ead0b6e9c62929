#pragma once
// GlobeSilhouetteQuad: keeps a square quad on the line from the globe's centre to a camera,
// facing the camera and sized to the globe's silhouette as that camera sees it. Its texture holds
// a disc half the quad's width, so the disc lies on the silhouette: the atmosphere's rim behind
// the globe (in the plane through the centre) or the day-side shading in front of it (in the
// plane of the silhouette's circle, just towards the camera). It gives the MeshRenderer of its
// object the quad when it wakes; the renderer's texture and sorting order are the scene's.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

class GlobeSilhouetteQuad : public Engine::Behaviour {
public:
    enum class Placement { BehindGlobe, InFrontOfGlobe };

    // The camera the quad faces.
    Engine::Ref<Engine::Camera> viewer;
    Engine::Vector3 globeCentre{};
    float globeRadius = 5.0f;
    Placement placement = Placement::BehindGlobe;

    // A unit quad (half-size 1 in its object's XY plane, facing -Z, texture upright).
    static std::shared_ptr<Engine::Mesh> UnitQuad();

    // Places, turns and scales the quad for the viewer's current position.
    void FitToViewer();

protected:
    void Awake() override;
    void LateUpdate() override;
};
