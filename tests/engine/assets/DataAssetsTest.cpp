#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetStore.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

namespace Cards {

struct Card {
    std::string name;
    std::int32_t value = 0;
};

class Deck : public Engine::DataAsset {
public:
    std::string title;
    std::vector<Card> cards;
};

class Pack : public Deck {
public:
    bool sealed = false;
};

} // namespace Cards

// A runtime with the card types registered, over a content root in a new temporary folder.
class DataAssetsTest : public testing::Test {
protected:
    DataAssetsTest() {
        previousRoot = Engine::Application::ContentRoot();
        Engine::Application::SetContentRoot(root);
        Engine::TypeRegistry& types = runtime.Types();
        types.Register<Cards::Card>("Cards.Card").Field("name", &Cards::Card::name).Field("value", &Cards::Card::value);
        types.Register<Cards::Deck, Engine::DataAsset>("Cards.Deck")
            .Field("title", &Cards::Deck::title)
            .Field("cards", &Cards::Deck::cards);
        types.Register<Cards::Pack, Cards::Deck>("Cards.Pack").Field("sealed", &Cards::Pack::sealed);
    }

    ~DataAssetsTest() override { Engine::Application::SetContentRoot(previousRoot); }

    // Writes `text` to Resources/`name` under the content root; returns the file's path.
    std::filesystem::path WriteResource(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = Engine::Resources::Root() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TemporaryDirectory directory{"zemlo-assets"}; // first: made before the members below and removed after them
    const std::filesystem::path root = directory.Path();
    Engine::Runtime runtime;
    std::filesystem::path previousRoot;
};

constexpr const char* GoodPack = R"({
  "type": "Cards.Pack",
  "title": "Birds",
  "cards": [
    {"name": "Robin", "value": 3},
    {"name": "Wren", "value": 1}
  ],
  "sealed": true
})";

TEST_F(DataAssetsTest, LoadCreatesTheNamedTypeAndFillsItsFieldsAndItsBasesFields) {
    WriteResource("Decks/Birds.json", GoodPack);

    std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::Load("Decks/Birds");

    auto* pack = dynamic_cast<Cards::Pack*>(asset.get());
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Name(), "Birds");
    EXPECT_EQ(pack->title, "Birds");
    EXPECT_TRUE(pack->sealed);
    ASSERT_EQ(pack->cards.size(), 2u);
    EXPECT_EQ(pack->cards[0].name, "Robin");
    EXPECT_EQ(pack->cards[0].value, 3);
    EXPECT_EQ(pack->cards[1].name, "Wren");
    EXPECT_EQ(pack->cards[1].value, 1);
    EXPECT_EQ(asset->Type(), runtime.Types().Find("Cards.Pack"));
}

TEST_F(DataAssetsTest, LoadFileReadsAFileOutsideTheResources) {
    const std::filesystem::path file = root / "elsewhere" / "Deck.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"type": "Cards.Deck", "title": "Loose"})";

    std::unique_ptr<Engine::DataAsset> asset = Engine::DataAssets::LoadFile(file);

    ASSERT_EQ(typeid(*asset), typeid(Cards::Deck));
    EXPECT_EQ(static_cast<Cards::Deck&>(*asset).title, "Loose");
    EXPECT_TRUE(static_cast<Cards::Deck&>(*asset).cards.empty());
}

struct LoadFault {
    const char* label;
    const char* text; // null: no file at all
    const char* field;
    const char* problem;
};

void PrintTo(const LoadFault& c, std::ostream* out) { *out << c.label; }

class DataAssetFaultTest : public DataAssetsTest, public testing::WithParamInterface<LoadFault> {};

TEST_P(DataAssetFaultTest, NamesTheFileTheFieldAndTheProblem) {
    const LoadFault& c = GetParam();
    const std::filesystem::path file = Engine::Resources::Root() / "Decks" / "Faulty.json";
    if (c.text) {
        WriteResource("Decks/Faulty.json", c.text);
    }
    try {
        Engine::DataAssets::Load("Decks/Faulty");
        FAIL() << "no error";
    } catch (const Engine::FieldError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_EQ(error.Field(), c.field);
        EXPECT_EQ(error.Problem().substr(0, std::string(c.problem).size()), c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DataAssetFaultTest,
    testing::Values(
        LoadFault{"MissingFile", nullptr, "", "no such file"},
        LoadFault{"MalformedJson", R"({"type": "Cards.Deck",})", "", "malformed JSON: "},
        LoadFault{"NotAnObject", R"(["Cards.Deck"])", "", "expected a JSON object"},
        LoadFault{"NoType", R"({"title": "x"})", "type", "missing: it names the asset's type"},
        LoadFault{"TypeNotAString", R"({"type": 3})", "type", "expected a string naming the asset's type"},
        LoadFault{"UnknownType", R"({"type": "Cards.Dekc"})", "type", "\"Cards.Dekc\" is not a registered type"},
        LoadFault{"NotADataAsset", R"({"type": "Cards.Card"})", "type", "\"Cards.Card\" is not a data asset type"},
        LoadFault{"NotCreatable", R"({"type": "Engine.DataAsset"})", "type", "\"Engine.DataAsset\" cannot be created"},
        LoadFault{"UnknownFieldInARow",
                  R"({"type": "Cards.Deck", "cards": [{"name": "a"}, {"name": "b"}, {"nmae": "c"}]})", "cards[2].nmae",
                  "unknown field of Cards.Card"},
        LoadFault{"WrongTypeInARow", R"({"type": "Cards.Deck", "cards": [{"value": "high"}]})", "cards[0].value",
                  "expected an integer, found a string"},
        LoadFault{"SubclassFieldOnTheBase", R"({"type": "Cards.Deck", "sealed": true})", "sealed",
                  "unknown field of Cards.Deck"}),
    [](const testing::TestParamInfo<LoadFault>& info) { return std::string(info.param.label); });

TEST_F(DataAssetsTest, TheStoreLoadsEachNameOnceAndItsAssetsDieWithIt) {
    WriteResource("Decks/Birds.json", GoodPack);
    Engine::Ref<Engine::DataAsset> kept;
    {
        Engine::DataAssetStore store;
        Engine::DataAsset& first = store.Load("Decks/Birds");
        WriteResource("Decks/Birds.json", R"({"type": "Cards.Deck"})");
        Engine::DataAsset& second = store.Load("Decks/Birds");

        EXPECT_EQ(&first, &second);
        EXPECT_EQ(typeid(second), typeid(Cards::Pack)); // not read again
        EXPECT_THROW(store.Load("Decks/Missing"), Engine::FieldError);
        EXPECT_EQ(store.Count(), 1u);
        kept = &first;
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
}

} // namespace
