/*
 * Assembles the globe scene from mesh and texture resources: a layered Earth, hidden highlight
 * meshes, two silhouette quads, a main camera and a mini-map camera. Build reads the meshes first,
 * then creates the globe, whose Ocean renderer becomes the target of the camera movement, and
 * registers each highlight with that movement by name. With no depth buffer, the sorting orders
 * alone decide what covers what, from the stars at -3 up to the shade at 3. Each camera object
 * stays inactive until its components have their fields, so the order of the steps in Build
 * matters. A missing resource, an unknown layer or a globe without an Ocean layer ends the build
 * with an exception.
 */
#include "game/globe/EarthScene.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"
#include "game/globe/GlobeCameraMovement.h"
#include "game/globe/GlobeMiniMap.h"
#include "game/globe/GlobeSilhouetteQuad.h"

namespace {

// Draw order before depth (the renderer has no depth buffer).
constexpr int StarsOrder = -3;
constexpr int RimOrder = -2;
constexpr int OceanOrder = -1;
constexpr int LandOrder = 0;
constexpr int BordersOrder = 1;
constexpr int HighlightOrder = 2;
constexpr int ShadeOrder = 3;

constexpr float FieldOfView = 40.0f;
constexpr float FarClipPlane = 200.0f;
const Engine::Color SpaceColour{0.043f, 0.086f, 0.2f, 1.0f};

// Turns an absent resource into an exception that names it, so callers can use the returned path
// without checking it.
std::filesystem::path ResourcePath(const char* name) {
    const std::optional<std::filesystem::path> path = Engine::Resources::Path(name);
    if (!path) {
        throw Engine::Exception(std::string("The Earth resource is missing: ") + name);
    }
    return *path;
}

Engine::MeshRenderer& AddRenderer(Engine::GameObject& object, std::shared_ptr<const Engine::Mesh> mesh, int order) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSortingOrder(order);
    return renderer;
}

// The names must match those in the mesh file exactly. A layer added there needs an entry here, or
// the build throws.
int GlobeLayerOrder(const std::string& name) {
    static const std::map<std::string, int> orders{
        {"Stars", StarsOrder}, {"Ocean", OceanOrder}, {"Land", LandOrder}, {"Borders", BordersOrder}};
    const auto found = orders.find(name);
    if (found == orders.end()) {
        throw Engine::Exception("Earth/Globe.zmesh has an unknown layer: " + name);
    }
    return found->second;
}

// The viewer and placement must be set before FitToViewer, which is called here once so that the
// quad is fitted from the start. The viewer should already stand at its starting position.
void AddSilhouetteQuad(const char* name, const char* texturePath, int order, GlobeSilhouetteQuad::Placement placement,
                       Engine::Camera& viewer) {
    Engine::GameObject& object = Engine::GameObject::Create(name);
    AddRenderer(object, GlobeSilhouetteQuad::UnitQuad(), order)
        .SetTexture(Engine::Texture2D::FromImage(Engine::PngFile::Read(ResourcePath(texturePath))));
    auto& quad = object.AddComponent<GlobeSilhouetteQuad>();
    quad.viewer = viewer;
    quad.placement = placement;
    quad.FitToViewer();
}

Engine::Camera& AddCamera(Engine::GameObject& object) {
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetFarClipPlane(FarClipPlane);
    camera.SetBackgroundColor(SpaceColour);
    return camera;
}

} // namespace

EarthScene::Objects EarthScene::Build() {
    // Both mesh files are read before any object is created, so if either is missing the exception
    // leaves no half-built scene behind.
    const std::vector<Engine::NamedMesh> layers = Engine::MeshFile::Read(ResourcePath(GlobeMeshesPath));
    const std::vector<Engine::NamedMesh> highlights = Engine::MeshFile::Read(ResourcePath(HighlightMeshesPath));

    Engine::GameObject& earth = Engine::GameObject::Create("Globe");
    Engine::Ref<Engine::MeshRenderer> globe;
    for (const Engine::NamedMesh& layer : layers) {
        // The Ocean mesh goes on the root object itself and the other layers become its children,
        // so they follow its transform. The root exists before the loop, so the layers may come in
        // any order in the file.
        Engine::GameObject& object =
            layer.name == "Ocean" ? earth : Engine::GameObject::Create(layer.name, earth.GetTransform());
        Engine::MeshRenderer& renderer = AddRenderer(object, layer.mesh, GlobeLayerOrder(layer.name));
        if (layer.name == "Ocean") {
            globe = renderer;
        }
    }
    if (!globe) {
        throw Engine::Exception("Earth/Globe.zmesh has no Ocean layer");
    }

    // Components wake when their object becomes active, after their fields are set.
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetActive(false);
    // The camera starts on the negative z axis, StartDistance from the origin.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -StartDistance});
    Engine::Camera& camera = AddCamera(cameraObject);
    auto& movement = cameraObject.AddComponent<GlobeCameraMovement>();
    movement.globe = globe;

    Engine::GameObject& highlightRoot = Engine::GameObject::Create("Highlights");
    for (const Engine::NamedMesh& highlight : highlights) {
        Engine::GameObject& object = Engine::GameObject::Create(highlight.name, highlightRoot.GetTransform());
        Engine::MeshRenderer& renderer = AddRenderer(object, highlight.mesh, HighlightOrder);
        // Highlights start hidden but stay registered under their mesh name, through which the
        // movement can reach their renderers.
        renderer.SetEnabled(false);
        movement.countryMapping.Add(highlight.name, Engine::Ref<Engine::MeshRenderer>(renderer));
    }
    // Activated only after the loop, so the movement wakes with its globe and the full country
    // mapping in place.
    cameraObject.SetActive(true);

    AddSilhouetteQuad("Rim", RimTexturePath, RimOrder, GlobeSilhouetteQuad::Placement::BehindGlobe, camera);
    AddSilhouetteQuad("Shade", ShadeTexturePath, ShadeOrder, GlobeSilhouetteQuad::Placement::InFrontOfGlobe, camera);

    Engine::GameObject& miniMapObject = Engine::GameObject::Create("Mini-map Camera");
    miniMapObject.SetActive(false);
    miniMapObject.GetTransform().SetPosition({0.0f, 0.0f, MiniMapZ});
    Engine::Camera& miniMapCamera = AddCamera(miniMapObject);
    miniMapCamera.SetDepth(1.0f);
    // Only the camera component is off; its object is still activated below, so the mini-map
    // component wakes while its camera draws nothing yet.
    miniMapCamera.SetEnabled(false);
    auto& miniMap = miniMapObject.AddComponent<GlobeMiniMap>();
    miniMap.earthCamera = camera;
    miniMapObject.SetActive(true);

    return {movement, miniMap};
}
