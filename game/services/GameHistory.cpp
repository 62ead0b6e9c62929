#include "game/services/GameHistory.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PersistentStore.h"

namespace {

using Json = nlohmann::json;

// A whole number in [0, max], or none.
std::optional<std::int64_t> Count(const Json& object, const char* name, std::int64_t max) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const std::int64_t value = found->get<std::int64_t>();
    if (value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

constexpr std::int64_t MaxInt32 = std::numeric_limits<std::int32_t>::max();

std::optional<PlayedGame> ReadGame(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto score = Count(json, "score", MaxInt32);
    const auto right = Count(json, "right", MaxInt32);
    const auto asked = Count(json, "asked", MaxInt32);
    const auto day = Count(json, "day", std::numeric_limits<std::int64_t>::max());
    if (!score || !right || !asked || !day || *right > *asked) {
        return std::nullopt;
    }
    return PlayedGame{static_cast<std::int32_t>(*score), static_cast<std::int32_t>(*right), static_cast<std::int32_t>(*asked), *day};
}

std::optional<GameHistory::ModeHistory> ReadMode(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    GameHistory::ModeHistory mode;
    const auto right = Count(json, "rightAnswers", std::numeric_limits<std::int64_t>::max());
    const auto asked = Count(json, "questionsAsked", std::numeric_limits<std::int64_t>::max());
    const auto games = json.find("games");
    if (!right || !asked || *right > *asked || games == json.end() || !games->is_array()) {
        return std::nullopt;
    }
    mode.rightAnswers = *right;
    mode.questionsAsked = *asked;
    // Only the newest are kept, whatever length was stored.
    const std::size_t skipped = games->size() > GameHistory::GamesKeptPerMode ? games->size() - GameHistory::GamesKeptPerMode : 0;
    for (std::size_t i = skipped; i < games->size(); ++i) {
        std::optional<PlayedGame> game = ReadGame((*games)[i]);
        if (!game) {
            return std::nullopt;
        }
        mode.games.push_back(*game);
    }
    return mode;
}

} // namespace

GameHistory GameHistory::Load(Engine::PersistentStore& store) {
    GameHistory history;
    const std::optional<std::string> text = store.GetString(StoreKey);
    if (!text || text->empty()) {
        return history;
    }
    const Json json = Json::parse(*text, nullptr, false);
    const char* problem = nullptr;
    if (json.is_discarded()) {
        problem = "it is not JSON";
    } else if (!json.is_object() || !json.contains("modes") || !json["modes"].is_object()) {
        problem = "it has no \"modes\" object";
    } else {
        for (const auto& [guid, value] : json["modes"].items()) {
            std::optional<ModeHistory> mode = ReadMode(value);
            if (!mode) {
                problem = "a mode's games or totals are malformed";
                break;
            }
            history.modes.emplace(guid, std::move(*mode));
        }
    }
    if (problem == nullptr) {
        return history;
    }
    const bool copied = store.CopyValue(StoreKey, DamagedKey);
    Engine::Log::Error("Game history: the stored entry \"" + std::string(StoreKey) + "\" cannot be read (" + problem + "); " +
                       (copied ? "it was copied to \"" + std::string(DamagedKey) + "\" and " : std::string()) +
                       "the progress charts start afresh");
    return {};
}

void GameHistory::Write(Engine::PersistentStore& store) const {
    Json modesJson = Json::object();
    for (const auto& [guid, mode] : modes) {
        Json games = Json::array();
        for (const PlayedGame& game : mode.games) {
            games.push_back({{"score", game.score}, {"right", game.rightAnswers}, {"asked", game.questionsAsked}, {"day", game.day}});
        }
        modesJson[guid] = {{"rightAnswers", mode.rightAnswers}, {"questionsAsked", mode.questionsAsked}, {"games", std::move(games)}};
    }
    const Json json = {{"modes", std::move(modesJson)}};
    store.SetString(StoreKey, json.dump());
}

void GameHistory::Add(std::string_view modeGuid, const PlayedGame& game) {
    auto found = modes.find(modeGuid);
    if (found == modes.end()) {
        found = modes.emplace(std::string(modeGuid), ModeHistory{}).first;
    }
    ModeHistory& mode = found->second;
    mode.games.push_back(game);
    if (mode.games.size() > GamesKeptPerMode) {
        mode.games.erase(mode.games.begin(), mode.games.end() - static_cast<std::ptrdiff_t>(GamesKeptPerMode));
    }
    mode.rightAnswers += game.rightAnswers;
    mode.questionsAsked += game.questionsAsked;
}

const GameHistory::ModeHistory& GameHistory::Mode(std::string_view modeGuid) const {
    static const ModeHistory none;
    const auto found = modes.find(modeGuid);
    return found != modes.end() ? found->second : none;
}

void GameHistory::Record(std::string_view modeGuid, const PlayedGame& game) {
    if (!Engine::PersistentStore::HasCurrent()) {
        return;
    }
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    GameHistory history = Load(store);
    history.Add(modeGuid, game);
    history.Write(store);
}
