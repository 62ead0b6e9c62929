/*
 * Checks how scene text in JSON becomes live objects and how live objects become text again.
 * Reading goes through Load, which puts the text in a fixture member and asks the scene manager
 * for a scene; the builder registered under that name then reads the member and instantiates it. A
 * faulty text surfaces as a FieldError, which LoadError turns into a string to compare with the
 * expected location and wording. Writing takes a list of root objects, and round trips feed the
 * written text to Load again. A second fixture swaps the process-wide content root for a temporary
 * directory, so meshes, pictures, sprite sheets and assets can be looked up by path, and puts the
 * old root back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/HandlerCall.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/EngineTestFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using EngineTests::EngineTest;

// A component with a field of every kind scenes use, and handlers to wire to.
class Widget : public Engine::Behaviour {
public:
    Engine::Color tint;
    Engine::Vector2 offset;
    std::vector<std::string> tags;
    // A reference in the text is an object path, and the field's own type decides what is taken
    // from that object. {"object": "Canvas/Back"} gives partner the Widget found there, the same
    // form gives owner the object itself, and it gives target the object's Transform.
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Widget> partner;
    Engine::Ref<Engine::GameObject> owner;
    std::vector<Engine::HandlerCall> onClick;
    // The map keeps its keys sorted, so entries are written in key order whatever order the text
    // had them in.
    std::map<std::string, Engine::Ref<Widget>> named;

    // A log in call order, filled by the three handlers. It is not registered as a field, so scene
    // text can neither set it nor carry it, and a widget read back from written text starts with
    // an empty log.
    std::vector<std::string> heard;
    bool wasAwakeWithPartner = false;

    // The handlers cover the three argument shapes a call can have in these tests: a string, an
    // integer and none. Each one logs its name with its argument, so one comparison checks order
    // and values together.
    void Select(const std::string& mode) { heard.push_back("Select " + mode); }
    void Count(std::int32_t n) { heard.push_back("Count " + std::to_string(n)); }
    void Poke() { heard.push_back("Poke"); }

protected:
    // Samples partner at the moment of waking. If references were filled in after objects wake,
    // this would record false even though partner looks right once the load is over.
    void Awake() override { wasAwakeWithPartner = static_cast<bool>(partner); }
};

// Holds a single asset reference, written in scene text as {"path": ...}. It serves the tests
// about asset paths and about writing an asset back.
class AssetHolder : public Engine::Behaviour {
public:
    Engine::Ref<Engine::DataAsset> data;
};

// Makes the two test component types known to the registry and offers helpers that load a text,
// capture its error and find a root object. The constructor relies on runtime from the base
// fixture, which C++ constructs first.
class SceneFileTest : public EngineTest {
protected:
    SceneFileTest() {
        // The strings given here are the names scene text uses for the type, its fields and its
        // handlers. What is not listed cannot be reached from text: a key without a registration
        // is reported as an unknown field, and a method without one as not being a registered
        // handler.
        runtime->Types()
            .Register<Widget, Engine::Behaviour>("Tests.Widget")
            .Field("tint", &Widget::tint)
            .Field("offset", &Widget::offset)
            .Field("tags", &Widget::tags)
            .Field("target", &Widget::target)
            .Field("partner", &Widget::partner)
            .Field("owner", &Widget::owner)
            .Field("onClick", &Widget::onClick)
            .Field("named", &Widget::named)
            .Handler("Select", &Widget::Select)
            .Handler("Count", &Widget::Count)
            .Handler("Poke", &Widget::Poke);
        runtime->Types().Register<AssetHolder, Engine::Behaviour>("Tests.AssetHolder").Field("data", &AssetHolder::data);
    }

    // Loads `text` as the scene "Authored" and returns it.
    Engine::Scene Load(const std::string& text) {
        // One test may call Load several times, so the builder is registered on the first call and
        // reused by the later ones.
        if (!Engine::SceneManager::IsSceneRegistered("Authored")) {
            // The builder captures this and not the text, so each build reads whatever source
            // holds at that moment.
            Engine::SceneManager::RegisterSceneBuilder("Authored", [this](Engine::Scene scene) {
                // The path serves as the label that error messages start with. The content comes
                // from source, not from a file of that name.
                Engine::SceneFile::Instantiate("Scenes/Authored.json", source, scene);
            });
        }
        // This has to come before LoadScene, because the builder reads source while the scene is
        // being built.
        source = text;
        // Scenes loaded by repeated calls share the name "Authored", so tests tell them apart by
        // the returned handle and not by name.
        return Engine::SceneManager::LoadScene("Authored", Engine::LoadSceneMode::Additive);
    }

    // The message of the FieldError that loading `text` raises ("" when none).
    std::string LoadError(const std::string& text) {
        // Only FieldError is turned into text; another exception type passes through and fails the
        // test. A text that loads without error yields "", which no expected message equals.
        try {
            Load(text);
        } catch (const Engine::FieldError& error) {
            return error.what();
        }
        return "";
    }

    // Returns the first root with this name, or nullptr. It does not look below the roots, so
    // children are reached through Transform::Find. Callers that use the result unchecked depend
    // on their text having a root of that name.
    static Engine::GameObject* Root(Engine::Scene scene, const std::string& name) {
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return nullptr;
    }

    // The text for the next build, replaced by each Load.
    std::string source;
};

// Play refers to Back and to World/Child, both of which come later in the text, so references can
// be resolved only once the objects exist. Paths start at a root's name and go down with "/". The
// two tints use the two accepted forms, a hex string and an array of numbers. Back is both
// inactive and carries a disabled widget, which the tests below rely on.
constexpr const char* Menu = R"({
  "objects": [
    {"name": "Canvas", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [10, 20]},
     "children": [
       {"name": "Play", "rectTransform": {"anchoredPosition": [5, -5]},
        "components": [
          {"type": "Tests.Widget", "tint": "#FF800040", "offset": [1.5, -2], "tags": ["a", "b"],
           "partner": {"object": "Canvas/Back"}, "owner": {"object": "Canvas"},
           "target": {"object": "World/Child"},
           "onClick": [
             {"object": "Canvas/Back", "component": "Tests.Widget", "method": "Select", "argument": "capitals"},
             {"object": "Canvas/Back", "component": "Tests.Widget", "method": "Count", "argument": 3},
             {"object": "Canvas/Back", "component": "Tests.Widget", "method": "Poke"}
           ]}
        ]},
       {"name": "Back", "active": false,
        "components": [{"type": "Tests.Widget", "tint": [0, 0.5, 1], "enabled": false}]}
     ]},
    {"name": "World", "transform": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]},
     "children": [{"name": "Child"}]}
  ]
})";

TEST_F(SceneFileTest, BuildsTheTreeWithItsTransformsFieldsAndReferences) {
    const Engine::Scene scene = Load(Menu);
    Engine::GameObject* canvas = Root(scene, "Canvas");
    Engine::GameObject* world = Root(scene, "World");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(scene.RootCount(), 2);

    // The key in the text picks the kind of transform: "rectTransform" gives Canvas a
    // RectTransform, while "transform" gives World a plain one. The cast therefore has to succeed
    // here and give nullptr for World below.
    auto* rect = dynamic_cast<Engine::RectTransform*>(&canvas->GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{10, 20}));
    EXPECT_EQ(world->GetTransform().LocalPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(world->GetTransform().LocalScale(), (Engine::Vector3{2, 2, 2}));
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(&world->GetTransform()), nullptr);

    Engine::Transform* play = canvas->GetTransform().Find("Play");
    Engine::Transform* back = canvas->GetTransform().Find("Back");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(back, nullptr);
    auto* widget = play->GetGameObject().GetComponent<Widget>();
    auto* backWidget = back->GetGameObject().GetComponent<Widget>();
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(backWidget, nullptr);

    // "#FF800040" reads as red FF = 255, green 80 = 128, blue 00 = 0 and alpha 40 = 64. Comparing
    // as bytes keeps float rounding out of the check.
    EXPECT_EQ(widget->tint.ToColor32(), (Engine::Color32{255, 128, 0, 64}));
    // The array form had three numbers, [0, 0.5, 1], so alpha is filled in as 1.
    EXPECT_EQ(backWidget->tint, (Engine::Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(widget->offset, (Engine::Vector2{1.5f, -2}));
    EXPECT_EQ(widget->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(widget->partner.Get(), backWidget);
    EXPECT_EQ(widget->owner.Get(), canvas);
    EXPECT_EQ(widget->target.Get(), world->GetTransform().Find("Child"));
    // References are in place before anything wakes, even to objects later in the file.
    EXPECT_TRUE(widget->wasAwakeWithPartner);

    // "active" belongs to the object and "enabled" to the component. They are separate flags, and
    // both were set to false for Back.
    EXPECT_FALSE(back->GetGameObject().ActiveSelf());
    EXPECT_FALSE(backWidget->IsEnabled());
    EXPECT_TRUE(play->GetGameObject().ActiveInHierarchy());
}

TEST_F(SceneFileTest, AClickListCallsTheNamedHandlersWithTheirArguments) {
    const Engine::Scene scene = Load(Menu);
    Engine::GameObject* canvas = Root(scene, "Canvas");
    auto* widget = canvas->GetTransform().Find("Play")->GetGameObject().GetComponent<Widget>();
    auto* backWidget = canvas->GetTransform().Find("Back")->GetGameObject().GetComponent<Widget>();
    ASSERT_EQ(widget->onClick.size(), 3u);
    // The calls sit on Play's widget but name Canvas/Back as their target, so the log fills up on
    // backWidget. Back is inactive and its widget is disabled, and Invoke still returns true and
    // runs the handlers.
    for (const Engine::HandlerCall& call : widget->onClick) {
        EXPECT_TRUE(call.Invoke());
    }
    EXPECT_EQ(backWidget->heard, (std::vector<std::string>{"Select capitals", "Count 3", "Poke"}));

    // Once the target is gone the call stays in the list, but Invoke reports false and does not
    // reach for the destroyed widget. The Step in between lets a destruction finished during the
    // frame take effect before the check.
    Engine::Object::Destroy(&canvas->GetTransform().Find("Back")->GetGameObject());
    Step();
    EXPECT_FALSE(widget->onClick[0].Invoke());
}

// A small menu of the engine's widgets configured entirely in scene data: a button whose clicks
// reach a handler, a filled bar, a grid of cells laid out, a toggle in a group and a scroll area.
constexpr const char* Widgets = R"({
  "objects": [
    {"name": "Canvas", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [400, 300]},
     "components": [{"type": "Engine.Canvas"}, {"type": "Tests.Widget"}, {"type": "Engine.ToggleGroup", "allowSwitchOff": false}],
     "children": [
       {"name": "Play", "rectTransform": {"sizeDelta": [100, 40]},
        "components": [
          {"type": "Engine.Image", "color": "#3070C0FF"},
          {"type": "Engine.Button", "targetGraphic": {"object": "Canvas/Play", "component": "Engine.Image"},
           "navigation": {"mode": 4, "selectOnDown": {"object": "Canvas/Sound", "component": "Engine.Toggle"}},
           "onClick": [
             {"object": "Canvas", "component": "Tests.Widget", "method": "Select", "argument": "flags"},
             {"object": "Canvas", "component": "Tests.Widget", "method": "Poke"}
           ]}
        ]},
       {"name": "Countdown", "rectTransform": {"sizeDelta": [200, 10]},
        "components": [{"type": "Engine.Image", "imageType": 2, "fillMethod": 2, "fillAmount": 0.25, "fillOrigin": 3,
                        "fillClockwise": false}]},
       {"name": "Grid", "rectTransform": {"sizeDelta": [220, 100]},
        "components": [{"type": "Engine.GridLayoutGroup", "cellSize": [100, 40], "spacing": [20, 20], "constraint": 1,
                        "constraintCount": 2}],
        "children": [{"name": "A", "rectTransform": {}}, {"name": "B", "rectTransform": {}}, {"name": "C", "rectTransform": {}}]},
       {"name": "Sound", "rectTransform": {},
        "components": [{"type": "Engine.Toggle", "isOn": true, "group": {"object": "Canvas", "component": "Engine.ToggleGroup"}}]},
       {"name": "List", "rectTransform": {"sizeDelta": [100, 100]},
        "components": [{"type": "Engine.ScrollRect", "content": {"object": "Canvas/List/Content", "component": "Engine.RectTransform"},
                        "horizontal": false, "movementType": 2}],
        "children": [{"name": "Content", "rectTransform": {"sizeDelta": [100, 400]}}]}
     ]}
  ]
})";

TEST_F(SceneFileTest, WidgetsAreConfiguredFromTheScene) {
    const Engine::Scene scene = Load(Widgets);
    Engine::Transform& canvas = Root(scene, "Canvas")->GetTransform();
    auto& button = *canvas.Find("Play")->GetGameObject().GetComponent<Engine::Button>();
    // Taken by reference, so the code listener below and the scene's handlers append to the same
    // log. That is what makes their relative order visible.
    auto& heard = canvas.GetGameObject().GetComponent<Widget>()->heard;
    // Listeners added in code go to onClick, while the calls read from the scene's "onClick" key
    // are kept in a list of their own, onClickCalls. Adding this listener after the load therefore
    // does not put it behind the scene's calls.
    button.onClick.Add([&heard] { heard.push_back("code"); });
    button.Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"code", "Select flags", "Poke"})) << "code listeners first, then the scene's list";
    EXPECT_EQ(button.targetGraphic.Get(), canvas.Find("Play")->GetGameObject().GetComponent<Engine::Image>());
    // Enum fields are plain numbers in the text: here mode 4 stands for Explicit, and further down
    // imageType 2 for Filled, fillMethod 2 for Radial360 and movementType 2 for Clamped.
    // Renumbering one of these enums would change the meaning of scene text already written.
    EXPECT_EQ(button.GetNavigation().mode, Engine::NavigationMode::Explicit);
    EXPECT_EQ(button.GetNavigation().selectOnDown.Get(), canvas.Find("Sound")->GetGameObject().GetComponent<Engine::Toggle>());

    const auto& bar = *canvas.Find("Countdown")->GetGameObject().GetComponent<Engine::Image>();
    EXPECT_EQ(bar.GetType(), Engine::ImageType::Filled);
    EXPECT_EQ(bar.GetFillMethod(), Engine::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);
    EXPECT_EQ(bar.FillOrigin(), 3);
    EXPECT_FALSE(bar.FillClockwise());

    auto& toggle = *canvas.Find("Sound")->GetGameObject().GetComponent<Engine::Toggle>();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(toggle.GetGroup(), canvas.GetGameObject().GetComponent<Engine::ToggleGroup>());
    auto& list = *canvas.Find("List")->GetGameObject().GetComponent<Engine::ScrollRect>();
    // A transform can be named as a component by its type, here "Engine.RectTransform". The
    // reference sits on List and points to List's own child, which the text describes after it.
    EXPECT_EQ(list.content.Get(), &canvas.Find("List/Content")->GetGameObject().GetTransform());
    EXPECT_FALSE(list.horizontal);
    EXPECT_EQ(list.movementType, Engine::ScrollRect::MovementType::Clamped);

    // Two columns of 100 x 40 cells, 20 apart: C starts the second row.
    Step();
    // The unchecked cast holds because A, B and C each have a "rectTransform" key in the text.
    auto position = [&canvas](const char* name) {
        return static_cast<Engine::RectTransform&>(*canvas.Find(std::string("Grid/") + name)).AnchoredPosition();
    };
    // One column to the right is a cell width plus the gap: 100 + 20 = 120.
    EXPECT_FLOAT_EQ(position("B").x - position("A").x, 120.0f);
    // One row down is a cell height plus the gap: 40 + 20 = 60. A minus C is positive because y
    // grows upwards.
    EXPECT_FLOAT_EQ(position("A").y - position("C").y, 60.0f);
    EXPECT_FLOAT_EQ(position("C").x, position("A").x);
}

TEST_F(SceneFileTest, SendMessageReachesAHandlerByName) {
    const Engine::Scene scene = Load(Menu);
    Engine::GameObject& back = Root(scene, "Canvas")->GetTransform().Find("Back")->GetGameObject();
    // Back is inactive and its widget disabled, so this also shows that a message sent by name
    // needs neither to be on.
    EXPECT_TRUE(back.SendMessage("Poke"));
    // A handler that needs an argument is not reachable without one.
    EXPECT_FALSE(back.SendMessage("Select"));
    EXPECT_EQ(back.GetComponent<Widget>()->heard, (std::vector<std::string>{"Poke"}));
}

// A scene text with a fault and the start of the message it must raise. The real message may go on
// after that start.
struct Malformed {
    const char* text;
    const char* message;
};

TEST_F(SceneFileTest, MalformedFilesNameTheFileTheValueAndTheFault) {
    // The location grows with the nesting, as in objects[0].components[0].onClick[0].method. A
    // missing argument is reported at the call itself, since there is no value to point to, while
    // an argument of the wrong kind is reported at ".argument". In the first case the text is 13
    // characters long, so the parser stops at column 14; the expectation ends there because the
    // parser's own wording follows.
    const Malformed cases[] = {
        {R"({"objects": [)", "Scenes/Authored.json: malformed JSON: [json.exception.parse_error.101] parse error at line 1, column 14"},
        {R"([])", "Scenes/Authored.json: expected a JSON object with the scene's \"objects\""},
        {R"({"objects": [], "lights": 1})", "Scenes/Authored.json: lights: unknown member of a scene"},
        {R"({"objects": [{"active": true}]})", "Scenes/Authored.json: objects[0].name: missing: every object has a name"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "Scenes/Authored.json: objects[0].colour: unknown member of an object"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Gadget"}]}]})",
         "Scenes/Authored.json: objects[0].components[0].type: \"Tests.Gadget\" is not a registered type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Engine.DataAsset"}]}]})",
         "Scenes/Authored.json: objects[0].components[0].type: \"Engine.DataAsset\" is not a component type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "colour": "#000000"}]}]})",
         "Scenes/Authored.json: objects[0].components[0].colour: unknown field of Tests.Widget"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "tint": "#00GG00"}]}]})",
         "Scenes/Authored.json: objects[0].components[0].tint: \"#00GG00\" is not a colour: expected \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Tests.Widget", "offset": [1]}]}]}]})",
         "Scenes/Authored.json: objects[0].children[0].components[0].offset: expected a 2D vector [x, y]: an array of 2 numbers"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "partner": {"object": "A/Missing"}}]}]})",
         "Scenes/Authored.json: objects[0].components[0].partner: no object at \"A/Missing\" in the scene"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "partner": {"object": "B"}}]}, {"name": "B"}]})",
         "Scenes/Authored.json: objects[0].components[0].partner: the object \"B\" has no Tests.Widget"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "onClick": [{"object": "A", "component": "Tests.Widget", "method": "Jump"}]}]}]})",
         "Scenes/Authored.json: objects[0].components[0].onClick[0].method: \"Jump\" is not a registered handler of Tests.Widget"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "onClick": [{"object": "A", "component": "Tests.Widget", "method": "Select"}]}]}]})",
         "Scenes/Authored.json: objects[0].components[0].onClick[0]: Select takes a string argument"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "onClick": [{"object": "A", "component": "Tests.Widget", "method": "Count", "argument": "three"}]}]}]})",
         "Scenes/Authored.json: objects[0].components[0].onClick[0].argument: expected an integer, found a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "onClick": [{"object": "A", "component": "Tests.Widget", "method": "Poke", "argument": 1}]}]}]})",
         "Scenes/Authored.json: objects[0].components[0].onClick[0].argument: Poke takes no argument"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares only as much of the error as the expectation covers. When the load succeeds the
        // error is "", the prefix is "" too, and the comparison fails, so a text that is wrongly
        // accepted cannot pass.
        EXPECT_EQ(LoadError(c.text).substr(0, std::string(c.message).size()), c.message);
    }
}

TEST_F(SceneFileTest, AFailedFileLeavesNoSceneBehind) {
    // Counted before the load because earlier scenes may already be loaded; what matters is that
    // the number is unchanged afterwards.
    const int before = Engine::SceneManager::SceneCount();
    // "Kept" is valid and stands before the object that fails, so the later lookup shows that the
    // objects ahead of the fault do not survive either.
    EXPECT_NE(LoadError(R"({"objects": [{"name": "Kept"}, {"name": "Broken", "components": [{"type": "Nope"}]}]})"), "");
    EXPECT_EQ(Engine::SceneManager::SceneCount(), before);
    Step();
    EXPECT_EQ(Engine::GameObject::Find("Kept"), nullptr);
}

TEST_F(SceneFileTest, AssetPathsStayInsideTheBuiltInResources) {
    // The paths break the rule in different ways: a leading "..", an absolute path, a ".." that
    // climbs out after a folder, an empty part and a "." part. The last two would still name a
    // place below the root, yet they are refused with the same message.
    for (const std::string path : {"../secrets", "/etc/passwd", "Libraries/../../BuildId", "Libraries//X", "./X"}) {
        SCOPED_TRACE(path);
        // The raw string is split so that path lands between the quotes. It is inserted without
        // escaping, which works as long as the paths hold no quotes or backslashes.
        const std::string text =
            R"({"objects": [{"name": "A", "components": [{"type": "Tests.AssetHolder", "data": {"path": ")" + path +
            R"("}}]}]})";
        EXPECT_EQ(LoadError(text), "Scenes/Authored.json: objects[0].components[0].data.path: \"" + path +
                                       "\" leaves the built-in resources");
    }
}

TEST_F(SceneFileTest, DeepNestingIsRefused) {
    std::string text = R"({"objects": [)";
    // With <= the loop runs MaxDepth + 1 times, so a limit of 64 gives 65 nested objects.
    for (int i = 0; i <= Engine::SceneFile::MaxDepth; ++i) {
        text += R"({"name": "N", "children": [)";
    }
    // Closes as many levels as were opened. The text has to be well-formed JSON, or a parse error
    // would be reported in place of the depth.
    for (int i = 0; i <= Engine::SceneFile::MaxDepth; ++i) {
        text += "]}";
    }
    text += "]}";
    // The message spells out 64, so a change to MaxDepth needs this expectation changed as well.
    EXPECT_NE(LoadError(text).find("nested deeper than 64 levels"), std::string::npos);
}

// Writes every root object of `scene`.
std::string WriteScene(Engine::Scene scene) { return Engine::SceneFile::Write(scene.GetRootGameObjects()); }

TEST_F(SceneFileTest, AWrittenSceneReadsBackToTheSameObjectsAndTheSameText) {
    for (const char* text : {Menu, Widgets}) {
        SCOPED_TRACE(text);
        // The written text is compared with a second writing and not with the hand-written
        // original, since the two differ in layout and form. For example, the writer adds
        // "component" to a reference that was authored with just "object".
        const std::string written = WriteScene(Load(text));
        const Engine::Scene copy = Load(written);
        EXPECT_EQ(WriteScene(copy), written);
    }
    // The copy of the menu holds what the original said, references pointing into the copy.
    const Engine::Scene copy = Load(WriteScene(Load(Menu)));
    Engine::GameObject* canvas = Root(copy, "Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* widget = canvas->GetTransform().Find("Play")->GetGameObject().GetComponent<Widget>();
    auto* backWidget = canvas->GetTransform().Find("Back")->GetGameObject().GetComponent<Widget>();
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(backWidget, nullptr);
    EXPECT_EQ(widget->tint.ToColor32(), (Engine::Color32{255, 128, 0, 64}));
    EXPECT_EQ(backWidget->tint, (Engine::Color{0, 0.5f, 1, 1}));
    // Pointer identity matters here: the original scene holds objects with the same names, so a
    // reference that resolved into it would have equal contents and still fail this check.
    EXPECT_EQ(widget->partner.Get(), backWidget);
    EXPECT_EQ(widget->owner.Get(), canvas);
    EXPECT_EQ(widget->target.Get(), Root(copy, "World")->GetTransform().Find("Child"));
    EXPECT_FALSE(backWidget->IsEnabled());
    EXPECT_FALSE(canvas->GetTransform().Find("Back")->GetGameObject().ActiveSelf());
    ASSERT_EQ(widget->onClick.size(), 3u);
    // The log is not part of the text, so the copy's widget starts empty and must end up with
    // exactly these three entries.
    for (const Engine::HandlerCall& call : widget->onClick) {
        EXPECT_TRUE(call.Invoke());
    }
    EXPECT_EQ(backWidget->heard, (std::vector<std::string>{"Select capitals", "Count 3", "Poke"}));
}

TEST_F(SceneFileTest, ObjectsBuiltInCodeAreWrittenIndentedWithOnlyTheFieldsThatDifferFromTheDefaults) {
    // CreateUI gives an object a RectTransform. The output has "rectTransform": {} even though
    // nothing in it differs from the defaults, because the key itself tells the reader which kind
    // of transform to make.
    Engine::GameObject& canvas = Engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(5);
    Engine::GameObject& play = Engine::GameObject::CreateUI("Play", canvas.GetTransform());
    auto& rect = static_cast<Engine::RectTransform&>(play.GetTransform());
    rect.SetSizeDelta({360, 76});
    rect.SetAnchoredPosition({0, -0.35f});
    auto& face = play.AddComponent<Engine::Image>();
    // 0.16 x 255 is 40.8, which is not a whole byte, and this colour is expected as an array of
    // numbers. The pressed colour below is made from bytes and is expected as "#123456FF".
    face.SetColor({1, 1, 1, 0.16f});
    face.SetType(Engine::ImageType::Sliced);
    auto& button = play.AddComponent<Engine::Button>();
    button.targetGraphic = &face;
    button.colors.pressedColor = Engine::Color::FromColor32({0x12, 0x34, 0x56, 0xFF});
    // Added after Play was created, yet it is expected ahead of "children": an object's components
    // are written together, in the order they were added, and its children follow.
    auto& widget = canvas.AddComponent<Widget>();
    // Goes into the list for scene calls, which is written under the key "onClick". Listeners
    // added through button.onClick are code and have no counterpart in the text.
    button.onClickCalls.push_back({&widget, "Select", std::string("flags")});
    Engine::GameObject& hidden = Engine::GameObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.GetTransform().SetLocalScale({2, 2, 2});

    // The whole text is compared, so indentation, line breaks and the final newline all count. The
    // order of the pointers passed in becomes the order of "objects". A component with no changed
    // field shrinks to its type, as Tests.Widget does, and numbers come out in short form: -0.35,
    // not the longer decimal expansion of the float.
    EXPECT_EQ(Engine::SceneFile::Write({&canvas, &hidden}), R"({
  "objects": [
    {
      "name": "Canvas",
      "rectTransform": {},
      "components": [
        {"type": "Engine.Canvas", "sortingOrder": 5},
        {"type": "Tests.Widget"}
      ],
      "children": [
        {
          "name": "Play",
          "rectTransform": {"sizeDelta": [360, 76], "anchoredPosition": [0, -0.35]},
          "components": [
            {"type": "Engine.Image", "color": [1, 1, 1, 0.16], "imageType": 1},
            {
              "type": "Engine.Button",
              "targetGraphic": {"object": "Canvas/Play", "component": "Engine.Image"},
              "colors": {"pressedColor": "#123456FF"},
              "onClick": [{"object": "Canvas", "component": "Tests.Widget", "method": "Select", "argument": "flags"}]
            }
          ]
        }
      ]
    },
    {
      "name": "Hidden",
      "active": false,
      "transform": {"localScale": [2, 2, 2]}
    }
  ]
}
)");
}

TEST_F(SceneFileTest, ADictionaryOfReferencesResolvesEachEntryAndWritesBackInKeyOrder) {
    const std::string text = R"({"objects": [
      {"name": "A", "components": [{"type": "Tests.Widget", "named": {"zeta": {"object": "B"}, "alpha": {"object": "A"}}}]},
      {"name": "B", "components": [{"type": "Tests.Widget"}]}]})";
    // "zeta" comes first in the text and points to B, which is declared after A, so the entries of
    // a dictionary have to wait for the objects to exist just as single references do.
    const Engine::Scene scene = Load(text);
    auto* a = Root(scene, "A")->GetComponent<Widget>();
    auto* b = Root(scene, "B")->GetComponent<Widget>();
    ASSERT_EQ(a->named.size(), 2u);
    EXPECT_EQ(a->named.at("zeta").Get(), b);
    EXPECT_EQ(a->named.at("alpha").Get(), a);
    const std::string written = WriteScene(scene);
    // Alpha now comes before zeta, following the map's order, and both entries have gained the
    // "component" that the authored text left out.
    EXPECT_NE(written.find(R"("named": {"alpha": {"object": "A", "component": "Tests.Widget"}, "zeta": {"object": "B", "component": "Tests.Widget"}})"),
              std::string::npos)
        << written;
    EXPECT_EQ(LoadError(R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "named": ["B"]}]}]})"),
              "Scenes/Authored.json: objects[0].components[0].named: expected an object of keys and their values, found an array");
    // An empty key would add nothing to the location, so the fault is reported at the dictionary
    // field.
    EXPECT_EQ(LoadError(R"({"objects": [{"name": "A", "components": [{"type": "Tests.Widget", "named": {"": {"object": "A"}}}]}]})"),
              "Scenes/Authored.json: objects[0].components[0].named: a key is empty");
}

// A data asset made in code, loaded from nowhere.
class Note : public Engine::DataAsset {};

// A component type the registry does not know.
class Unlisted : public Engine::Behaviour {};

TEST_F(SceneFileTest, WhatTheReaderCouldNotFindAgainIsRefusedWithTheValueNamed) {
    Engine::GameObject& a = Engine::GameObject::CreateUI("A");
    Engine::GameObject& outside = Engine::GameObject::CreateUI("Outside");
    // Both twins have the path "A/Twin", and a lookup by path finds the first. A reference to the
    // second would come back pointing to the wrong object, which is why writing it is refused.
    Engine::GameObject& twin = Engine::GameObject::CreateUI("Twin", a.GetTransform());
    Engine::GameObject& secondTwin = Engine::GameObject::CreateUI("Twin", a.GetTransform());
    Note note;
    // set puts one unwritable thing into the objects, and message is the start of the error
    // expected for it. These messages begin at "objects" with no file name before it, unlike those
    // of the reader.
    const struct {
        std::function<void()> set;
        std::string message;
    } cases[] = {
        {[&] { a.AddComponent<Widget>().partner = &outside.AddComponent<Widget>(); },
         "objects[0].components[0].partner: \"Outside\" is not among the objects written"},
        {[&] { twin.AddComponent<Widget>().owner = &secondTwin; },
         "objects[0].children[0].components[0].owner: \"A/Twin\" names another object first (objects of the same name side by side)"},
        {[&] { a.AddComponent<AssetHolder>().data = &note; },
         "objects[0].components[0].data: the asset \"\" was loaded from neither a bundle nor the built-in resources"},
        {[&] { a.AddComponent<Unlisted>(); }, "objects[0].components[0]: a component of the unregistered class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        c.set();
        try {
            // Only A is handed over. Outside exists but is not in the list, so a reference to it
            // would have no object to resolve to when the text is read. If Write returns, the
            // failure is recorded and the loop still goes on to clean up.
            Engine::SceneFile::Write({&a});
            ADD_FAILURE() << "written";
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
        // Removes what the case added, so that its fault is not reported again in the next one.
        // Component 0, the transform, stays. The Step after each Destroy lets the count drop
        // before the loop tests it again; without that drop the loop would not end.
        while (a.ComponentCount() > 1) {
            Engine::Object::Destroy(&a.GetComponentAt(1));
            Step();
        }
        for (Engine::GameObject* child : {&twin, &secondTwin}) {
            while (child->ComponentCount() > 1) {
                Engine::Object::Destroy(&child->GetComponentAt(1));
                Step();
            }
        }
    }
}

} // namespace

namespace {

// Scenes over a content root of their own, holding a mesh file with the meshes "Tri" (3 vertices)
// and "Quad" (4), a 2x1 picture and a damaged mesh file.
class SceneFileResourcesTest : public SceneFileTest {
protected:
    SceneFileResourcesTest() {
        // The content root is shared by the whole process, so the current value is kept before it
        // is replaced.
        previousRoot = Engine::Application::ContentRoot();
        // The files below are placed through Resources::Root(), so the switch has to come first
        // for them to land in the temporary directory.
        Engine::Application::SetContentRoot(directory.Path());
        std::filesystem::create_directories(Engine::Resources::Root() / "Shapes");
        const Engine::NamedMesh meshes[] = {{"Tri", Shape(3)}, {"Quad", Shape(4)}};
        const std::vector<std::byte> bytes = Engine::MeshFile::Serialise(meshes);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test reads it. Binary mode keeps the bytes free of newline
        // translation.
        std::ofstream(Engine::Resources::Root() / "Shapes/Two.zmesh", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Four bytes and nothing more, so looking up a mesh in this file has to fail.
        std::ofstream(Engine::Resources::Root() / "Shapes/Broken.zmesh", std::ios::binary) << "ZMSH";
        // Two pixels by one at four bytes each make the 8 bytes given here.
        Engine::PngFile::Write(Engine::Resources::Root() / "Shapes/Dot.png", {2, 1, std::vector<std::uint8_t>(8, 255)});
    }
    // The body runs before the members are destroyed, so the root is switched back while the
    // temporary directory still exists.
    ~SceneFileResourcesTest() override { Engine::Application::SetContentRoot(previousRoot); }

    // Places the points on a parabola: (0,0), (1,1), (2,4), (3,9). The single triangle uses the
    // first three, so vertices must be at least 3, and a fourth point belongs to no triangle. The
    // tests tell the meshes apart by their vertex count.
    static std::shared_ptr<const Engine::Mesh> Shape(int vertices) {
        auto mesh = std::make_shared<Engine::Mesh>();
        std::vector<Engine::Vector3> points;
        for (int i = 0; i < vertices; ++i) {
            points.push_back({static_cast<float>(i), static_cast<float>(i * i), 0.0f});
        }
        mesh->SetVertices(points);
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }

    // The scene must have a root called name that carries a MeshRenderer. The check is an EXPECT
    // because GoogleTest's ASSERT macros work only in functions that return void.
    static Engine::MeshRenderer& RendererOf(Engine::Scene scene, const std::string& name) {
        Engine::GameObject* object = Root(scene, name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Engine::MeshRenderer>();
    }

    TemporaryDirectory directory{"zemlo-scene-resources"};
    std::filesystem::path previousRoot;
};

TEST_F(SceneFileResourcesTest, MeshRenderersTakeTheirMeshesAndTexturesFromBuiltInFiles) {
    const Engine::Scene scene = Load(R"({"objects": [
      {"name": "A", "components": [{"type": "Engine.MeshRenderer", "mesh": {"path": "Shapes/Two.zmesh", "mesh": "Quad"},
                                    "sortingOrder": -2, "color": "#FF000080", "enabled": false}]},
      {"name": "B", "components": [{"type": "Engine.MeshRenderer", "mesh": {"path": "Shapes/Two.zmesh", "mesh": "Tri"},
                                    "texture": {"path": "Shapes/Dot.png"}}]},
      {"name": "C", "components": [{"type": "Engine.MeshRenderer", "mesh": {"path": "Shapes/Two.zmesh", "mesh": "Quad"},
                                    "texture": null}]}
    ]})");
    const Engine::MeshRenderer& a = RendererOf(scene, "A");
    const Engine::MeshRenderer& b = RendererOf(scene, "B");
    const Engine::MeshRenderer& c = RendererOf(scene, "C");
    ASSERT_TRUE(a.GetMesh() && b.GetMesh());
    // One mesh file can hold several meshes, so the text gives both a path and a mesh name: "Quad"
    // has 4 vertices and "Tri" has 3. A texture needs just its path.
    EXPECT_EQ(a.GetMesh()->Vertices().size(), 4u);
    EXPECT_EQ(b.GetMesh()->Vertices().size(), 3u);
    EXPECT_EQ(a.GetMesh(), c.GetMesh()) << "one mesh of one file is shared, not read again";
    EXPECT_EQ(a.SortingOrder(), -2);
    EXPECT_FALSE(a.IsEnabled());
    // The alpha byte in "#FF000080" is 80 = 128, which as a fraction is 128 / 255, about 0.502.
    EXPECT_NEAR(a.GetColor().a, 128.0f / 255.0f, 1e-6f);
    // A has no "texture" key and C has an explicit null; both end up without a texture.
    EXPECT_EQ(a.GetTexture(), nullptr);
    ASSERT_NE(b.GetTexture(), nullptr);
    EXPECT_EQ(b.GetTexture()->Width(), 2);
    EXPECT_EQ(c.GetTexture(), nullptr);
}

TEST_F(SceneFileResourcesTest, AMeshOrTextureThatCannotBeFoundNamesTheValueAndTheFault) {
    // Puts the given members after the type of a single MeshRenderer, so a case has to spell out
    // only the part under test.
    const auto renderer = [](const std::string& fields) {
        return R"({"objects": [{"name": "A", "components": [{"type": "Engine.MeshRenderer", )" + fields + "}]}]}";
    };
    const std::string at = "Scenes/Authored.json: objects[0].components[0].";
    // The location shows how far the reader got: a missing or empty member is named itself, as in
    // mesh.mesh, while a failed lookup in a file is reported at mesh as a whole. Two expectations
    // stop early, at "mesh: " for the damaged file and at "texture" for a file that is not a
    // picture, and so leave the rest of the wording open.
    const struct {
        std::string fields;
        std::string message;
    } cases[] = {
        {R"("mesh": {"path": "Shapes/Two.zmesh", "mesh": "Hexagon"})",
         at + "mesh: The mesh file Shapes/Two.zmesh has no mesh \"Hexagon\""},
        {R"("mesh": {"path": "Shapes/Two.zmesh"})", at + "mesh.mesh: missing"},
        {R"("mesh": {"path": "", "mesh": "Tri"})", at + "mesh.path: expected a non-empty string"},
        {R"("mesh": {"path": "Shapes/Two.zmesh", "mesh": "Tri", "scale": 2})", at + "mesh.scale: unknown member"},
        {R"("mesh": "Shapes/Two.zmesh")", at + "mesh: expected an object"},
        {R"("mesh": {"path": "../Two.zmesh", "mesh": "Tri"})",
         at + "mesh: The mesh file \"../Two.zmesh\" leaves the built-in resources"},
        {R"("mesh": {"path": "Shapes/None.zmesh", "mesh": "Tri"})", at + "mesh: There is no mesh file Shapes/None.zmesh"},
        {R"("mesh": {"path": "Shapes/Broken.zmesh", "mesh": "Tri"})", at + "mesh: "},
        {R"("texture": {"path": "Shapes/None.png"})", at + "texture.path: there is no built-in resource \"Shapes/None.png\""},
        {R"("texture": {"path": "/etc/passwd"})", at + "texture.path: \"/etc/passwd\" leaves the built-in resources"},
        {R"("texture": {"path": "Shapes/Two.zmesh"})", at + "texture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string error = LoadError(renderer(c.fields));
        EXPECT_EQ(error.substr(0, c.message.size()), c.message);
        // Asks for an error at least as long as the expectation. Subtracting 1 from the unsigned
        // size cannot wrap, because each message starts with the non-empty location.
        EXPECT_GT(error.size(), c.message.size() - 1) << "no error at all";
    }
}

} // namespace

namespace {

TEST_F(SceneFileResourcesTest, ImagesTakeSpritesOfBuiltInSheetsByNameAndLabelsTheirShadow) {
    // Describes two sprites of 1x1, side by side on a picture of 2x1. The picture copied next has
    // the same path as this file except for its extension, .png in place of .json.
    std::ofstream(Engine::Resources::Root() / "Shapes/Sheet.json")
        << R"({"sprites": [{"name": "Left", "x": 0, "y": 0, "width": 1, "height": 1}, {"name": "Right", "x": 1, "y": 0, "width": 1, "height": 1}]})";
    std::filesystem::copy_file(Engine::Resources::Root() / "Shapes/Dot.png", Engine::Resources::Root() / "Shapes/Sheet.png");
    const std::string text = R"({"objects": [{"name": "A", "rectTransform": {}, "components": [
      {"type": "Engine.Image", "sprite": {"sheet": "Shapes/Sheet.json", "sprite": "Right"}}]},
      {"name": "B", "rectTransform": {}, "components": [
      {"type": "Engine.TextLabel", "underlay": {"colour": "#0000006E", "offsetY": 4, "softness": 8}}]}]})";
    const Engine::Scene scene = Load(text);
    const auto& image = *Root(scene, "A")->GetComponent<Engine::Image>();
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->Name(), "Right");
    // Left covers x = 0 and Right covers x = 1, so this tells the two sprites apart by more than
    // their name.
    EXPECT_EQ(image.GetSprite()->Rect().x, 1);
    const auto& underlay = Root(scene, "B")->GetComponent<Engine::TextLabel>()->Underlay();
    ASSERT_TRUE(underlay.has_value());
    // The last two digits of "#0000006E" are the alpha, kept here as the byte 6E = 110. dilate is
    // absent from the text, and 0 is the value it falls back to.
    EXPECT_EQ(underlay->colour.a, 0x6E);
    EXPECT_EQ(underlay->offsetY, 4);
    EXPECT_EQ(underlay->dilate, 0);
    const std::string written = WriteScene(scene);
    EXPECT_NE(written.find(R"({"type": "Engine.Image", "sprite": {"sheet": "Shapes/Sheet.json", "sprite": "Right"}})"), std::string::npos)
        << written;
    // Reads the written text and writes it once more; an equal result shows that nothing the
    // writer puts out is lost or changed by the reader.
    EXPECT_EQ(WriteScene(Load(written)), written);

    const auto withSprite = [](const std::string& sprite) {
        return R"({"objects": [{"name": "A", "rectTransform": {}, "components": [{"type": "Engine.Image", "sprite": )" + sprite + "}]}]}";
    };
    const std::string at = "Scenes/Authored.json: objects[0].components[0].sprite";
    EXPECT_EQ(LoadError(withSprite(R"({"sheet": "Shapes/Sheet.json", "sprite": "Middle"})")),
              at + ": The sprite sheet Shapes/Sheet.json has no sprite \"Middle\"");
    EXPECT_EQ(LoadError(withSprite(R"({"sheet": "../Sheet.json", "sprite": "Left"})")),
              at + ": The sprite sheet \"../Sheet.json\" leaves the built-in resources");
    // The first ".sprite" is the component's field and the second the member missing inside it, so
    // the full location ends in "sprite.sprite".
    EXPECT_EQ(LoadError(withSprite(R"({"sheet": "Shapes/Sheet.json"})")), at + ".sprite: missing");
    EXPECT_EQ(LoadError(withSprite(R"("Right")")), at + ": expected an object");
}

TEST_F(SceneFileResourcesTest, AnAssetIsWrittenAsWhereItWasLoadedFromAndAMeshIsRefused) {
    std::filesystem::create_directories(Engine::Resources::Root() / "Notes");
    // The asset file names its own type. The scene refers to it as "Notes/Empty", without the
    // ".json" extension, and the same short path is expected when the scene is written.
    std::ofstream(Engine::Resources::Root() / "Notes/Empty.json") << R"({"type": "Engine.AssetBundleManifest", "bundles": []})";
    const std::string text = R"({"objects": [{"name": "A", "components": [{"type": "Tests.AssetHolder", "data": {"path": "Notes/Empty"}}]}]})";
    const std::string written = WriteScene(Load(text));
    EXPECT_NE(written.find(R"({"type": "Tests.AssetHolder", "data": {"path": "Notes/Empty"}})"), std::string::npos) << written;

    // Loading this scene works; it is writing it that must fail. A mesh is produced by a converter
    // that can only read, so the writer raises an error naming the field and does not leave the
    // mesh out silently.
    const Engine::Scene meshes = Load(R"({"objects": [
      {"name": "M", "components": [{"type": "Engine.MeshRenderer", "mesh": {"path": "Shapes/Two.zmesh", "mesh": "Quad"}}]}]})");
    try {
        WriteScene(meshes);
        ADD_FAILURE() << "written";
    } catch (const Engine::InvalidOperationError& error) {
        // The message is checked in two pieces because other text stands between them.
        EXPECT_NE(std::string(error.what()).find("objects[0].components[0].mesh: the field's type"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("is read by a converter that cannot write it"), std::string::npos) << error.what();
    }
}

} // namespace
