#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/loading/Libraries.h"

namespace {

using Korvo::Loading::Libraries;

class Atlas : public Engine::DataAsset {};
class RegionalAtlas : public Atlas {};
class Glossary : public Engine::DataAsset {};

// A runtime with an active scene, the registry's class-wide state forgotten before and after,
// and library assets owned by the test.
class LibrariesTest : public testing::Test {
protected:
    LibrariesTest() {
        Libraries::ResetForTests();
        Engine::SceneManager::CreateScene("Test");
    }
    ~LibrariesTest() override { Libraries::ResetForTests(); }

    Libraries& CreateComponent(std::vector<Engine::Ref<Engine::DataAsset>> list) {
        Libraries& libraries = Engine::GameObject::Create("Libraries").AddComponent<Libraries>();
        libraries.libraries = std::move(list);
        return libraries;
    }

    Engine::Runtime runtime;
    std::unique_ptr<Atlas> atlas = std::make_unique<Atlas>();
    std::unique_ptr<Atlas> secondAtlas = std::make_unique<Atlas>();
    std::unique_ptr<RegionalAtlas> regional = std::make_unique<RegionalAtlas>();
    std::unique_ptr<Glossary> glossary = std::make_unique<Glossary>();
};

TEST_F(LibrariesTest, BeforeTheComponentExistsTheResultIsNullAndNothingIsCached) {
    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), nullptr);

    CreateComponent({atlas.get()});

    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get());
}

TEST_F(LibrariesTest, TheFirstMatchIsCachedAndLaterCallsDoNotSearchTheList) {
    Libraries& libraries = CreateComponent({glossary.get(), atlas.get(), secondAtlas.get()});

    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get());
    libraries.libraries = {secondAtlas.get()};
    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get());
    libraries.libraries.clear();
    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get());
    EXPECT_EQ(Libraries::GetLibrary<Glossary>(), nullptr); // never asked while it was listed
}

TEST_F(LibrariesTest, AMissWithAComponentIsNotCached) {
    Libraries& libraries = CreateComponent({atlas.get()});

    EXPECT_EQ(Libraries::GetLibrary<Glossary>(), nullptr);
    libraries.libraries.push_back(glossary.get());
    EXPECT_EQ(Libraries::GetLibrary<Glossary>(), glossary.get());
}

TEST_F(LibrariesTest, MatchingIsByExactClass) {
    CreateComponent({regional.get(), atlas.get()});

    EXPECT_EQ(Libraries::GetLibrary<RegionalAtlas>(), regional.get());
    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get()); // the subclass listed first does not match
}

TEST_F(LibrariesTest, ABaseClassIsNotFoundWhenOnlySubclassesAreListed) {
    CreateComponent({regional.get(), glossary.get()});

    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), nullptr);
    EXPECT_EQ(Libraries::GetLibrary<Engine::DataAsset>(), nullptr);
}

TEST_F(LibrariesTest, ReleasedEntriesAreSkippedAndACachedAssetReadsNullOnceReleased) {
    auto released = std::make_unique<Atlas>();
    CreateComponent({released.get(), nullptr, atlas.get(), glossary.get()});
    released.reset();

    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get());
    EXPECT_EQ(Libraries::GetLibrary<Glossary>(), glossary.get());
    glossary.reset();
    EXPECT_EQ(Libraries::GetLibrary<Glossary>(), nullptr);
}

TEST_F(LibrariesTest, TheInstanceIsForgottenWhenTheComponentIsDestroyedButTheCacheIsKept) {
    Libraries& libraries = CreateComponent({atlas.get(), glossary.get()});
    ASSERT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get());

    Engine::Object::Destroy(&libraries.GetGameObject());
    runtime.Step(0.0f);

    EXPECT_EQ(Libraries::GetLibrary<Glossary>(), nullptr);
    EXPECT_EQ(Libraries::GetLibrary<Atlas>(), atlas.get());
}

} // namespace
