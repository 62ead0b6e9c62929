#include "engine/core/SceneStore.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneChanges.h"

namespace Engine {

SceneStore::SceneStore() = default;
SceneStore::~SceneStore() = default;

SceneRecord* SceneStore::Find(int handle) {
    auto it = records.find(handle);
    return it == records.end() ? nullptr : it->second.get();
}

SceneRecord& SceneStore::Get(int handle) {
    SceneRecord* record = Find(handle);
    if (!record) {
        throw InvalidOperationError("The scene with handle " + std::to_string(handle) + " no longer exists");
    }
    return *record;
}

void SceneStore::RegisterBuilder(std::string name, SceneManager::Builder builder) {
    if (builders.contains(name)) {
        throw InvalidOperationError("The scene '" + name + "' is already registered");
    }
    builders.emplace(std::move(name), std::move(builder));
}

bool SceneStore::HasBuilder(std::string_view name) const { return builders.find(name) != builders.end(); }

void SceneStore::UnregisterBuilder(std::string_view name) {
    if (const auto it = builders.find(name); it != builders.end()) {
        builders.erase(it);
    }
}

const SceneManager::Builder& SceneStore::BuilderFor(std::string_view name) const {
    auto it = builders.find(name);
    if (it == builders.end()) {
        throw ArgumentError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    }
    return it->second;
}

SceneRecord& SceneStore::NewRecord(std::string name) {
    auto record = std::make_unique<SceneRecord>();
    record->handle = ++lastHandle;
    record->name = std::move(name);
    SceneChanges::Note();
    SceneRecord& ref = *record;
    records.emplace(ref.handle, std::move(record));
    return ref;
}

Scene SceneStore::Persistent() {
    if (persistentHandle == 0) {
        SceneRecord& record = NewRecord("DontDestroyOnLoad");
        record.isPersistent = true;
        record.isLoaded = true;
        persistentHandle = record.handle;
    }
    return Scene(persistentHandle);
}

void SceneStore::Build(SceneRecord& record, const SceneManager::Builder& builder, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        for (int handle : std::vector<int>(loaded)) {
            Unload(Get(handle));
        }
    }
    record.isLoaded = true;
    loaded.push_back(record.handle);
    if (mode == LoadSceneMode::Single || !Active().IsLoaded()) {
        activeHandle = record.handle;
    }
    const Scene scene(record.handle);
    record.isBuilding = true;
    try {
        builder(scene);
    } catch (...) {
        // A scene that failed to build is not left half made: its objects go with it.
        record.isBuilding = false;
        record.movedOut.clear();
        Unload(record);
        throw;
    }
    record.isBuilding = false;
    // The builder's objects, those it moved to another scene included; activation is
    // idempotent, so an object that an earlier one's hooks moved or re-parented is safe.
    std::vector<Ref<GameObject>> built;
    for (const auto& root : record.roots) {
        built.emplace_back(root.get());
    }
    built.insert(built.end(), record.movedOut.begin(), record.movedOut.end());
    record.movedOut.clear();
    for (const Ref<GameObject>& root : built) {
        if (root && root->ActiveInHierarchy() && !root->IsBuilding()) {
            root->Activate();
        }
    }
    sceneLoaded.Invoke(scene, mode);
}

Scene SceneStore::Load(std::string_view name, LoadSceneMode mode) {
    const SceneManager::Builder& builder = BuilderFor(name);
    SceneRecord& record = NewRecord(std::string(name));
    Build(record, builder, mode);
    return Scene(record.handle);
}

AsyncOperationPtr SceneStore::LoadAsync(std::string_view name, LoadSceneMode mode) {
    // A copy: the builder may be unregistered before the load completes.
    SceneManager::Builder builder = BuilderFor(name);
    auto operation = std::make_shared<AsyncOperation>();
    Runtime::Current().ScheduleCompletion(operation, [this, builder = std::move(builder), mode, sceneName = std::string(name)] {
        Build(NewRecord(sceneName), builder, mode);
    });
    return operation;
}

AsyncOperationPtr SceneStore::UnloadAsync(Scene scene) {
    SceneRecord* record = Find(scene.Handle());
    if (!record || !record->isLoaded || record->isPersistent) {
        throw ArgumentError("Scene to unload is invalid");
    }
    auto operation = std::make_shared<AsyncOperation>();
    const int handle = scene.Handle();
    Runtime::Current().ScheduleCompletion(operation, [this, handle] {
        if (SceneRecord* r = Find(handle); r && r->isLoaded) {
            Unload(*r);
        }
    });
    return operation;
}

Scene SceneStore::CreateEmpty(std::string name) {
    for (int handle : loaded) {
        if (Get(handle).name == name) {
            throw ArgumentError("A scene named '" + name + "' is already loaded");
        }
    }
    SceneRecord& record = NewRecord(std::move(name));
    record.isLoaded = true;
    loaded.push_back(record.handle);
    if (!Active().IsLoaded()) {
        activeHandle = record.handle;
    }
    return Scene(record.handle);
}

bool SceneStore::SetActive(Scene scene) {
    SceneRecord* record = Find(scene.Handle());
    if (!record || !record->isLoaded || record->isPersistent) {
        return false;
    }
    activeHandle = record->handle;
    return true;
}

void SceneStore::Unload(SceneRecord& record) {
    record.isLoaded = false;
    SceneChanges::Note();
    std::erase(loaded, record.handle);
    if (activeHandle == record.handle) {
        activeHandle = loaded.empty() ? 0 : loaded.front();
    }
    for (const auto& root : record.roots) {
        Object::Destroy(root.get());
    }
    sceneUnloaded.Invoke(Scene(record.handle));
}

void SceneStore::ReleaseUnloaded() {
    std::erase_if(records, [](const auto& entry) {
        const SceneRecord& r = *entry.second;
        return !r.isLoaded && !r.isPersistent && r.roots.empty();
    });
}

void SceneStore::DestroyAll() {
    std::vector<int> handles;
    for (const auto& [handle, record] : records) {
        handles.push_back(handle);
    }
    for (int handle : handles) {
        SceneRecord* record = Find(handle);
        while (record && !record->roots.empty()) {
            GameObject& root = *record->roots.back();
            root.TearDown();
            // Teardown hooks may have moved or freed the root; free it only if it is still there.
            if (!record->roots.empty() && record->roots.back().get() == &root) {
                record->roots.pop_back();
                SceneChanges::Note();
            }
            record = Find(handle);
        }
    }
    loaded.clear();
    activeHandle = 0;
    records.clear();
    persistentHandle = 0;
}

} // namespace Engine
