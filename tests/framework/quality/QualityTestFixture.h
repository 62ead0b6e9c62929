#pragma once
// The platform and quality systems over a persistent store and a content root in a new temporary
// folder; tests write the profile's quality settings there before they start. The frame
// settings, frame timings, camera statics and fade amount start afresh and are restored.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/FrameSettings.h"
#include "engine/render/FrameTimings.h"
#include "engine/storage/PersistentStore.h"
#include "framework/core/Systems.h"
#include "framework/platform/Hardware.h"
#include "framework/quality/GlobalCameraFade.h"
#include "framework/quality/KorvoCamera.h"
#include "framework/quality/QualityRegistration.h"
#include "framework/quality/QualitySystem.h"
#include "tests/framework/platform/PlatformTestFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace QualityTests {

class QualityFixture : public PlatformTests::PlatformFixture {
protected:
    QualityFixture() : previousRoot(Engine::Application::ContentRoot()) {
        RegisterTypes();
        store = std::make_unique<Engine::PersistentStore>(directory.Path() / "data");
        store->MakeCurrent();
        UseContentRoot("content");
        ResetStatics();
    }

    ~QualityFixture() override {
        runtime.reset();
        Korvo::Systems::ResetForTests();
        store.reset();
        Engine::Application::SetContentRoot(previousRoot);
        ResetStatics();
    }

    // A fresh runtime and registry, for a table of cases within one test.
    void Restart() {
        runtime.reset();
        Korvo::Systems::ResetForTests();
        Korvo::Quality::KorvoCamera::SetPrimaryCameraForDynamicResolution(nullptr);
        Engine::FrameTimings::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        runtime->Types().Register<Korvo::Handler, Engine::Behaviour>("Korvo.Handler");
        runtime->Types().Register<Korvo::Systems::System>("Korvo.Systems.System");
        RegisterTypes();
    }

    // A fresh content root (the loaded settings are kept per file, so each root is read anew).
    void UseContentRoot(const std::string& name) {
        contentRoot = directory.Path() / name;
        std::filesystem::create_directories(contentRoot / "Resources");
        Engine::Application::SetContentRoot(contentRoot);
    }

    // Writes the current profile's settings file with `fields` (JSON members after the type).
    void WriteSettings(std::string_view fields) const {
        const std::string_view name = Korvo::PlatformProfile::Current().platformType == Korvo::PlatformType::Android
                                          ? Korvo::Hardware::AndroidQualityName
                                          : Korvo::Hardware::DesktopQualityName;
        WriteResource(std::string(name) + ".json",
                      std::string(R"({ "type": "Korvo.Quality.QualitySettings")") + (fields.empty() ? "" : ", ") + std::string(fields) +
                          " }");
    }

    void WriteResource(const std::string& name, const std::string& text) const {
        std::ofstream(contentRoot / "Resources" / name) << text;
    }

    Korvo::Quality::QualitySystem& Start() {
        StartPlatform();
        return *Korvo::Systems::Get<Korvo::Quality::QualitySystem>();
    }

    Engine::PersistentStore& Store() { return *store; }

private:
    void RegisterTypes() {
        Korvo::Quality::RegisterQualityTypes(runtime->Types());
        RegisterSystem<Korvo::Quality::QualitySystem>("Korvo.Quality.QualitySystem");
    }

    static void ResetStatics() {
        Engine::FrameSettings::Main() = Engine::FrameSettings{};
        Engine::FrameTimings::Reset();
        Korvo::Quality::KorvoCamera::SetPrimaryCameraForDynamicResolution(nullptr);
        Korvo::Quality::KorvoCamera::SetReferenceResolution({});
        Korvo::Quality::GlobalCameraFade::GlobalResetFade();
    }

    TemporaryDirectory directory{"zemlo-quality"};
    std::unique_ptr<Engine::PersistentStore> store;
    std::filesystem::path contentRoot;
    std::filesystem::path previousRoot;
};

} // namespace QualityTests
