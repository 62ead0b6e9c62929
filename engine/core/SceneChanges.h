#pragma once
// SceneChanges: a count that moves whenever something a frame could draw differently changes:
// the scenes and their hierarchy, objects' activity, components added, enabled or destroyed,
// transforms, and the properties of graphics, canvases, cameras, meshes and textures. Setters
// note a change only when the value differs. The frame renderer builds a frame only when the
// count has moved since the last one it built, and behaviours that follow their rect every frame
// (labels, layout groups) look again only then, so a still screen costs next to nothing.
//
// A component whose drawing depends on state of its own notes the change itself (a graphic
// through SetVerticesDirty). Any thread may note a change (textures are made on loading threads).

#include <atomic>
#include <cstdint>
#include <utility>

namespace Engine {

class SceneChanges {
public:
    static void Note() { count.fetch_add(1, std::memory_order_relaxed); }
    static std::uint64_t Count() { return count.load(std::memory_order_relaxed); }

    // Sets `field` to `value` and notes a change if they differ.
    template <class T, class U>
    static void Set(T& field, U&& value) {
        if (!(field == value)) {
            field = std::forward<U>(value);
            Note();
        }
    }

private:
    static inline std::atomic<std::uint64_t> count{0};
};

} // namespace Engine
