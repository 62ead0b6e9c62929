#include "engine/reflect/EngineTypes.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/EventSystem.h"
#include "engine/input/UIInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RectMask.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/MeshFiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextLabel.h"
#include "engine/reflect/FieldWriter.h"
#include "engine/reflect/HandlerCall.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

namespace {

JsonValue& FieldWriterAppend(JsonValue& array) {
    array.push_back(nullptr);
    return array.back();
}

// `count` numbers from a JSON array of exactly that many.
template <std::size_t Count>
std::array<float, Count> ReadNumbers(FieldReader& reader, const JsonValue& json, const char* what) {
    if (!json.is_array() || json.size() != Count) {
        reader.Fail(std::string("expected ") + what + ": an array of " + std::to_string(Count) + " numbers");
    }
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        FieldReader::PathScope scope(reader, i);
        reader.Read(json[i], numbers[i]);
    }
    return numbers;
}

void ReadVector2(FieldReader& reader, const JsonValue& json, Vector2& value) {
    if (json.is_object()) {
        // The record form {"x": 1, "y": 2}.
        reader.ReadFields(*reader.Registry().Find<Vector2>(), json, &value);
        return;
    }
    const auto n = ReadNumbers<2>(reader, json, "a 2D vector [x, y]");
    value = {n[0], n[1]};
}

void ReadVector3(FieldReader& reader, const JsonValue& json, Vector3& value) {
    const auto n = ReadNumbers<3>(reader, json, "a 3D vector [x, y, z]");
    value = {n[0], n[1], n[2]};
}

void WriteVector2(FieldWriter& writer, const Vector2& value, JsonValue& out) {
    out = JsonValue::array();
    writer.Write(value.x, FieldWriterAppend(out));
    writer.Write(value.y, FieldWriterAppend(out));
}

void WriteVector3(FieldWriter& writer, const Vector3& value, JsonValue& out) {
    out = JsonValue::array();
    for (float component : {value.x, value.y, value.z}) {
        writer.Write(component, FieldWriterAppend(out));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "#RRGGBB" or "#RRGGBBAA" (hexadecimal bytes), or [r, g, b] or [r, g, b, a] (0 to 1).
void ReadColor(FieldReader& reader, const JsonValue& json, Color& value) {
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            std::uint8_t bytes[4] = {0, 0, 0, 255};
            bool valid = true;
            for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
                const int high = HexDigit(text[i + 1]);
                const int low = HexDigit(text[i + 2]);
                valid = valid && high >= 0 && low >= 0;
                bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
            }
            if (valid) {
                value = Color::FromColor32({bytes[0], bytes[1], bytes[2], bytes[3]});
                return;
            }
        }
        reader.Fail("\"" + text + "\" is not a colour: expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (json.is_array() && json.size() == 3) {
        const auto n = ReadNumbers<3>(reader, json, "a colour");
        value = {n[0], n[1], n[2], 1.0f};
        return;
    }
    const auto n = ReadNumbers<4>(reader, json, "a colour \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]");
    value = {n[0], n[1], n[2], n[3]};
}

// "#RRGGBBAA" when every component is a whole number of 255ths (what the string form holds),
// else [r, g, b, a].
void WriteColor(FieldWriter& writer, const Color& value, JsonValue& out) {
    const Color32 bytes = value.ToColor32();
    if (Color::FromColor32(bytes) == value) {
        static constexpr char Digits[] = "0123456789ABCDEF";
        std::string text = "#";
        for (const std::uint8_t byte : {bytes.r, bytes.g, bytes.b, bytes.a}) {
            text += Digits[byte >> 4];
            text += Digits[byte & 0xF];
        }
        out = text;
        return;
    }
    out = JsonValue::array();
    for (float component : {value.r, value.g, value.b, value.a}) {
        writer.Write(component, FieldWriterAppend(out));
    }
}

// A string member of a JSON object that must be there and not be empty.
std::string RequiredString(FieldReader& reader, const JsonValue& json, const char* member) {
    const auto it = json.find(member);
    FieldReader::PathScope scope(reader, member);
    if (it == json.end()) {
        reader.Fail("missing");
    }
    std::string text;
    reader.Read(*it, text);
    if (text.empty()) {
        reader.Fail("expected a non-empty string");
    }
    return text;
}

// Only `allowed` members in a JSON object.
void CheckMembers(FieldReader& reader, const JsonValue& json, std::initializer_list<const char*> allowed) {
    if (!json.is_object()) {
        reader.Fail("expected an object");
    }
    for (const auto& [member, value] : json.items()) {
        bool known = false;
        for (const char* name : allowed) {
            known = known || member == name;
        }
        if (!known) {
            FieldReader::PathScope scope(reader, member);
            reader.Fail("unknown member");
        }
    }
}

// A mesh of a built-in mesh file, {"path": "Earth/Globe.zmesh", "mesh": "Ocean"}; null for none.
void ReadMesh(FieldReader& reader, const JsonValue& json, std::shared_ptr<const Mesh>& mesh) {
    if (json.is_null()) {
        mesh = nullptr;
        return;
    }
    CheckMembers(reader, json, {"path", "mesh"});
    const std::string path = RequiredString(reader, json, "path");
    const std::string name = RequiredString(reader, json, "mesh");
    try {
        mesh = MeshFiles::Load(path, name);
    } catch (const Exception& e) {
        reader.Fail(e.what());
    }
}

// A built-in image file as a texture, {"path": "Earth/GlobeRim.png"}; null for none.
void ReadTexture(FieldReader& reader, const JsonValue& json, std::shared_ptr<const Texture2D>& texture) {
    if (json.is_null()) {
        texture = nullptr;
        return;
    }
    CheckMembers(reader, json, {"path"});
    const std::string path = RequiredString(reader, json, "path");
    FieldReader::PathScope scope(reader, "path");
    if (!Resources::IsContainedPath(path)) {
        reader.Fail("\"" + path + "\" leaves the built-in resources");
    }
    const std::optional<std::filesystem::path> file = Resources::Path(path);
    if (!file) {
        reader.Fail("there is no built-in resource \"" + path + "\"");
    }
    try {
        texture = Texture2D::Load(*file);
    } catch (const Exception& e) {
        reader.Fail(e.what());
    }
}

// A sprite of a built-in sprite sheet, {"sheet": "SpriteSheets/Interface.json", "sprite": "ButtonFace"};
// null for none.
void ReadSprite(FieldReader& reader, const JsonValue& json, std::shared_ptr<const Sprite>& sprite) {
    if (json.is_null()) {
        sprite = nullptr;
        return;
    }
    CheckMembers(reader, json, {"sheet", "sprite"});
    const std::string sheet = RequiredString(reader, json, "sheet");
    const std::string name = RequiredString(reader, json, "sprite");
    try {
        sprite = SpriteSheets::Find(sheet, name);
    } catch (const Exception& e) {
        reader.Fail(e.what());
    }
}

void WriteSprite(FieldWriter& writer, const std::shared_ptr<const Sprite>& sprite, JsonValue& out) {
    if (!sprite) {
        out = nullptr;
        return;
    }
    const std::optional<SpriteSheets::Location> location = SpriteSheets::Locate(*sprite);
    if (!location) {
        writer.Fail("the sprite \"" + sprite->Name() + "\" is of no built-in sprite sheet");
    }
    out = JsonValue::object();
    out["sheet"] = location->file;
    out["sprite"] = location->name;
}

// A whole built-in sprite sheet, {"sheet": "SpriteSheets/CountryFlagsSmall.json"}; null for none.
void ReadSpriteSheet(FieldReader& reader, const JsonValue& json, std::shared_ptr<SpriteSheet>& sheet) {
    if (json.is_null()) {
        sheet = nullptr;
        return;
    }
    CheckMembers(reader, json, {"sheet"});
    const std::string file = RequiredString(reader, json, "sheet");
    try {
        sheet = SpriteSheets::Load(file);
    } catch (const Exception& e) {
        reader.Fail(e.what());
    }
}

void WriteSpriteSheet(FieldWriter& writer, const std::shared_ptr<SpriteSheet>& sheet, JsonValue& out) {
    if (!sheet) {
        out = nullptr;
        return;
    }
    const std::optional<std::string> file = SpriteSheets::Locate(*sheet);
    if (!file) {
        writer.Fail("the sprite sheet is no built-in sprite sheet");
    }
    out = JsonValue::object();
    out["sheet"] = *file;
}

// A text's shadow, {"colour": "#000000AA", "offsetX": 0, "offsetY": 4, "dilate": 1, "softness": 8}
// (members left out keep their defaults); null for none.
void ReadUnderlay(FieldReader& reader, const JsonValue& json, std::optional<TextUnderlay>& underlay) {
    if (json.is_null()) {
        underlay.reset();
        return;
    }
    CheckMembers(reader, json, {"colour", "offsetX", "offsetY", "dilate", "softness"});
    TextUnderlay value;
    if (const auto colour = json.find("colour"); colour != json.end()) {
        FieldReader::PathScope scope(reader, "colour");
        Color read;
        ReadColor(reader, *colour, read);
        value.colour = read.ToColor32();
    }
    const std::pair<const char*, float*> numbers[] = {
        {"offsetX", &value.offsetX}, {"offsetY", &value.offsetY}, {"dilate", &value.dilate}, {"softness", &value.softness}};
    for (const auto& [name, number] : numbers) {
        if (const auto member = json.find(name); member != json.end()) {
            FieldReader::PathScope scope(reader, name);
            reader.Read(*member, *number);
        }
    }
    underlay = value;
}

void WriteUnderlay(FieldWriter& writer, const std::optional<TextUnderlay>& underlay, JsonValue& out) {
    if (!underlay) {
        out = nullptr;
        return;
    }
    out = JsonValue::object();
    WriteColor(writer, Color::FromColor32(underlay->colour), out["colour"]);
    writer.Write(underlay->offsetX, out["offsetX"]);
    writer.Write(underlay->offsetY, out["offsetY"]);
    writer.Write(underlay->dilate, out["dilate"]);
    writer.Write(underlay->softness, out["softness"]);
}

} // namespace

void RegisterEngineTypes(TypeRegistry& registry) {
    // An audio clip is stored as its name (see AudioClips); "" for none.
    registry.RegisterConverter<AudioClipPtr>(
        [](FieldReader& reader, const JsonValue& json, AudioClipPtr& clip) {
            std::string name;
            reader.Read(json, name);
            if (name.empty()) {
                clip = nullptr;
                return;
            }
            try {
                clip = AudioClips::Load(name);
            } catch (const Exception& e) {
                reader.Fail(e.what());
            }
        },
        [](FieldWriter&, const AudioClipPtr& clip, JsonValue& out) { out = clip ? clip->Name() : std::string(); });
    registry.RegisterConverter<Vector2>(&ReadVector2, &WriteVector2);
    registry.RegisterConverter<Vector3>(&ReadVector3, &WriteVector3);
    registry.RegisterConverter<Color>(&ReadColor, &WriteColor);
    registry.RegisterConverter<HandlerCall>(&HandlerCall::Read, &HandlerCall::Write);
    registry.RegisterConverter<std::shared_ptr<const Mesh>>(&ReadMesh);
    registry.RegisterConverter<std::shared_ptr<const Texture2D>>(&ReadTexture);
    registry.RegisterConverter<std::shared_ptr<const Sprite>>(&ReadSprite, &WriteSprite);
    registry.RegisterConverter<std::shared_ptr<SpriteSheet>>(&ReadSpriteSheet, &WriteSpriteSheet);
    registry.RegisterConverter<std::optional<TextUnderlay>>(&ReadUnderlay, &WriteUnderlay);

    registry.Register<Object>("Engine.Object");
    registry.Register<GameObject, Object>("Engine.GameObject");
    registry.Register<Component, Object>("Engine.Component");
    registry.Register<Transform, Component>("Engine.Transform")
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    registry.Register<Behaviour, Component>("Engine.Behaviour").Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled);
    registry.Register<DataAsset, Object>("Engine.DataAsset");
    registry.Register<AssetBundleManifestEntry>("Engine.AssetBundleManifestEntry")
        .Field("name", &AssetBundleManifestEntry::name)
        .Field("dependencies", &AssetBundleManifestEntry::dependencies)
        .Field("allDependencies", &AssetBundleManifestEntry::allDependencies);
    registry.Register<AssetBundleManifest, DataAsset>("Engine.AssetBundleManifest")
        .Field("bundles", &AssetBundleManifest::bundles);
    registry.Register<RectTransform, Transform>("Engine.RectTransform")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    registry.Register<Canvas, Behaviour>("Engine.Canvas")
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
    registry.Register<CanvasScaler, Behaviour>("Engine.CanvasScaler")
        .Property("scaleMode", &CanvasScaler::ScaleMode, &CanvasScaler::SetScaleMode)
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
    registry.Register<CanvasGroup, Behaviour>("Engine.CanvasGroup")
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    registry.Register<RectMask, Behaviour>("Engine.RectMask");
    registry.Register<Graphic, Behaviour>("Engine.Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
    // "type" names a scene component's class, so the image's type is "imageType".
    registry.Register<Image, Graphic>("Engine.Image")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("imageType", &Image::GetType, &Image::SetType)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);
    registry.Register<TextLabel, Graphic>("Engine.TextLabel")
        .Property("text", &TextLabel::Text, &TextLabel::SetText)
        .Property("fontSize", &TextLabel::FontSize, &TextLabel::SetFontSize)
        .Property("wordWrapping", &TextLabel::WordWrapping, &TextLabel::SetWordWrapping)
        .Property("bold", &TextLabel::Bold, &TextLabel::SetBold)
        .Property("horizontalAlignment", &TextLabel::GetHorizontalAlignment, &TextLabel::SetHorizontalAlignment)
        .Property("verticalAlignment", &TextLabel::GetVerticalAlignment, &TextLabel::SetVerticalAlignment)
        .Property("bestFit", &TextLabel::BestFit, &TextLabel::SetBestFit)
        .Property("minFontSize", &TextLabel::MinFontSize, &TextLabel::SetMinFontSize)
        .Property("maxFontSize", &TextLabel::MaxFontSize, &TextLabel::SetMaxFontSize)
        .Property("lineSpacing", &TextLabel::LineSpacing, &TextLabel::SetLineSpacing)
        .Property("underlay", &TextLabel::Underlay, &TextLabel::SetUnderlay);
    registry.Register<Font>("Engine.Font").Field("family", &Font::family);
    registry.Register<Vector2>("Engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    registry.Register<Camera, Behaviour>("Engine.Camera")
        .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
        .Property("depth", &Camera::Depth, &Camera::SetDepth);
    registry.Register<MeshRenderer, Behaviour>("Engine.MeshRenderer")
        .Property("mesh", &MeshRenderer::GetMesh, &MeshRenderer::SetMesh)
        .Property("texture", &MeshRenderer::GetTexture, &MeshRenderer::SetTexture)
        .Property("color", &MeshRenderer::GetColor, &MeshRenderer::SetColor)
        .Property("sortingOrder", &MeshRenderer::SortingOrder, &MeshRenderer::SetSortingOrder);
    registry.Register<EventSystem, Behaviour>("Engine.EventSystem");
    registry.Register<UIInputModule, Behaviour>("Engine.UIInputModule");
    RegisterAnimatorControllerTypes(registry);
    registry.Register<Animator, Behaviour>("Engine.Animator")
        .Field("controller", &Animator::controller)
        .Field("updateMode", &Animator::updateMode);
    registry.Register<ColorBlock>("Engine.ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    registry.Register<Navigation>("Engine.Navigation")
        .Field("mode", &Navigation::mode)
        .Field("selectOnUp", &Navigation::selectOnUp)
        .Field("selectOnDown", &Navigation::selectOnDown)
        .Field("selectOnLeft", &Navigation::selectOnLeft)
        .Field("selectOnRight", &Navigation::selectOnRight);
    registry.Register<AnimationTriggers>("Engine.AnimationTriggers")
        .Field("normalTrigger", &AnimationTriggers::normalTrigger)
        .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
        .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
        .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
        .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
    registry.Register<Selectable, Behaviour>("Engine.Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("navigation", &Selectable::navigation)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("animationTriggers", &Selectable::animationTriggers);
    registry.Register<Button, Selectable>("Engine.Button").Field("onClick", &Button::onClickCalls);
    registry.Register<ToggleGroup, Behaviour>("Engine.ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    registry.Register<RectOffset>("Engine.RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    registry.Register<LayoutGroup, Behaviour>("Engine.LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    registry.Register<GridLayoutGroup, LayoutGroup>("Engine.GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    registry.Register<HorizontalOrVerticalLayoutGroup, LayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    registry.Register<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("Engine.HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("Engine.VerticalLayoutGroup");
    registry.Register<ScrollRect, Behaviour>("Engine.ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    registry.Register<ParticleColorKey>("Engine.ParticleColorKey")
        .Field("time", &ParticleColorKey::time)
        .Field("r", &ParticleColorKey::r)
        .Field("g", &ParticleColorKey::g)
        .Field("b", &ParticleColorKey::b)
        .Field("a", &ParticleColorKey::a);
    registry.Register<ParticleBurst>("Engine.ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
    registry.Register<ParticleSettings>("Engine.ParticleSettings")
        .Field("duration", &ParticleSettings::duration)
        .Field("looping", &ParticleSettings::looping)
        .Field("playOnAwake", &ParticleSettings::playOnAwake)
        .Field("useUnscaledTime", &ParticleSettings::useUnscaledTime)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("randomSeed", &ParticleSettings::randomSeed)
        .Field("startLifetimeMin", &ParticleSettings::startLifetimeMin)
        .Field("startLifetimeMax", &ParticleSettings::startLifetimeMax)
        .Field("startSpeedMin", &ParticleSettings::startSpeedMin)
        .Field("startSpeedMax", &ParticleSettings::startSpeedMax)
        .Field("startSizeMin", &ParticleSettings::startSizeMin)
        .Field("startSizeMax", &ParticleSettings::startSizeMax)
        .Field("startRotationMin", &ParticleSettings::startRotationMin)
        .Field("startRotationMax", &ParticleSettings::startRotationMax)
        .Field("rotationSpeedMin", &ParticleSettings::rotationSpeedMin)
        .Field("rotationSpeedMax", &ParticleSettings::rotationSpeedMax)
        .Field("startColors", &ParticleSettings::startColors)
        .Field("emissionEnabled", &ParticleSettings::emissionEnabled)
        .Field("rateOverTime", &ParticleSettings::rateOverTime)
        .Field("bursts", &ParticleSettings::bursts)
        .Field("direction", &ParticleSettings::direction)
        .Field("spread", &ParticleSettings::spread)
        .Field("radius", &ParticleSettings::radius)
        .Field("gravityX", &ParticleSettings::gravityX)
        .Field("gravityY", &ParticleSettings::gravityY)
        .Field("drag", &ParticleSettings::drag)
        .Field("shape", &ParticleSettings::shape)
        .Field("sizeOverLifetime", &ParticleSettings::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSettings::colorOverLifetime);
    registry.Register<ParticleEffect, DataAsset>("Engine.ParticleEffect").Field("settings", &ParticleEffect::settings);
    registry.Register<ParticleSystem, Graphic>("Engine.ParticleSystem")
        .Field("settings", &ParticleSystem::settings)
        .Field("effect", &ParticleSystem::effect)
        .Field("billboardCamera", &ParticleSystem::billboardCamera);
    registry.Register<Toggle, Selectable>("Engine.Toggle").Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic).Field("group", &Toggle::group);
    registry.Register<AudioSource, Behaviour>("Engine.AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    registry.Register<AudioListener, Behaviour>("Engine.AudioListener");
}

} // namespace Engine
