/*
 * Keeps a list of live particles that Emit adds to and Advance ages, moves and removes. Play takes
 * up the settings when needed and starts a cycle; Update then calls Advance each frame while the
 * system is alive, and Advance emits what the rate and the bursts call for. AddParticles turns the
 * list into triangles for both ways of drawing: PopulateMesh passes the canvas mesh straight in,
 * while UpdateWorldMesh has them built in a scratch mesh and turns them to the camera. Random
 * choices come from the system's own generator, so a fixed seed repeats them in the same order.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

namespace {

constexpr float SimulationStep = 1.0f / 30.0f;
constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vector2 Rotated(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

// Particles are decoration and should not catch the pointer in place of what lies behind them.
ParticleSystem::ParticleSystem() { SetRaycastTarget(false); }

void ParticleSystem::SetSprite(std::shared_ptr<const Sprite> value) {
    sprite = std::move(value);
    SetVerticesDirty();
}

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Prepare() {
    // Reserves room up front so that emitting up to the limit need not reallocate. Live particles
    // are kept; callers that want an empty start clear them first.
    particles.reserve(static_cast<std::size_t>(std::max(0, settings.maxParticles)));
    // The curve is a copy of the keys, so edited keys show only after the next Prepare.
    sizeCurve = AnimationCurve(settings.sizeOverLifetime);
    Seed();
}

void ParticleSystem::Seed() {
    // Seeding again with the same non-zero seed restarts the same sequence, which makes a
    // restarted Simulate repeatable.
    random.seed(settings.randomSeed != 0 ? static_cast<std::uint32_t>(settings.randomSeed)
                                         : static_cast<std::uint32_t>(Random::RandomRange(1, 0x7fffffff)));
    seeded = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A system whose cycle has finished still counts as playing until its last particle dies,
        // so Play does nothing before then. After a Stop in mid-cycle the cycle starts at 0 again,
        // but the random sequence carries on without a new seed.
        if (!system.playing) {
            if (!system.seeded || system.finishedCycle) {
                system.Prepare();
            }
            system.playing = true;
            system.finishedCycle = false;
            system.time = 0;
            system.emitDebt = 0;
            // Advance covers times after its start only, so bursts at time 0 are emitted here.
            system.EmitBursts(-1, 0);
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& system) {
        system.playing = false;
        if (clear) {
            system.particles.clear();
            system.SetVerticesDirty();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.particles.clear();
        system.SetVerticesDirty();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.particles.clear();
            // Play ignores a system that is already playing, so the flag is cleared first. Play
            // gets false because ForEach already visits the children.
            system.playing = false;
            system.Prepare();
            system.Play(false);
        }
        // The last step takes the remainder: 0.05 seconds run as one step of 1/30 and one of about
        // 0.0167.
        for (float left = seconds; left > 0; left -= SimulationStep) {
            system.Advance(std::min(left, SimulationStep));
        }
        system.SetVerticesDirty();
    });
}

bool ParticleSystem::IsEmitting() const { return playing && settings.emissionEnabled && !finishedCycle; }

void ParticleSystem::Emit(int count) {
    if (!seeded) {
        Prepare();
    }
    const auto capacity = static_cast<std::size_t>(std::max(0, settings.maxParticles));
    const ParticleSettings& s = settings;
    // Particles beyond maxParticles are dropped, not held back for later.
    for (int i = 0; i < count && particles.size() < capacity; ++i) {
        // The order of the Between calls decides what a given seed produces; adding, removing or
        // moving one changes every later particle.
        const float heading = (s.direction + Between(-0.5f, 0.5f) * s.spread) * DegreesToRadians;
        const Vector2 along{std::cos(heading), std::sin(heading)};
        // The square root spreads particles evenly over the disc's area. A draw of 0.25 gives half
        // the radius, and the circle within that holds a quarter of the area.
        const float reach = s.radius * std::sqrt(Between(0, 1));
        const float where = Between(0, 2 * std::numbers::pi_v<float>);
        Color color = Color::White();
        if (!s.startColors.empty()) {
            // Between can return its upper end, which would be one past the last colour, hence the
            // min.
            const auto pick = std::min(static_cast<std::size_t>(Between(0, static_cast<float>(s.startColors.size()))), s.startColors.size() - 1);
            color = s.startColors[pick].ToColor();
        }
        particles.push_back({{std::cos(where) * reach, std::sin(where) * reach},
                             along * Between(s.startSpeedMin, s.startSpeedMax),
                             0,
                             std::max(Between(s.startLifetimeMin, s.startLifetimeMax), 0.0001f),
                             Between(s.startSizeMin, s.startSizeMax),
                             Between(s.startRotationMin, s.startRotationMax),
                             Between(s.rotationSpeedMin, s.rotationSpeedMax),
                             color});
    }
    SetVerticesDirty();
}

float ParticleSystem::Between(float min, float max) {
    // Scales the generator's whole range to 0 to 1, both ends included.
    const float unit = static_cast<float>(random() - std::minstd_rand::min()) /
                       static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
    return min + (max - min) * unit;
}

// Bursts whose time lies in (from, to] of the current cycle.
void ParticleSystem::EmitBursts(float from, float to) {
    if (!settings.emissionEnabled) {
        return;
    }
    for (const ParticleBurst& burst : settings.bursts) {
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            // A burst at 1 with 3 cycles and an interval of 0.5 fires at 1, 1.5 and 2. Repeats at
            // or past the duration are skipped and do not run on into the next cycle.
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            if (at > from && at <= to && at < settings.duration) {
                Emit(burst.count);
            }
        }
    }
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) {
        return;
    }
    // Particles age and move.
    const ParticleSettings& s = settings;
    const Vector2 gravity{s.gravityX, s.gravityY};
    // The power makes drag independent of the step length: with a drag of 0.5, one step of a
    // second and two of half a second both keep half the speed.
    const float keep = std::pow(std::clamp(1.0f - s.drag, 0.0f, 1.0f), seconds);
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position = p.position + p.velocity * seconds;
        p.rotation += p.rotationSpeed * seconds;
    }
    // Runs before emission, so new particles are not aged or moved until the next step.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission through the cycle.
    if (playing && !finishedCycle) {
        float from = time;
        float to = time + seconds;
        // One turn for each cycle that the step touches. With a duration of 5, a step from 4.75 to
        // 5.25 emits for 4.75 to 5, wraps, emits the bursts at 0, then emits for 0 to 0.25.
        while (true) {
            const float end = std::min(to, s.duration);
            if (s.emissionEnabled) {
                // Carries the fraction over: at 10 a second, steps of 0.25 seconds owe 2.5 each
                // and so emit 2, then 3.
                emitDebt += s.rateOverTime * (end - from);
                const int whole = static_cast<int>(emitDebt);
                emitDebt -= static_cast<float>(whole);
                Emit(whole);
            }
            EmitBursts(from, end);
            if (to < s.duration) {
                time = to;
                break;
            }
            // A duration of 0 or less has to end here, since subtracting it would never bring the
            // time below the duration.
            if (!s.looping || s.duration <= 0) {
                time = s.duration;
                finishedCycle = true;
                break;
            }
            to -= s.duration;
            from = 0;
            EmitBursts(-1, 0);
        }
    }
    // Ends the play only after the last particles have gone, which lets IsAlive turn false and
    // Update stop stepping.
    if (finishedCycle && particles.empty()) {
        playing = false;
    }
    SetVerticesDirty();
}

void ParticleSystem::Awake() {
    // The shared settings must be copied before playOnAwake is read and Play takes up the rest.
    if (const ParticleEffect* shared = effect.Get()) {
        settings = shared->settings;
    }
    if (GetRectTransform()) {
        Graphic::Awake();
    }
    if (settings.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    if (IsAlive()) {
        Advance(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
    // worldMeshShown allows one more pass after the last particle dies, which replaces the mesh
    // with an empty one.
    if (!GetRectTransform() && (IsAlive() || worldMeshShown)) {
        UpdateWorldMesh();
    }
}

void ParticleSystem::UpdateWorldMesh() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) {
        return;
    }
    // Both buffers are emptied together, because entry i of the centres must belong to vertex i of
    // the mesh.
    scratch.Clear();
    scratchCentres.clear();
    AddParticles(scratch, &scratchCentres);
    // The quads' axes in local space: the camera's right and up, or the local X and Y.
    Vector3 right = Vector3::Right();
    Vector3 up = Vector3::Up();
    if (const Camera* camera = billboardCamera.Get(); camera && camera->IsActiveAndEnabled()) {
        // The mesh is in local space, so the camera's axes are brought into it. Normalizing keeps
        // the object's scale from being applied to the quads twice.
        const Matrix4x4 worldToLocal = GetTransform().WorldToLocalMatrix();
        right = worldToLocal.MultiplyVector(camera->GetTransform().Right()).Normalized();
        up = worldToLocal.MultiplyVector(camera->GetTransform().Up()).Normalized();
    }
    const auto& vertices = scratch.Vertices();
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;
    positions.reserve(vertices.size());
    colors.reserve(vertices.size());
    uvs.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex& v = vertices[i];
        const Vector2 centre = scratchCentres[i];
        // Only the offset from the centre is turned to the camera, so the particle stays in the
        // local XY plane. A corner at (15, 5) of a particle at (10, 0) ends up 5 along right and 5
        // along up from that centre.
        positions.push_back(Vector3{centre.x, centre.y, 0} + right * (v.position.x - centre.x) + up * (v.position.y - centre.y));
        colors.push_back(v.color);
        uvs.push_back(v.uv);
    }
    // Each triangle in both windings, so that the cameras' back-face culling keeps one.
    const auto& indices = scratch.Indices();
    std::vector<std::uint32_t> triangles(indices.begin(), indices.end());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles.insert(triangles.end(), {indices[i], indices[i + 2], indices[i + 1]});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    renderer->SetMesh(std::move(mesh));
    renderer->SetTexture(sprite ? sprite->Texture() : nullptr);
    worldMeshShown = !particles.empty();
}

Color ParticleSystem::ColorAt(float life) const {
    const auto& keys = settings.colorOverLifetime;
    if (keys.empty()) {
        return Color::White();
    }
    // The keys must be in ascending time order. Before the first and after the last their colours
    // hold; between keys at 0.2 and 0.6, a life of 0.5 blends 0.3 / 0.4 = 75% of the way.
    if (life <= keys.front().time) {
        return keys.front().ToColor();
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (life <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            return Color::Lerp(keys[i - 1].ToColor(), keys[i].ToColor(), span > 0 ? (life - keys[i - 1].time) / span : 1);
        }
    }
    return keys.back().ToColor();
}

void ParticleSystem::PopulateMesh(GraphicMesh& mesh, const Rect&) { AddParticles(mesh, nullptr); }

void ParticleSystem::AddParticles(GraphicMesh& mesh, std::vector<Vector2>* centres) const {
    const UvRect uv = sprite ? sprite->Uv() : UvRect{};
    if (sprite) {
        mesh.SetTexture(sprite->Texture());
    }
    const Color tint = GetColor();
    const bool sized = !settings.sizeOverLifetime.empty();
    for (const Particle& p : particles) {
        const float life = p.age / p.lifetime;
        const float half = p.size * 0.5f * (sized ? sizeCurve.Evaluate(life) : 1.0f);
        // A size curve at zero or below hides the particle, though it goes on living and counts
        // towards maxParticles.
        if (half <= 0) {
            continue;
        }
        const Color over = ColorAt(life);
        const Color32 color = Color{p.color.r * over.r * tint.r, p.color.g * over.g * tint.g, p.color.b * over.b * tint.b,
                                    p.color.a * over.a * tint.a}
                                  .ToColor32();
        const float angle = p.rotation * DegreesToRadians;
        auto at = [&](Vector2 local) { return p.position + Rotated(local, angle); };
        auto recordCentres = [&] {
            // Resize fills only the new entries, so this must run after each particle's vertices
            // are added and before the next particle's.
            if (centres) {
                centres->resize(mesh.Vertices().size(), p.position);
            }
        };
        // A sprite takes precedence over the shape.
        if (sprite || settings.shape == ParticleShape::Square) {
            mesh.AddQuad({at({-half, -half}), color, {uv.u0, uv.v1}}, {at({-half, half}), color, {uv.u0, uv.v0}},
                         {at({half, half}), color, {uv.u1, uv.v0}}, {at({half, -half}), color, {uv.u1, uv.v1}});
            recordCentres();
            continue;
        }
        // A fan about the centre: a disc of 12 sides, or a star of 4 points with a narrow waist.
        const bool star = settings.shape == ParticleShape::Star;
        const int corners = star ? 8 : 12;
        const std::uint32_t hub = mesh.AddVertex({p.position, color, {}});
        const std::uint32_t first = hub + 1;
        for (int i = 0; i < corners; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
            // Every second corner of a star is pulled in to 0.3 of the reach: at a size of 20 the
            // points lie 10 from the centre and the waist 3.
            const float reach = star && i % 2 == 1 ? half * 0.3f : half;
            mesh.AddVertex({at({std::cos(a) * reach, std::sin(a) * reach}), color, {}});
        }
        for (int i = 0; i < corners; ++i) {
            // The remainder joins the last corner to the first and closes the fan. The indices
            // rely on the corners being added directly after the hub.
            mesh.AddTriangle(hub, first + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>((i + 1) % corners));
        }
        recordCentres();
    }
}

} // namespace Engine
