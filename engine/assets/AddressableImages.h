#pragma once
// AddressableImages: pictures loaded by address ("Assets/Assets_Addressable/Flags/FR.png") from
// the asset bundle "addressable" of the content root, where the address less its prefix is the
// entry's path ("Flags/FR.png"). A load reads and decodes the entry on a worker thread and
// completes on the main thread, at the asynchronous-operations step of a later frame, where the
// texture is made. An address is a plain relative path below the prefix: no "." or ".."
// component, no empty one, no backslash; any other address, a missing bundle or entry, or an
// undecodable picture completes the load as failed, with a message naming the address.
//
// Loads belong to the current runtime: its quitting notice waits for the workers still running
// and drops their loads without completing them. Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace Engine {

class Texture2D;

// One load and, once it has succeeded, the texture it holds until released.
class AddressableImageLoad : public AsyncOperation {
public:
    explicit AddressableImageLoad(std::string address) : address(std::move(address)) {}

    const std::string& Address() const { return address; }
    // The picture after a successful load that was not released; null otherwise.
    const std::shared_ptr<Texture2D>& Texture() const { return texture; }
    // Done without a picture: the reason is Error().
    bool Failed() const { return IsDone() && !error.empty(); }
    const std::string& Error() const { return error; }
    // Lets go of the texture; a load still running completes without making one.
    void Release();
    bool IsReleased() const { return isReleased; }

private:
    friend class AddressableImages;
    std::string address;
    std::shared_ptr<Texture2D> texture;
    std::string error;
    bool isReleased = false;
};

using AddressableImageHandle = std::shared_ptr<AddressableImageLoad>;

class AddressableImages {
public:
    // Every address starts with this; the rest is the entry's path in the bundle.
    static constexpr std::string_view AddressPrefix = "Assets/Assets_Addressable/";
    static constexpr std::string_view BundleName = "addressable";

    // Application::ContentRoot() / "AssetBundles" / BundleName.
    static std::filesystem::path BundleFile();
    // The bundle entry `address` names. An address without the prefix, with an empty, "." or
    // ".." component, a backslash or a leading slash is an Engine::ArgumentError naming it.
    static std::string EntryOf(std::string_view address);
    // Starts loading; the result completes on a later frame, failed or not.
    static AddressableImageHandle LoadAsync(std::string address);
    // Loads started and not yet completed.
    static std::size_t PendingLoads();
    // Blocks until the worker of every load started has finished, so that the next frame
    // completes them all: for runs that must not depend on how fast the machine decodes.
    static void WaitForWorkers();

private:
    // Hooks the current runtime on its first load: completion every frame, clean-up at quit.
    static void AttachToCurrentRuntime();
    // Completes the loads whose workers have finished, in the order they were started.
    static void CompleteFinished();
};

} // namespace Engine
