/*
 * Checks when frames are built, drawn and presented, how textures travel between file, memory and
 * renderer, and how a window behaves around them. The scene tests change one thing, call Step()
 * and compare counters: FramesBuilt() counts drawing lists made from the scene, FramesPresented()
 * counts pictures shown, and the second can stand still while the first moves. The texture and
 * window tests make their own renderer, and a FrameRenderer built on it is drawn by Step() without
 * being passed to it. A capture has to be requested before the Step() that draws it and taken
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <SDL.h>

namespace {

using namespace RenderTests;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Texture2D;
using Engine::TextureFormat;

// A scene with a camera drawing a mesh, and a canvas with a textured image under a group.
class FrameRendererTest : public RenderTest {
protected:
    FrameRendererTest() {
        // With a solid colour clear the background colour reaches the screen, which the background
        // change in the first test relies on.
        camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
        mesh->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
        mesh->SetTriangles({0, 1, 2});
        GameObject& meshObject = GameObject::Create("Mesh");
        meshObject.GetTransform().SetPosition({0, 0, 5});
        meshObject.AddComponent<Engine::MeshRenderer>().SetMesh(mesh);
        // The members below are initialised before this body runs, so the texture already exists
        // although it is declared last.
        image.SetSprite(Engine::Sprite::Create(texture));
    }

    Engine::Camera& camera = GameObject::Create("Camera").AddComponent<Engine::Camera>();
    std::shared_ptr<Engine::Mesh> mesh = std::make_shared<Engine::Mesh>();
    // Must stay above group and image: members are initialised in the order of declaration, and
    // both of those use the canvas.
    GameObject& canvas = MakeCanvas("Canvas");
    Engine::CanvasGroup& group = canvas.AddComponent<Engine::CanvasGroup>();
    Image& image = MakeImage(canvas, "Image", White);
    std::shared_ptr<Texture2D> texture = Texture2D::Create(4, 4, TextureFormat::Rgba8);
};

TEST_F(FrameRendererTest, AStillScreenIsDrawnOnceAndEveryVisibleChangeDrawsAgain) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes are applied in this order to one scene and pile up, so each has to be visible in
    // the state the earlier ones left. "Another" is created part of the way down and looked up by
    // name after that. The image is hidden and later shown again, and the camera is disabled last
    // because the camera and mesh rows need it.
    const std::vector<Change> changes{
        {"a graphic's colour", [&] { image.SetColor({1, 0, 0, 1}); }},
        {"a UI transform", [&] { RectOf(image.GetGameObject()).SetAnchoredPosition({3, 4}); }},
        {"a UI rect's size", [&] { RectOf(image.GetGameObject()).SetSizeDelta({20, 20}); }},
        {"a canvas group's alpha", [&] { group.SetAlpha(0.5f); }},
        {"a texture's pixels", [&] { texture->SetPixels(std::vector<std::uint8_t>(4 * 4 * 4, 200)); }},
        {"a camera's background", [&] { camera.SetBackgroundColor({0, 1, 0, 1}); }},
        {"a camera's position", [&] { camera.GetTransform().Translate({0.5f, 0, 0}); }},
        {"a mesh's transform", [&] { GameObject::Find("Mesh")->GetTransform().Rotate({0, 0, 10}); }},
        {"the screen size", [&] { renderer.SetOutputSize({640, 480}); }},
        {"an object hidden", [&] { image.GetGameObject().SetActive(false); }},
        {"a new image", [&] { MakeImage(canvas, "Another", Blue, {-100, -100}); }},
        {"an object shown", [&] { image.GetGameObject().SetActive(true); }},
        {"the drawing order", [&] { GameObject::Find("Another")->GetTransform().SetAsFirstSibling(); }},
        {"a UI scale", [&] { RectOf(*GameObject::Find("Another")).SetLocalScale({2, 2, 1}); }},
        {"a selectable's tint", [&] { GameObject::Find("Another")->GetComponent<Image>()->SetCanvasTint({1, 0, 0, 1}); }},
        {"a camera's field of view", [&] { camera.SetFieldOfView(30); }},
        {"a mesh renderer's colour", [&] { GameObject::Find("Mesh")->GetComponent<Engine::MeshRenderer>()->SetColor({0, 0, 1, 1}); }},
        {"a mesh's vertices", [&] { mesh->SetVertices({{-1, -1, 0}, {0, 2, 0}, {1, -1, 0}}); }},
        {"the clear colour", [&] { frames.SetClearColor({0.2f, 0, 0, 1}); }},
        {"a redraw request", [&] { frames.RequestRedraw(); }},
        {"a graphic disabled", [&] { GameObject::Find("Another")->GetComponent<Image>()->SetEnabled(false); }},
        {"a camera disabled", [&] { camera.SetEnabled(false); }},
    };
    Step();
    ASSERT_EQ(renderer.FramesPresented(), 1);
    // The three steps are counted as skipped, not as presented.
    Step(3);
    EXPECT_EQ(renderer.FramesPresented(), 1) << "nothing changed";
    EXPECT_FALSE(frames.LastFrameDrawn());
    EXPECT_EQ(frames.FramesSkipped(), 3);

    int presented = 1;
    for (const Change& change : changes) {
        change.apply();
        Step();
        // The expected count goes up by one per change, so a change that is missed and one that is
        // presented twice both fail.
        EXPECT_EQ(renderer.FramesPresented(), ++presented) << change.what;
        EXPECT_TRUE(frames.LastFrameDrawn()) << change.what;
        // Two idle steps catch a change that settles late, such as a canvas resized by the new
        // screen size asking for a second picture one frame later.
        Step(2);
        EXPECT_EQ(renderer.FramesPresented(), presented) << change.what << ", then nothing";
    }
    EXPECT_TRUE(errors.empty());
}

// A frame with no change to the scene is not even built, yet hit tests still find what the
// screen shows and a redraw request draws it again.
TEST_F(FrameRendererTest, AStillScreenIsNotBuiltAgain) {
    Step(2); // the first build sizes the root canvas, a change: the second sees the same frame
    // Two steps have run but one picture was shown, because the second build matched the first.
    // Counting from here leaves out that settling.
    const int built = frames.FramesBuilt();
    Step(5);
    EXPECT_EQ(frames.FramesBuilt(), built);
    const Engine::Vector2 centre{400 + 5, 300 + 5}; // the image's 10 x 10 from the screen's centre
    const auto hits = frames.Raycast(centre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().Get(), &image);

    // A request repeats the kept drawing list: the presented count goes from 1 to 2 while the
    // built count stays.
    frames.RequestRedraw();
    Step();
    EXPECT_EQ(renderer.FramesPresented(), 2);
    EXPECT_EQ(frames.FramesBuilt(), built);
    // The canvas is drawn after the camera, so the image's colour is the last one.
    EXPECT_EQ(DrawnColors().back(), White);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FrameRendererTest, ChangesThatShowNothingDoNotDraw) {
    Step();
    // Created and deactivated between two steps, so it is not visible in any frame.
    GameObject& hidden = MakeImage(canvas, "Hidden", Red).GetGameObject();
    hidden.SetActive(false);
    Step();
    // None of these alters the picture: the moved object is inactive, the image is white already,
    // and the interactable flag concerns input, not drawing.
    RectOf(hidden).SetAnchoredPosition({50, 50});
    image.SetColor(Color::White());
    group.SetInteractable(false);
    Step();
    EXPECT_EQ(renderer.FramesPresented(), 1);
}

TEST_F(FrameRendererTest, TexturesUploadOnFirstUseAgainForNewPixelsAndGoWithTheirLastHolder) {
    EXPECT_EQ(renderer.TextureCount(), 0) << "nothing is uploaded before it is drawn";
    Step();
    EXPECT_EQ(renderer.TextureCount(), 1);
    EXPECT_EQ(renderer.TextureUploads(), 1);
    Step();
    EXPECT_EQ(renderer.TextureUploads(), 1);
    // New pixels for a texture already in use replace the renderer's copy: uploads rise to 2 while
    // the texture count stays at 1.
    texture->SetPixels(std::vector<std::uint8_t>(4 * 4 * 4, 7));
    Step();
    EXPECT_EQ(renderer.TextureUploads(), 2);
    EXPECT_EQ(renderer.TextureCount(), 1);

    // Takes the sprite, and with it the sprite's hold on the texture, away from the image. The
    // fixture's own pointer is then the last holder.
    image.SetSprite(nullptr);
    Step();
    EXPECT_EQ(renderer.TextureCount(), 1) << "the test still holds the texture";
    texture.reset();
    // The renderer's copy is expected to be gone after a further frame, once the last owner has
    // let go.
    Step();
    EXPECT_EQ(renderer.TextureCount(), 0);
}

// A texture read from a file lets its pixels go once a renderer has its copy. A renderer made
// after the first has gone (as after a window change) draws the same picture from the file read
// again; pixels the game set are kept; a file that changed its size since is a clear error.
TEST(Texture2D, AFileTexturesPixelsGoOnceDrawnAndComeBackFromTheFile) {
    // The engine test class used as a plain object, since this is a TEST without a fixture. It
    // needs a TestBody because that function is pure virtual in GoogleTest, and the using
    // declaration makes Step callable from outside. Declared first, it is destroyed last, after
    // the textures and the draw helper.
    struct Scene : EngineTests::EngineTest {
        void TestBody() override {}
        using EngineTest::Step;
    } scene;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zemlo-released-texture.png";
    Engine::RgbaImage picture{4, 2, {}};
    for (int i = 0; i < 4 * 2; ++i) {
        // The eight pixels all differ, so a shifted or reordered picture can't pass. With i up to
        // 7 the values stay between 0 and 240 and fit a byte.
        picture.pixels.insert(picture.pixels.end(), {static_cast<std::uint8_t>(30 * i), 90, static_cast<std::uint8_t>(240 - 30 * i), 255});
    }
    Engine::PngFile::Write(file, picture);
    const std::shared_ptr<Texture2D> texture = Texture2D::Load(file);
    // The same picture without a file behind it. Its pixels could not be read again, so they have
    // to stay in memory.
    const std::shared_ptr<Texture2D> made = Texture2D::FromImage(picture);
    Engine::GameObject& canvas = Engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& object = Engine::GameObject::CreateUI("Picture", canvas.GetTransform());
    // Fills the 40 x 20 output exactly when centred, with 10 x 10 screen pixels to one texture
    // pixel.
    Place(RectOf(object), {-20, -10}, {40, 20});
    Image& image = object.AddComponent<Image>();
    image.SetSprite(Engine::Sprite::Create(texture));
    Image& other = Engine::GameObject::CreateUI("Other", canvas.GetTransform()).AddComponent<Image>();
    other.SetSprite(Engine::Sprite::Create(made));

    const auto draw = [&] {
        // Both objects end with the call, so the next draw starts with a renderer that holds no
        // textures. The frame renderer refers to the renderer and is therefore declared after it,
        // to be destroyed first.
        const auto renderer = Engine::SdlRenderer::Offscreen({40, 20});
        Engine::FrameRenderer frames(*renderer);
        frames.RequestCapture();
        scene.Step();
        std::optional<Engine::RgbaImage> captured = frames.TakeCapture();
        EXPECT_TRUE(captured);
        // A failed capture returns an empty picture, so the test reports it and goes on instead of
        // reading an empty optional.
        return captured ? captured->pixels : std::vector<std::uint8_t>{};
    };
    EXPECT_TRUE(texture->HoldsPixels());
    const std::vector<std::uint8_t> first = draw();
    EXPECT_FALSE(texture->HoldsPixels()) << "the renderer holds its copy";
    EXPECT_TRUE(made->HoldsPixels()) << "a texture not read from a file keeps its pixels";
    EXPECT_EQ(draw(), first) << "a new renderer has the file read again";
    // Asking for the pixels is enough to bring them back, without a renderer being involved.
    EXPECT_EQ(std::vector<std::uint8_t>(texture->Pixels().begin(), texture->Pixels().end()), picture.pixels);

    // The first release leaves the texture relying on its file. SetPixels breaks that link, so the
    // second release must do nothing: dropping the pixels would lose the 7s or bring back the old
    // picture.
    texture->ReleasePixels();
    texture->SetPixels(std::vector<std::uint8_t>(4 * 2 * 4, 7));
    texture->ReleasePixels();
    EXPECT_TRUE(texture->HoldsPixels()) << "pixels the game set are no longer the file's";
    EXPECT_EQ(texture->Pixels()[0], 7);

    const std::shared_ptr<Texture2D> changing = Texture2D::Load(file);
    // Without the release, Pixels() could answer from memory and the changed file would go
    // unnoticed.
    changing->ReleasePixels();
    // The file is now 2 x 2, or 16 bytes of pixels, where the texture was created as 4 x 2 and
    // needs 32.
    Engine::PngFile::Write(file, Engine::RgbaImage{2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255)});
    EXPECT_THROW(changing->Pixels(), Engine::Exception);
    std::filesystem::remove(file);
    EXPECT_THROW(changing->Pixels(), Engine::Exception);
}

TEST(Texture2D, TakesOnlyPixelsOfItsSizeAndCountsItsVersions) {
    auto texture = Texture2D::Create(2, 3, TextureFormat::Alpha8);
    EXPECT_EQ(texture->Pixels().size(), 6u);
    const auto version = texture->Version();
    // 24 bytes would fit 2 x 3 pixels at four bytes each, but Alpha8 has one byte per pixel and
    // takes 6. The refused call must leave the version as it was, so that nobody takes the texture
    // for changed.
    EXPECT_THROW(texture->SetPixels(std::vector<std::uint8_t>(24)), Engine::ArgumentError);
    EXPECT_EQ(texture->Version(), version);
    texture->SetPixels(std::vector<std::uint8_t>(6, 9));
    EXPECT_GT(texture->Version(), version);
    EXPECT_NE(Texture2D::Create(2, 3, TextureFormat::Alpha8)->Id(), texture->Id());
    EXPECT_THROW(Texture2D::Create(0, 3, TextureFormat::Rgba8), Engine::ArgumentError);
}

// A window on SDL's dummy video driver: no display needed.
class WindowTest : public EngineTests::EngineTest {
protected:
    // Set before a window is opened, since SDL reads the variable when its video system starts.
    // The 1 replaces a value already in the environment; the destructor removes the variable again
    // so that later tests don't inherit it.
    WindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }
};

// The dummy driver has no OpenGL: a window asked for the accelerated renderer is made for the
// software one, which draws into the window's own surface.
TEST_F(WindowTest, AWindowWithoutOpenGlIsDrawnInSoftware) {
    for (const Engine::WindowRenderer asked : {Engine::WindowRenderer::Accelerated, Engine::WindowRenderer::Software}) {
        std::unique_ptr<Engine::Window> window = Engine::Window::Open("Zemlo", {320, 200}, asked);
        EXPECT_EQ(window->MadeFor(), Engine::WindowRenderer::Software);
        // The renderer draws into the window, so it is declared second and destroyed first. The
        // other window tests keep the same order.
        std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::ForWindow(*window);
        EXPECT_EQ(renderer->BackendName(), "software");
        EXPECT_FALSE(renderer->PresentsWithVsync());
    }
}

TEST_F(WindowTest, AWindowDrawsThroughItsRendererAndTogglesFullScreen) {
    std::unique_ptr<Engine::Window> window = Engine::Window::Open("Zemlo", {320, 200}, Engine::WindowRenderer::Software);
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::ForWindow(*window);
    EXPECT_EQ(window->Size(), (Engine::Vector2Int{320, 200}));
    EXPECT_EQ(window->DrawableSize(), renderer->OutputSize());
    {
        // In a block of its own, so that frame drawing has ended before the window changes to full
        // screen and back.
        Engine::FrameRenderer frames(*renderer, window.get());
        frames.SetClearColor({0, 0, 1, 1});
        frames.RequestCapture();
        Step();
        const std::optional<Engine::RgbaImage> image = frames.TakeCapture();
        ASSERT_TRUE(image.has_value());
        // The middle of the 320 x 200 window. The scene is empty, so the clear colour is what
        // shows there.
        EXPECT_EQ(image->At(160, 100), (Engine::Color32{0, 0, 255, 255}));
        EXPECT_FALSE(Engine::Application::IsQuitRequested());
    }
    EXPECT_FALSE(window->IsFullScreen());
    window->SetFullScreen(true);
    EXPECT_TRUE(window->IsFullScreen());
    window->SetFullScreen(false);
    EXPECT_FALSE(window->IsFullScreen());
    // Taking the request also clears it, so a second call finds none until something new asks for
    // a repaint.
    EXPECT_TRUE(window->TakeRepaintRequest());
    EXPECT_FALSE(window->TakeRepaintRequest());
}

TEST_F(WindowTest, AWindowIsPlacedAndKeepsItsWindowedPlaceThroughFullScreen) {
    std::unique_ptr<Engine::Window> window =
        Engine::Window::Open("Zemlo", {320, 200}, Engine::WindowRenderer::Software, false);
    const std::vector<Engine::PixelRect> areas = window->DisplayAreas();
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(window->DisplayArea(), areas.front());
    // Offset from the display's own corner, because a display area need not start at (0, 0). The
    // offsets and the size differ from the opening ones, so each value is seen to take effect.
    const Engine::PixelRect place{areas.front().x + 10, areas.front().y + 20, 400, 300};
    window->Place(place);
    EXPECT_EQ(window->Bounds(), place);
    EXPECT_EQ(window->WindowedBounds(), place);
    window->SetFullScreen(true);
    // Lets the size and move events of the switch arrive first. They must not overwrite the
    // remembered place, which is what the window returns to.
    window->PumpEvents();
    EXPECT_EQ(window->WindowedBounds(), place) << "full screen is not a windowed place";
    window->SetFullScreen(false);
    // Back in windowed mode a new size does count as the windowed one, once its events have been
    // handled.
    window->SetSize({500, 350});
    window->PumpEvents();
    EXPECT_EQ(window->WindowedBounds().width, 500);
    EXPECT_EQ(window->WindowedBounds().height, 350);
}

// A move to another display arrives as a window event; the dummy driver's one display reports no
// dots per inch, so the scale stays 1 and the window as it was, but a repaint is asked for. A new
// pixel size (a scale the system applies to the drawable) is built for at once, the canvas scaled
// with it.
TEST_F(WindowTest, AMoveToAnotherDisplayRepaintsAndANewPixelSizeRescalesTheCanvas) {
    std::unique_ptr<Engine::Window> window = Engine::Window::Open("Zemlo", {320, 200}, Engine::WindowRenderer::Software);
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::ForWindow(*window);
    GameObject& canvasObject = GameObject::CreateUI("Canvas");
    const Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::CanvasScaler& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    // Equal to the window's size, so the canvas starts at scale 1 and the later doubling is easy
    // to read.
    scaler.SetReferenceResolution({320, 200});
    Engine::FrameRenderer frames(*renderer, window.get());
    Step();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(window->DisplayScale(), 1.0f);
    // Discards a request left from opening and drawing, so that the one checked below can come
    // just from the move.
    static_cast<void>(window->TakeRepaintRequest());

    const Engine::PixelRect before = window->Bounds();
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_DISPLAY_CHANGED;
    // Ties the event to this window. data1 carries the index of the new display, here the one
    // display the driver has.
    moved.window.windowID = window->SystemId();
    moved.window.data1 = 0;
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on failure.
    ASSERT_EQ(SDL_PushEvent(&moved), 1) << SDL_GetError();
    window->PumpEvents();
    EXPECT_TRUE(window->TakeRepaintRequest());
    EXPECT_EQ(window->Bounds(), before);
    EXPECT_FLOAT_EQ(window->DisplayScale(), 1.0f);

    // 640 / 320 and 400 / 200 are both 2, so the scale is 2 however width and height are weighted.
    // One Step() must bring the output, the capture and the canvas to the new size together.
    window->SetSize({640, 400});
    frames.RequestCapture();
    Step();
    const std::optional<Engine::RgbaImage> image = frames.TakeCapture();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 400);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
}

} // namespace
