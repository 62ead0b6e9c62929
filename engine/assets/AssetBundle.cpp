/*
 * Opens zip archives as bundles, indexes their entries by extensionless name, and serves them as
 * raw bytes, data assets or scenes. LoadFromFile validates the whole archive before it registers
 * scene builders and lists the bundle, so a refused file leaves no trace in either place. Data
 * assets are parsed on first request and cached in their entry, while scene builders read their
 * entry each time they run. The destructor undoes the registrations. ReadEntryFromFile stands
 * apart from all this: it touches neither the list of open bundles nor any bundle object.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/DataAssets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace Engine {

namespace {

// The bytes of entry `index` of `handle`, at most AssetBundle::MaxEntrySize; `what` names the
// entry in errors.
std::string ReadZipEntry(zip_t* handle, zip_uint64_t index, const std::string& what) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be known, since the buffer below is allocated from it.
    if (zip_stat_index(handle, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        throw Exception(what + ": the entry cannot be read");
    }
    // Checked before allocating, so a huge declared size costs no memory.
    if (stat.size > AssetBundle::MaxEntrySize) {
        throw Exception(what + ": the entry is larger than " + std::to_string(AssetBundle::MaxEntrySize) + " bytes");
    }
    zip_file_t* opened = zip_fopen_index(handle, index, 0);
    if (!opened) {
        throw Exception(what + ": the entry cannot be opened (" + zip_strerror(handle) + ")");
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(opened, bytes.data(), stat.size);
    // A short read counts as damage too, so callers never receive a string padded with zero bytes.
    const bool damaged = read < 0 || static_cast<zip_uint64_t>(read) != stat.size;
    // The text is copied before zip_fclose, which frees the handle that owns it.
    std::string problem = damaged ? zip_file_strerror(opened) : "";
    zip_fclose(opened);
    if (damaged) {
        throw Exception(what + ": the entry is damaged (" + problem + ")");
    }
    return bytes;
}

constexpr std::string_view SceneExtension = ".scene";

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The open bundles; each adds itself when opened and removes itself when destroyed.
std::vector<AssetBundle*>& OpenBundles() {
    static std::vector<AssetBundle*> bundles;
    return bundles;
}

std::string WithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/Flags" stays whole, while
    // "Flags/FR.png" becomes "Flags/FR".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return std::string(path);
    }
    return std::string(path.substr(0, dot));
}

} // namespace

// Owns the zip handle, which stays null when opening failed. zip_discard closes it without writing
// anything back.
struct AssetBundle::Archive {
    zip_t* handle = nullptr;
    ~Archive() {
        if (handle) {
            zip_discard(handle);
        }
    }
};

// A token whose lifetime marks the bundle as open: the bundle holds the shared pointer, the scene
// builders weak ones, so dropping it turns the builders off.
struct AssetBundle::SceneSource {
    AssetBundle* bundle;
};

// Also runs for bundles that LoadFromFile abandons halfway. sceneSource is set only after the
// scene name check, so a bundle refused for a clash does not unregister the other provider's
// scene, and erasing an unlisted bundle does nothing.
AssetBundle::~AssetBundle() {
    if (sceneSource) {
        sceneSource.reset();
        // The builders are unregistered only while a runtime exists; the expired token covers them
        // in either case.
        if (Runtime::TryCurrent()) {
            for (const Entry& entry : entries) {
                SceneManager::UnregisterSceneBuilder(entry.assetName);
            }
        }
    }
    std::erase(OpenBundles(), this);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string problem) -> std::unique_ptr<AssetBundle> {
        if (error) {
            *error = file.string() + ": " + std::move(problem);
        }
        return nullptr;
    };
    std::error_code fileError;
    if (!std::filesystem::is_regular_file(file, fileError)) {
        return fail("no such bundle file");
    }
    // The constructor is private, so std::make_unique cannot be used.
    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name = file.filename().string();
    bundle->file = file;
    // The new bundle is not listed yet, so it cannot find itself here.
    if (FindLoaded(bundle->name)) {
        return fail("another asset bundle called " + bundle->name + " is already loaded");
    }

    int openError = 0;
    bundle->archive = std::make_unique<Archive>();
    bundle->archive->handle = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError);
    if (!bundle->archive->handle) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, openError);
        std::string problem = std::string("not a readable bundle (") + zip_error_strerror(&zipError) + ")";
        zip_error_fini(&zipError);
        return fail(std::move(problem));
    }

    const zip_int64_t count = zip_get_num_entries(bundle->archive->handle, 0);
    std::size_t scenes = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entryName = zip_get_name(bundle->archive->handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entryName) {
            return fail("entry " + std::to_string(i) + " has no readable name");
        }
        const std::string_view path(entryName);
        if (path.ends_with('/')) {
            continue; // a folder entry
        }
        if (!Resources::IsContainedPath(path)) {
            return fail("the entry \"" + std::string(path) + "\" names a place outside the bundle");
        }
        Entry entry;
        // Folder entries are skipped, so this archive index can differ from the position in
        // entries: with "Flags/" at 0 and "Flags/FR.png" at 1, entries[0] has index 1.
        entry.index = static_cast<std::uint64_t>(i);
        entry.path = std::string(path);
        entry.assetName = WithoutExtension(path);
        entry.isScene = path.ends_with(SceneExtension);
        // Names lose their extension, so "FR.png" and "FR.json" in one folder collide. Refusing
        // them lets FindEntry stop at its first match.
        if (bundle->FindEntry(entry.assetName)) {
            return fail("two entries hold the asset \"" + entry.assetName + "\"");
        }
        scenes += entry.isScene ? 1 : 0;
        bundle->entries.push_back(std::move(entry));
    }
    // Two scenes among three entries give 2 != 3 and are refused; no scenes at all, or nothing but
    // scenes, passes.
    if (scenes > 0 && scenes != bundle->entries.size()) {
        return fail("a scene bundle holds only scenes, but this one also holds assets");
    }
    bundle->isSceneBundle = scenes > 0;

    if (bundle->isSceneBundle) {
        // All names are checked before any is registered, so a clash leaves no builder behind.
        for (const Entry& entry : bundle->entries) {
            if (SceneManager::IsSceneRegistered(entry.assetName)) {
                return fail("the scene \"" + entry.assetName + "\" is already provided by another bundle or the program");
            }
        }
        // The raw pointer stays valid when the returned unique_ptr is moved, since the bundle
        // object itself does not move.
        bundle->sceneSource = std::make_shared<SceneSource>(SceneSource{bundle.get()});
        for (const Entry& entry : bundle->entries) {
            std::weak_ptr<SceneSource> source = bundle->sceneSource;
            const std::uint64_t index = entry.index;
            SceneManager::RegisterSceneBuilder(entry.assetName, [source, index, sceneName = entry.assetName](Scene scene) {
                const std::shared_ptr<SceneSource> open = source.lock();
                if (!open) {
                    throw Exception("The asset bundle holding the scene " + sceneName + " has been unloaded");
                }
                const AssetBundle& owner = *open->bundle;
                // Finds the entry by archive index, which is unique; entries are not added or
                // removed after loading, so the search succeeds.
                const auto it = std::find_if(owner.entries.begin(), owner.entries.end(),
                                             [index](const Entry& e) { return e.index == index; });
                SceneFile::Instantiate(owner.Describe(*it), owner.ReadEntry(*it), scene);
            });
        }
    }
    // Listed last, after every check that can fail.
    OpenBundles().push_back(bundle.get());
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& file) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The file is opened inside the callback, not by this call. The lambda holds a raw pointer, so
    // it must run while the request is still alive.
    Runtime::Current().ScheduleCompletion(request, [request = request.get(), file] {
        request->assetBundle = LoadFromFile(file, &request->error);
    });
    return request;
}

AssetBundle* AssetBundle::FindLoaded(std::string_view name) {
    const std::string lower = Lower(name);
    for (AssetBundle* bundle : OpenBundles()) {
        if (Lower(bundle->name) == lower) {
            return bundle;
        }
    }
    return nullptr;
}

// Returns a copy of the list; its pointers dangle once their bundles are destroyed.
std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() { return OpenBundles(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        if (!entry.isScene) {
            names.push_back(entry.assetName);
        }
    }
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        if (entry.isScene) {
            names.push_back(entry.assetName);
        }
    }
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const { return FindEntry(assetName) != nullptr; }

// Matches case exactly, unlike FindLoaded. The pointer refers into entries and lasts as long as
// the bundle.
const AssetBundle::Entry* AssetBundle::FindEntry(std::string_view assetName) const {
    for (const Entry& entry : entries) {
        if (entry.assetName == assetName) {
            return &entry;
        }
    }
    return nullptr;
}

std::string AssetBundle::Describe(const Entry& entry) const { return file.string() + ": " + entry.path; }

std::string AssetBundle::ReadEntry(const Entry& entry) const { return ReadZipEntry(archive->handle, entry.index, Describe(entry)); }

std::string AssetBundle::ReadEntryFromFile(const std::filesystem::path& file, const std::string& entryPath) {
    int openError = 0;
    zip_t* handle = zip_open(file.c_str(), ZIP_RDONLY, &openError);
    if (!handle) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, openError);
        std::string problem = file.string() + ": not a readable bundle (" + zip_error_strerror(&zipError) + ")";
        zip_error_fini(&zipError);
        throw Exception(problem);
    }
    // Closes the handle on return and on both throws below, the one here and those of
    // ReadZipEntry.
    struct Discard {
        zip_t* handle;
        ~Discard() { zip_discard(handle); }
    } discard{handle};
    // With no flags the match is exact, case included.
    const zip_int64_t index = zip_name_locate(handle, entryPath.c_str(), 0);
    if (index < 0) {
        throw Exception(file.string() + ": there is no entry " + entryPath);
    }
    return ReadZipEntry(handle, static_cast<zip_uint64_t>(index), file.string() + ": " + entryPath);
}

std::string AssetBundle::ReadBytes(std::string_view assetName) const {
    const Entry* entry = FindEntry(assetName);
    if (!entry) {
        throw Exception(file.string() + ": no asset called " + std::string(assetName));
    }
    return ReadEntry(*entry);
}

DataAsset* AssetBundle::LoadAsset(std::string_view assetName) {
    Entry* found = FindEntry(assetName);
    // Scenes and entries of other kinds, such as pictures, read as null here; ReadBytes still
    // reaches them.
    if (!found || found->isScene || !found->path.ends_with(".json")) {
        return nullptr;
    }
    Entry& entry = *found;
    if (!entry.asset) {
        const std::size_t slash = entry.assetName.rfind('/');
        // "Audio/SFX/ButtonClick" has its last slash at 9, so the short name is "ButtonClick";
        // SetSource below keeps the full name.
        std::string shortName = slash == std::string::npos ? entry.assetName : entry.assetName.substr(slash + 1);
        // If reading or parsing throws, the asset stays unset and the next request tries again.
        entry.asset = DataAssets::LoadText(Describe(entry), ReadEntry(entry), std::move(shortName));
        entry.asset->SetSource(name, entry.assetName);
    }
    return entry.asset.get();
}

std::vector<DataAsset*> AssetBundle::LoadAllAssets() {
    std::vector<DataAsset*> assets;
    for (const Entry& entry : entries) {
        // Null results are skipped, so non-JSON entries drop out; an exception from one malformed
        // asset ends the whole call.
        if (DataAsset* asset = LoadAsset(entry.assetName)) {
            assets.push_back(asset);
        }
    }
    return assets;
}

} // namespace Engine
