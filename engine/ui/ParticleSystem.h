#pragma once
// ParticleSystem: emits and simulates particles as its settings say, and draws them in its
// canvas as a graphic (squares, discs or four-pointed stars of their colour, or its sprite),
// in its RectTransform's local space: moving the system moves its live particles with it.
// On an object without a RectTransform it is drawn by the cameras instead, through a
// MeshRenderer on the same object whose mesh it replaces each frame: the particles move in the
// object's local XY plane and are drawn facing billboardCamera (when set), else flat in that
// plane, seen from both sides (units are then the object's local units).
//
// Changes to the settings take effect at the next Play or Simulate from a restart (the particle
// buffer is sized to maxParticles then). Playing, it emits through each cycle of settings.duration (at rateOverTime and in bursts, while
// the emission switch is on) and steps its particles every frame; stopped, it emits no more, and
// its particles live out their lives. Play, Stop, Clear and Simulate reach the particle
// systems below it too when `withChildren`.

#include <memory>
#include <random>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/GraphicMesh.h"
#include "engine/render/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ParticleSettings.h"

namespace Engine {

class Camera;

class ParticleSystem : public Graphic {
public:
    ParticleSystem();

    ParticleSettings settings;
    // Shared settings (a ParticleEffect asset) that replace `settings` when the system wakes.
    Ref<ParticleEffect> effect;
    // Drawn by the cameras: the camera every particle turns to face.
    Ref<Camera> billboardCamera;

    void Play(bool withChildren = true);
    // With `clear`, the live particles go too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Runs the simulation forward by `seconds` at once (in steps of 1/30 s), from the start of a
    // fresh play when `restart`; the system goes on playing afterwards if it was or was restarted.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    // Playing, with the switch on, and within its emission (a cycle, or looping).
    bool IsEmitting() const;
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    // Seconds into the current cycle.
    float SystemTime() const { return time; }

    // A texture for each particle (null: the shape of the settings).
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value);

protected:
    void Awake() override;
    void Update() override;
    void PopulateMesh(GraphicMesh& mesh, const Rect& rect) override;

private:
    // For a system drawn by the cameras: its particles into the MeshRenderer's mesh.
    void UpdateWorldMesh();
    // The particles' triangles; with `centres`, the centre of each vertex's particle too.
    void AddParticles(GraphicMesh& mesh, std::vector<Vector2>* centres) const;

    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float rotationSpeed;
        Color color;
    };

    template <class Action>
    void ForEach(bool withChildren, Action action);
    void Seed();
    // Takes up the settings: the buffer's size, the size curve, a new seed.
    void Prepare();
    void Advance(float seconds);
    void EmitBursts(float from, float to);
    float Between(float min, float max);
    Color ColorAt(float life) const;

    std::vector<Particle> particles;
    std::shared_ptr<const Sprite> sprite;
    AnimationCurve sizeCurve;
    std::minstd_rand random;
    float time = 0;
    float emitDebt = 0; // fractions of a particle owed by the rate
    bool playing = false;
    bool finishedCycle = false;
    bool seeded = false;
    bool worldMeshShown = false; // the MeshRenderer's mesh shows particles
    GraphicMesh scratch;         // the particles' triangles, for the world mesh
    std::vector<Vector2> scratchCentres;
};

} // namespace Engine
