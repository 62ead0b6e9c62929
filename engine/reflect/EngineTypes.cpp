#include "engine/reflect/EngineTypes.h"

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventSystem.h"
#include "engine/input/UIInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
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

void RegisterEngineTypes(TypeRegistry& registry) {
    // An audio clip is stored as its name (see AudioClips); "" for none.
    registry.RegisterConverter<AudioClipPtr>([](FieldReader& reader, const JsonValue& json, AudioClipPtr& clip) {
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
    });

    registry.Register<Object>("Engine.Object");
    registry.Register<GameObject, Object>("Engine.GameObject");
    registry.Register<Component, Object>("Engine.Component");
    registry.Register<Transform, Component>("Engine.Transform");
    registry.Register<Behaviour, Component>("Engine.Behaviour");
    registry.Register<DataAsset, Object>("Engine.DataAsset");
    registry.Register<RectTransform, Transform>("Engine.RectTransform");
    registry.Register<Canvas, Behaviour>("Engine.Canvas");
    registry.Register<CanvasScaler, Behaviour>("Engine.CanvasScaler");
    registry.Register<CanvasGroup, Behaviour>("Engine.CanvasGroup");
    registry.Register<Graphic, Behaviour>("Engine.Graphic");
    registry.Register<Image, Graphic>("Engine.Image");
    registry.Register<TextLabel, Graphic>("Engine.TextLabel");
    registry.Register<Font>("Engine.Font").Field("family", &Font::family);
    registry.Register<Vector2>("Engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
    registry.Register<Camera, Behaviour>("Engine.Camera");
    registry.Register<MeshRenderer, Behaviour>("Engine.MeshRenderer");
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
    registry.Register<Button, Selectable>("Engine.Button");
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
        .Field("effect", &ParticleSystem::effect);
    registry.Register<Toggle, Selectable>("Engine.Toggle").Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic).Field("group", &Toggle::group);
    registry.Register<AudioSource, Behaviour>("Engine.AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    registry.Register<AudioListener, Behaviour>("Engine.AudioListener");
}

} // namespace Engine
