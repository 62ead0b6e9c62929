#pragma once
// A fresh runtime and system registry per test, with the registry's own types registered.
// Tests register their probe systems, then start the registry.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/Systems.h"

class SystemsTestFixture : public ::testing::Test {
protected:
    SystemsTestFixture() {
        Korvo::Systems::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        runtime->Types().Register<Korvo::Handler, Engine::Behaviour>("Korvo.Handler");
        runtime->Types().Register<Korvo::Systems::System>("Korvo.Systems.System");
    }

    ~SystemsTestFixture() override {
        runtime.reset();
        Korvo::Systems::ResetForTests();
    }

    template <class T>
    void RegisterSystem(const char* name) {
        runtime->Types().Register<T, Korvo::Systems::System>(name);
    }

    // The engine's start-up sequence up to the first scene.
    void StartRegistry() {
        Korvo::Systems::OnStart();
        Korvo::Systems::OnPreSceneLoad();
        Engine::SceneManager::CreateScene("Test");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }

    std::unique_ptr<Engine::Runtime> runtime;
};
