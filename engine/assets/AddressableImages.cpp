/*
 * Turns image addresses into textures through a queue of pending loads kept in one function-local
 * static. LoadAsync checks the address, starts a worker that reads and decodes the picture, and
 * queues its future; CompleteFinished, run by the player loop, moves ready entries out and
 * finishes them on the main thread. Failures travel as text next to the pixels, so a refused
 * address takes the same road as a broken file. AttachToCurrentRuntime has to run before anything
 * is queued, because it empties the queue when it hooks a runtime.
 */
#include "engine/assets/AddressableImages.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <future>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// What a worker hands back: the decoded pixels, or why there are none.
struct Decoded {
    RgbaImage image;
    std::string error;
};

// Pairs the caller's shared handle with the worker's future, so the load object outlives a caller
// that drops its handle early.
struct PendingLoad {
    AddressableImageHandle load;
    std::future<Decoded> decoded;
    int startFrame = 0; // completed only in a later frame, however fast its worker
};

// The loads of the current runtime.
struct LoaderState {
    Runtime* runtime = nullptr;
    std::vector<PendingLoad> pending;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

// Waits for every worker and forgets the loads without completing them.
void DropPending() {
    // Waiting on a deferred future runs its function here, so refused addresses pass through this
    // loop as well.
    LoaderState& state = State();
    for (PendingLoad& entry : state.pending) {
        entry.decoded.wait();
    }
    state.pending.clear();
}

// Runs on a worker thread.
Decoded ReadAndDecode(const std::filesystem::path& bundle, const std::string& entry, const std::string& address) {
    // Exceptions become text here; one left in the future would be rethrown by get() inside
    // CompleteFinished and stop the remaining loads from completing.
    Decoded result;
    try {
        std::string bytes;
        try {
            bytes = AssetBundle::ReadEntryFromFile(bundle, entry);
        } catch (const Exception& e) {
            // The bundle's message names file and entry but not the address, so it is wrapped;
            // Decode is given the address directly.
            throw Exception("Can't load the image at '" + address + "': " + e.what());
        }
        result.image = PngFile::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), address);
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace

void AddressableImageLoad::Release() {
    isReleased = true;
    texture.reset();
}

void AddressableImages::CompleteFinished() {
    LoaderState& state = State();
    // Finished loads are gathered first and completed afterwards, so a LoadAsync call reached from
    // Complete() would not grow the vector being filtered.
    std::vector<PendingLoad> finished;
    const int frame = Time::FrameCount();
    std::erase_if(state.pending, [&](PendingLoad& entry) {
        // A load started in frame 10 is passed over throughout frame 10 and first considered in
        // frame 11.
        if (entry.startFrame == frame) {
            return false;
        }
        // A refused address is a deferred result, ready at once.
        const std::future_status status = entry.decoded.wait_for(std::chrono::seconds(0));
        if (status == std::future_status::timeout) {
            return false;
        }
        finished.push_back(std::move(entry));
        return true;
    });
    for (PendingLoad& entry : finished) {
        Decoded decoded = entry.decoded.get();
        AddressableImageLoad& load = *entry.load;
        if (!decoded.error.empty()) {
            // The error is stored even for a released load; a released load that decoded well ends
            // with neither texture nor error.
            load.error = std::move(decoded.error);
        } else if (!load.isReleased) {
            load.texture = Texture2D::FromImage(std::move(decoded.image));
        }
        load.Complete();
    }
}

void AddressableImages::AttachToCurrentRuntime() {
    LoaderState& state = State();
    Runtime& runtime = Runtime::Current();
    // Both tests are needed: the step may have left the loop although the runtime pointer still
    // matches. The static state's address serves as the step's key.
    if (state.runtime == &runtime && PlayerLoop::Contains(&state)) {
        return;
    }
    DropPending();
    state.runtime = &runtime;
    PlayerLoop::Add(PlayerLoopPhase::AsyncOperations, &state, [] { CompleteFinished(); });
    runtime.Quitting().Add([] {
        DropPending();
        // Clearing the pointer makes the next LoadAsync attach afresh.
        State().runtime = nullptr;
    });
}

std::filesystem::path AddressableImages::BundleFile() { return Application::ContentRoot() / "AssetBundles" / std::string(BundleName); }

std::string AddressableImages::EntryOf(std::string_view address) {
    const auto refuse = [&](const std::string& why) {
        return ArgumentError("The address '" + std::string(address) + "' " + why);
    };
    if (!address.starts_with(AddressPrefix)) {
        throw refuse("does not start with " + std::string(AddressPrefix));
    }
    const std::string_view relative = address.substr(AddressPrefix.size());
    if (relative.empty() || relative.find('\\') != std::string_view::npos || relative.front() == '/' || relative.back() == '/') {
        throw refuse("names no picture of the addressable content");
    }
    // For "Flags/FR.png" (12 characters) the parts are 0 to 5 and 6 to 12, then start becomes 13
    // and the loop ends. In "a//b" the second part starts and ends at 2, so it is empty and
    // refused.
    for (std::size_t start = 0; start <= relative.size();) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            throw refuse("names no picture of the addressable content");
        }
        start = end + 1;
    }
    return std::string(relative);
}

AddressableImageHandle AddressableImages::LoadAsync(std::string address) {
    auto load = std::make_shared<AddressableImageLoad>(address);
    AttachToCurrentRuntime();
    LoaderState& state = State();
    std::string entry;
    try {
        entry = EntryOf(address);
    } catch (const ArgumentError& refused) {
        std::string why = refused.what();
        state.pending.push_back(PendingLoad{load, std::async(std::launch::deferred, [why] { return Decoded{{}, why}; }), Time::FrameCount()});
        return load;
    }
    state.pending.push_back(
        PendingLoad{load, std::async(std::launch::async, [bundle = BundleFile(), entry, address] { return ReadAndDecode(bundle, entry, address); }),
                    Time::FrameCount()});
    return load;
}

std::size_t AddressableImages::PendingLoads() { return State().pending.size(); }

void AddressableImages::WaitForWorkers() {
    for (PendingLoad& entry : State().pending) {
        entry.decoded.wait();
    }
}

} // namespace Engine
