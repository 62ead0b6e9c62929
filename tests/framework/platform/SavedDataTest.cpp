// Both saved-data modules over a real store file in a temporary folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PersistentStore.h"
#include "framework/platform/PlayerSavedData.h"
#include "framework/platform/StoredBytes.h"
#include "framework/platform/SystemSavedData.h"
#include "tests/support/TemporaryDirectory.h"

namespace PlatformTests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The player's save, reached with an account identifier that takes no part.
struct PlayerSave {
    using Module = Korvo::PlayerSavedData;
    static constexpr std::string_view Key = "GameSaveData";
    static constexpr std::string_view OtherKey = "SystemSaveData";
    static void Load(Module& module, const Module::LoadCallback& callback) { module.LoadPlayerSavedData("ada", callback); }
    static void Write(Module& module, const Bytes& bytes, const Module::WriteCallback& callback) {
        module.WritePlayerSavedData("ada", bytes, callback);
    }
};

struct SystemSave {
    using Module = Korvo::SystemSavedData;
    static constexpr std::string_view Key = "SystemSaveData";
    static constexpr std::string_view OtherKey = "GameSaveData";
    static void Load(Module& module, const Module::LoadCallback& callback) { module.LoadSystemSavedData(callback); }
    static void Write(Module& module, const Bytes& bytes, const Module::WriteCallback& callback) {
        module.WriteSystemSavedData(bytes, callback);
    }
};

template <class Save>
class SavedDataTest : public ::testing::Test {
protected:
    using Module = typename Save::Module;

    SavedDataTest() {
        OpenStore();
        module.onLoadingStarted.Add([this] { events.emplace_back("loading started"); });
        module.onLoadingFinished.Add([this](bool success) { events.push_back(std::string("loading finished ") + (success ? "true" : "false")); });
        module.onWritingStarted.Add([this] { events.emplace_back("writing started"); });
        module.onWritingFinished.Add([this](bool success) { events.push_back(std::string("writing finished ") + (success ? "true" : "false")); });
    }

    ~SavedDataTest() override { store.reset(); }

    // Closes the store, if open, and opens the file again as the current store.
    void OpenStore() {
        store.reset();
        store = std::make_unique<Engine::PersistentStore>(folder.Path());
        store->MakeCurrent();
    }

    Bytes Load() {
        Bytes loaded = {0xEE};
        Save::Load(module, [&](Bytes bytes) {
            events.emplace_back("callback");
            loaded = std::move(bytes);
        });
        return loaded;
    }

    void Write(const Bytes& bytes) {
        Save::Write(module, bytes, [&](bool success) { events.push_back(std::string("callback ") + (success ? "true" : "false")); });
    }

    TemporaryDirectory folder{"zemlo-saves"};
    std::unique_ptr<Engine::PersistentStore> store;
    Module module;
    std::vector<std::string> events;
};

using SaveKinds = ::testing::Types<PlayerSave, SystemSave>;
TYPED_TEST_SUITE(SavedDataTest, SaveKinds);

TYPED_TEST(SavedDataTest, WrittenBytesAreStoredAsPlainBase64AndLoadBackFromTheFile) {
    const Bytes bytes = {'Z', 'e', 'm', 'l', 'o'};
    this->Write(bytes);
    EXPECT_EQ(this->events, (std::vector<std::string>{"writing started", "callback true", "writing finished true"}));
    EXPECT_EQ(this->store->GetString(TypeParam::Key), "WmVtbG8=");

    this->OpenStore();
    this->events.clear();
    EXPECT_EQ(this->Load(), bytes);
    EXPECT_EQ(this->events, (std::vector<std::string>{"loading started", "callback", "loading finished true"}));
    EXPECT_FALSE(this->module.IsCurrentlyLoading());
    EXPECT_FALSE(this->module.IsCurrentlyWriting());
}

TYPED_TEST(SavedDataTest, EveryByteValueSurvivesTheRoundTrip) {
    Bytes bytes;
    for (int value = 255; value >= 0; --value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    this->Write(bytes);
    EXPECT_EQ(this->Load(), bytes);
    this->Write({});
    EXPECT_EQ(this->store->GetString(TypeParam::Key), "") << "no bytes are stored as the empty text";
    EXPECT_EQ(this->Load(), Bytes{});
}

TYPED_TEST(SavedDataTest, NothingOrTextThatIsNotBase64LoadsAsNoBytesAndStillSucceeds) {
    const std::vector<std::string> expectedEvents = {"loading started", "callback", "loading finished true"};
    EXPECT_EQ(this->Load(), Bytes{});
    EXPECT_EQ(this->events, expectedEvents);
    for (const char* stored : {"", "not Base64!", "WmVtbG8", "WmVtbG9="}) {
        this->store->SetString(TypeParam::Key, stored);
        this->events.clear();
        EXPECT_EQ(this->Load(), Bytes{}) << stored;
        EXPECT_EQ(this->events, expectedEvents) << stored;
    }
}

TYPED_TEST(SavedDataTest, SavesUpToTheLargestSizeRoundTripAndLargerOnesAreNeitherReadNorWritten) {
    const Bytes largest(Korvo::StoredBytes::MaxBytes, 0x5A);
    this->Write(largest);
    EXPECT_EQ(this->Load(), largest);

    // Valid Base64 of one group of three bytes more than a save may hold.
    const std::string longer = std::string((Korvo::StoredBytes::MaxBytes + 2) / 3 * 4 + 4, 'A');
    this->store->SetString(TypeParam::Key, longer);
    this->events.clear();
    EXPECT_EQ(this->Load(), Bytes{});
    EXPECT_EQ(this->events, (std::vector<std::string>{"loading started", "callback", "loading finished true"}));

    this->Write({1, 2, 3});
    this->events.clear();
    this->Write(Bytes(Korvo::StoredBytes::MaxBytes + 1, 0x5A));
    EXPECT_EQ(this->events, (std::vector<std::string>{"writing started", "callback false", "writing finished false"}));
    EXPECT_EQ(this->store->GetString(TypeParam::Key), "AQID") << "the entry stays as it was";
}

TYPED_TEST(SavedDataTest, TheTwoSavesUseTheirOwnKeys) {
    this->store->SetString(TypeParam::OtherKey, "b3RoZXI=");
    this->Write({1, 2, 3});
    EXPECT_EQ(this->store->GetString(TypeParam::OtherKey), "b3RoZXI=");
    EXPECT_EQ(this->store->GetString(TypeParam::Key), "AQID");
}

TYPED_TEST(SavedDataTest, CallbacksMayBeLeftOut) {
    TypeParam::Write(this->module, {7}, nullptr);
    TypeParam::Load(this->module, nullptr);
    EXPECT_EQ(this->events, (std::vector<std::string>{"writing started", "writing finished true", "loading started", "loading finished true"}));
    EXPECT_EQ(this->store->GetString(TypeParam::Key), "Bw==");
}

TEST(PlayerSavedDataTest, EveryAccountSharesTheOneSave) {
    const TemporaryDirectory folder("zemlo-saves");
    Engine::PersistentStore store(folder.Path());
    store.MakeCurrent();
    Korvo::PlayerSavedData module;
    module.WritePlayerSavedData("ada", Bytes{4, 2}, nullptr);
    std::optional<Bytes> loaded;
    module.LoadPlayerSavedData("grace", [&](Bytes bytes) { loaded = std::move(bytes); });
    EXPECT_EQ(loaded, (Bytes{4, 2}));
}

} // namespace
} // namespace PlatformTests
