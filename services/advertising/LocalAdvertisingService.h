#pragma once
// LocalAdvertisingService: the advertising service kept on this device. It stores the privacy
// settings in its own SQLite file (FileName) in the data directory, so that they outlive the run
// (see ServiceDatabase for a damaged file or an unusable folder), and records its initialisations.
// It never shows an advert. The file is opened, and the settings stored, on a thread of the
// service's own (DatabaseWorker), in the order they were set; the caller does not wait for it.
//
// Delivery: requests are carried out when made; their callbacks are queued and called from Pump(),
// which the platform's tick calls once per frame, never inside the request.
//
// Threads: main thread only (the worker touches the file alone).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/advertising/IAdvertisingService.h"
#include "services/advertising/PrivacySetting.h"
#include "services/delivery/PendingAnswers.h"
#include "services/storage/DatabaseWorker.h"

namespace Services {

class LocalAdvertisingService final : public IAdvertisingService {
public:
    static constexpr std::string_view FileName = "advertising.sqlite";

    // Opens (on the worker) the service's file in `directory` (the game's data directory), creating
    // both when missing. The destructor waits for the settings still being stored.
    explicit LocalAdvertisingService(const std::filesystem::path& directory);

    // Calls the callbacks queued so far, in request order; those queued by them wait for the next Pump.
    void Pump();

    // False when the service fell back to memory: the settings do not outlive the process.
    // Waits for the opening and the settings set before.
    bool IsPersistent() { return worker.IsPersistent(); }

    // A setting that cannot be stored is one error line in the engine log.
    void SetPrivacySetting(const std::string& category, const std::string& key, const std::string& value) override;
    // A game identifier other than seven ASCII decimal digits fails, with a message that says so.
    void Initialise(const std::string& gameId, bool testMode, InitialisedCallback callback) override;

    // The successful initialisations so far.
    std::size_t InitialisationCount() const { return initialisationCount; }
    // The test mode of the latest successful initialisation; false before the first.
    bool IsTestMode() const { return testMode; }
    // The stored settings in the order in which each category and key was first set (a replaced
    // value keeps its place), those set just before included; empty when they cannot be read (one
    // error line in the engine log).
    std::vector<PrivacySetting> PrivacySettings();

private:
    DatabaseWorker worker;
    PendingAnswers answers;
    std::size_t initialisationCount = 0;
    bool testMode = false;
};

} // namespace Services
