#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteSheet.h"

namespace {

using Engine::SpriteSheet;

// A folder of its own per test with a 64 x 32 PNG, Sheet.png, in it.
class SpriteSheetTest : public ::testing::Test {
protected:
    SpriteSheetTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("zemlo-sprite-sheet-" + std::string(info->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::RgbaImage image{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255)};
        Engine::PngFile::Write(folder / "Sheet.png", image);
    }
    ~SpriteSheetTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& json) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << json;
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(SpriteSheetTest, LoadsSpritesByIndexAndByNameWithTheTextureBesideIt) {
    const auto sheet = SpriteSheet::Load(Write("Sheet.json", R"({
        "sprites": [
            { "name": "left", "x": 0, "y": 0, "width": 32, "height": 32 },
            { "name": "strip", "x": 32, "y": 8, "width": 32, "height": 16, "pivot": [0, 1], "border": [1, 2, 3, 4] },
            { "x": 40, "y": 0, "width": 8, "height": 8 }
        ]
    })"));
    ASSERT_EQ(sheet->Count(), 3);
    EXPECT_EQ(sheet->Texture()->Width(), 64);
    EXPECT_EQ(sheet->Get(0)->Name(), "left");
    EXPECT_EQ(sheet->Get(1), sheet->Find("strip"));
    EXPECT_EQ(sheet->Get(1)->Rect(), (Engine::PixelRect{32, 8, 32, 16}));
    EXPECT_EQ(sheet->Get(1)->Pivot(), (Engine::Vector2{0, 1}));
    EXPECT_EQ(sheet->Get(1)->Border(), (Engine::SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(sheet->Get(1)->Uv(), (Engine::UvRect{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(sheet->Get(2)->Pivot(), (Engine::Vector2{0.5f, 0.5f})) << "the default pivot is the centre";
    EXPECT_EQ(sheet->Get(2)->Texture(), sheet->Texture()) << "one texture for the whole sheet";
    EXPECT_EQ(sheet->Get(0)->PixelsPerUnit(), 1.0f) << "one pixel per unit by default";
    EXPECT_EQ(sheet->Find("missing"), nullptr);
    EXPECT_THROW(sheet->Get(3), Engine::ArgumentError);
}

TEST_F(SpriteSheetTest, ATextureCanBeNamedAndDrawnAtSeveralPixelsPerUnit) {
    std::filesystem::copy_file(folder / "Sheet.png", folder / "Other.png");
    const auto sheet = SpriteSheet::Load(Write("Named.json", R"({"texture": "Other.png", "pixelsPerUnit": 2,
        "sprites": [{ "x": 0, "y": 0, "width": 8, "height": 8 }]})"));
    EXPECT_EQ(sheet->Count(), 1);
    EXPECT_EQ(sheet->Texture()->Height(), 32);
    EXPECT_EQ(sheet->Get(0)->PixelsPerUnit(), 2.0f);
}

TEST_F(SpriteSheetTest, BadSheetsFailWithTheFileAndTheFault) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"sprites": [)", "is not valid JSON"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"sprite": []})", "needs a \"sprites\" array"},
        {R"({"sprites": [{"name": "a"}]})", "sprite 0 needs a whole number \"x\""},
        {R"({"sprites": [{"x": 0, "y": 0, "width": 8}]})", "sprite 0 needs a whole number \"height\""},
        {R"({"sprites": [{"x": 0, "y": 0, "width": 8, "height": "8"}]})", "needs a whole number \"height\""},
        {R"({"sprites": [{"x": 0, "y": 0, "width": 8, "height": 8}, {"x": 60, "y": 0, "width": 8, "height": 8}]})",
         "sprite 1: the rect [60, 0, 8, 8] is not inside the 64x32 texture"},
        {R"({"sprites": [{"name": "a", "x": 0, "y": 0, "width": 8, "height": 8}, {"name": "a", "x": 8, "y": 0, "width": 8, "height": 8}]})",
         "the name \"a\" is used twice"},
        {R"({"sprites": [{"x": 0, "y": 0, "width": 8, "height": 8, "border": [5, 0, 5, 0]}]})", "border must fit inside its rect"},
        {R"({"texture": "Missing.png", "sprites": []})", "its texture can't be read"},
        {R"({"texture": 3, "sprites": []})", "\"texture\" must be a string"},
        {R"({"pixelsPerUnit": 0, "sprites": []})", "\"pixelsPerUnit\" must be a positive number"},
        {R"({"pixelsPerUnit": "2", "sprites": []})", "\"pixelsPerUnit\" must be a positive number"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = Write("Sheet.json", c.json);
        try {
            SpriteSheet::Load(path);
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const Engine::Exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    EXPECT_THROW(SpriteSheet::Load(folder / "Absent.json"), Engine::Exception);
}

TEST_F(SpriteSheetTest, SeveralSheetsLoadTogetherInOrderAndAFaultNamesItsSheet) {
    Engine::RgbaImage tall{8, 48, std::vector<std::uint8_t>(8 * 48 * 4, 128)};
    Engine::PngFile::Write(folder / "Tall.png", tall);
    const std::string sprite = R"("sprites": [{ "x": 0, "y": 0, "width": 8, "height": 8 }])";
    const std::filesystem::path wide = Write("Wide.json", R"({"texture": "Sheet.png", )" + sprite + "}");
    const std::filesystem::path high = Write("High.json", R"({"texture": "Tall.png", )" + sprite + "}");
    auto sheets = SpriteSheet::LoadAll({wide, high, wide});
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0]->Texture()->Width(), 64);
    EXPECT_EQ(sheets[1]->Texture()->Height(), 48);
    EXPECT_EQ(sheets[2]->Texture()->Width(), 64);
    EXPECT_EQ(sheets[0]->Texture(), sheets[2]->Texture()) << "one texture for one file";
    const std::weak_ptr<Engine::Texture2D> wideTexture = sheets[0]->Texture();
    EXPECT_EQ(SpriteSheet::Load(wide)->Texture(), sheets[0]->Texture()) << "shared while it is held";

    sheets.clear();
    EXPECT_TRUE(wideTexture.expired()) << "nothing keeps a texture no sprite holds";
    EXPECT_EQ(SpriteSheet::Load(wide)->Texture()->Width(), 64) << "and it is read again when needed";

    const std::filesystem::path broken = Write("Broken.json", R"({"texture": "Gone.png", )" + sprite + "}");
    try {
        SpriteSheet::LoadAll({wide, broken, high});
        ADD_FAILURE() << "a missing texture was accepted";
    } catch (const Engine::Exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Broken.json' is malformed: its texture can't be read"), std::string::npos) << message;
        EXPECT_NE(message.find("Gone.png"), std::string::npos) << message;
    }
}

} // namespace
