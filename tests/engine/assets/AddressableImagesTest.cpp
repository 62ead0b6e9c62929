// Pictures loaded by address from the "addressable" bundle of a content root of the test's own,
// packed by the bundle packer: decoded off the main thread, completed on a later frame, addresses
// confined to plain paths below the prefix, failures named, and the texture let go on release.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AddressableImages.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/PngFile.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/support/PackedContent.h"

namespace {

using Engine::AddressableImages;

class AddressableImagesTest : public EngineTests::EngineTest {
protected:
    AddressableImagesTest() : previousRoot(Engine::Application::ContentRoot()) {
        Engine::RgbaImage image;
        image.width = 3;
        image.height = 2;
        image.pixels.assign(3 * 2 * 4, 200);
        Engine::PngFile::Write(content.SourceFile("Addressable/Flags/XX.png"), image);
        content.Write("Addressable/Flags/broken.png", "not a picture");
        content.Pack(R"({"bundles": [{"name": "addressable", "folders": ["Addressable"]}]})");
        Engine::Application::SetContentRoot(content.Root());
    }
    ~AddressableImagesTest() override { Engine::Application::SetContentRoot(previousRoot); }

    // Steps frames (giving the worker real time) until the load is done.
    void Finish(const Engine::AddressableImageHandle& load) {
        for (int frame = 0; frame < 5000 && !load->IsDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_TRUE(load->IsDone());
    }

    PackedContent content;
    std::filesystem::path previousRoot;
};

TEST_F(AddressableImagesTest, AnImageLoadsOnALaterFrameIntoATexture) {
    int completions = 0;
    const Engine::AddressableImageHandle load = AddressableImages::LoadAsync("Assets/Assets_Addressable/Flags/XX.png");
    load->completed.Add([&](Engine::AsyncOperation&) { ++completions; });
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(AddressableImages::PendingLoads(), 1u);
    Finish(load);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(load->Failed());
    ASSERT_TRUE(load->Texture());
    EXPECT_EQ(load->Texture()->Width(), 3);
    EXPECT_EQ(load->Texture()->Height(), 2);
    EXPECT_EQ(AddressableImages::PendingLoads(), 0u);

    load->Release();
    EXPECT_TRUE(load->IsReleased());
    EXPECT_FALSE(load->Texture());
}

// A load started within a frame waits for a later frame's completion step even when its worker
// has already finished by then, as happens when the main thread is held up.
TEST_F(AddressableImagesTest, ALoadStartedInAFrameNeverCompletesInThatFrame) {
    Engine::AddressableImageHandle load;
    int marker = 0;
    Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::Update, &marker, [&] {
        if (!load) {
            load = AddressableImages::LoadAsync("Assets/Assets_Addressable/Flags/XX.png");
            AddressableImages::WaitForWorkers();
        }
    });
    Step();
    Engine::PlayerLoop::Remove(&marker);
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Texture());
}

TEST_F(AddressableImagesTest, AddressesThatAreNotPlainPathsBelowThePrefixAreRefused) {
    EXPECT_EQ(AddressableImages::EntryOf("Assets/Assets_Addressable/Flags/XX.png"), "Flags/XX.png");
    const std::vector<std::string> refused = {
        "Flags/XX.png",
        "Assets/Assets_Addressable/",
        "Assets/Assets_Addressable/../outside.png",
        "Assets/Assets_Addressable/Flags/../../outside.png",
        "Assets/Assets_Addressable//etc/passwd",
        "Assets/Assets_Addressable/Flags//XX.png",
        "Assets/Assets_Addressable/./Flags/XX.png",
        "Assets/Assets_Addressable/Flags/.",
        "Assets/Assets_Addressable/Flags/",
        "Assets/Assets_Addressable/Flags\\XX.png",
    };
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        EXPECT_THROW(AddressableImages::EntryOf(address), Engine::ArgumentError);
        const Engine::AddressableImageHandle load = AddressableImages::LoadAsync(address);
        EXPECT_FALSE(load->IsDone()) << "even a refusal completes on a later frame";
        Finish(load);
        EXPECT_TRUE(load->Failed());
        EXPECT_NE(load->Error().find(address), std::string::npos) << load->Error();
        EXPECT_FALSE(load->Texture());
    }
}

TEST_F(AddressableImagesTest, MissingAndUndecodablePicturesAndAMissingBundleFailWithTheirAddress) {
    for (const std::string address : {"Assets/Assets_Addressable/Flags/YY.png", "Assets/Assets_Addressable/Flags/broken.png"}) {
        SCOPED_TRACE(address);
        const Engine::AddressableImageHandle load = AddressableImages::LoadAsync(address);
        Finish(load);
        EXPECT_TRUE(load->Failed());
        EXPECT_NE(load->Error().find(address), std::string::npos) << load->Error();
        EXPECT_FALSE(load->Texture());
    }
    std::filesystem::remove(AddressableImages::BundleFile());
    const Engine::AddressableImageHandle load = AddressableImages::LoadAsync("Assets/Assets_Addressable/Flags/XX.png");
    Finish(load);
    EXPECT_TRUE(load->Failed());
    EXPECT_NE(load->Error().find("Flags/XX.png"), std::string::npos) << load->Error();
    EXPECT_NE(load->Error().find("addressable"), std::string::npos) << load->Error();
}

TEST_F(AddressableImagesTest, AReleasedLoadCompletesWithoutATexture) {
    const Engine::AddressableImageHandle load = AddressableImages::LoadAsync("Assets/Assets_Addressable/Flags/XX.png");
    load->Release();
    Finish(load);
    EXPECT_FALSE(load->Failed());
    EXPECT_FALSE(load->Texture());
}

TEST_F(AddressableImagesTest, LoadsStillRunningWhenTheRuntimeQuitsAreDropped) {
    std::vector<Engine::AddressableImageHandle> loads;
    for (int i = 0; i < 8; ++i) {
        loads.push_back(AddressableImages::LoadAsync("Assets/Assets_Addressable/Flags/XX.png"));
    }
    runtime->Shutdown();
    EXPECT_EQ(AddressableImages::PendingLoads(), 0u);
    for (const auto& load : loads) {
        EXPECT_FALSE(load->IsDone());
    }
}

} // namespace
