#include "game/services/MissedQuestionHistory.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PersistentStore.h"
#include "engine/storage/UtcStamp.h"

namespace {

using nlohmann::json;

const json& Member(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
        throw std::invalid_argument(std::string("a missed question has no \"") + name + "\"");
    }
    return *found;
}

std::string Text(const json& object, const char* name) {
    const json& value = Member(object, name);
    if (!value.is_string()) {
        throw std::invalid_argument(std::string("\"") + name + "\" is not a text");
    }
    return value.get<std::string>();
}

template <class Integer>
Integer Number(const json& object, const char* name) {
    const json& value = Member(object, name);
    if (!value.is_number_integer()) {
        throw std::invalid_argument(std::string("\"") + name + "\" is not a whole number");
    }
    const auto number = value.get<std::int64_t>();
    if (number < static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) ||
        number > static_cast<std::int64_t>(std::numeric_limits<Integer>::max())) {
        throw std::invalid_argument(std::string("\"") + name + "\" is out of range");
    }
    return static_cast<Integer>(number);
}

} // namespace

std::string MissedQuestionHistory::ToText(std::span<const Entry> entries) {
    json missed = json::array();
    for (const Entry& entry : entries) {
        const MissedQuestion& question = entry.question;
        missed.push_back({{"game", entry.game},
                          {"mode", question.gameMode},
                          {"prompt", question.question.prompt},
                          {"icon", question.question.icon},
                          {"answer", question.question.answer},
                          {"chosen", question.chosenAnswer ? json(*question.chosenAnswer) : json(nullptr)},
                          {"iconSheet", question.answerIconsSpriteSheet},
                          {"chosenIcon", question.chosenAnswerIcon},
                          {"answerIcon", question.rightAnswerIcon}});
    }
    return json{{"version", Version}, {"missed", std::move(missed)}}.dump();
}

std::vector<MissedQuestionHistory::Entry> MissedQuestionHistory::FromText(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        throw std::invalid_argument(std::string("not JSON: ") + error.what());
    }
    if (!document.is_object()) {
        throw std::invalid_argument("not a JSON object");
    }
    if (Number<int>(document, "version") != Version) {
        throw std::invalid_argument("of another version than " + std::to_string(Version));
    }
    const json& missed = Member(document, "missed");
    if (!missed.is_array()) {
        throw std::invalid_argument("\"missed\" is not a list");
    }
    std::vector<Entry> entries;
    const std::size_t skipped = missed.size() > MaxKept ? missed.size() - MaxKept : 0;
    for (std::size_t i = skipped; i < missed.size(); ++i) {
        const json& item = missed[i];
        if (!item.is_object()) {
            throw std::invalid_argument("a missed question is not a JSON object");
        }
        Entry entry;
        entry.game = Number<std::uint32_t>(item, "game");
        entry.question.gameMode = Text(item, "mode");
        entry.question.question = {Text(item, "prompt"), Text(item, "icon"), Text(item, "answer")};
        if (!Member(item, "chosen").is_null()) {
            entry.question.chosenAnswer = Text(item, "chosen");
        }
        entry.question.answerIconsSpriteSheet = Text(item, "iconSheet");
        entry.question.chosenAnswerIcon = Number<std::int32_t>(item, "chosenIcon");
        entry.question.rightAnswerIcon = Number<std::int32_t>(item, "answerIcon");
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<MissedQuestionHistory::Entry> MissedQuestionHistory::Load() { return Read().value_or(std::vector<Entry>{}); }

std::optional<std::vector<MissedQuestionHistory::Entry>> MissedQuestionHistory::Read() {
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    const std::optional<std::size_t> size = store.ValueSize(StoreKey);
    if (!size || *size == 0) {
        return std::vector<Entry>{};
    }
    if (*size > MaxTextSize) {
        return KeepDamagedEntry("it is " + std::to_string(*size) + " bytes long, more than " + std::to_string(MaxTextSize))
                   ? std::optional(std::vector<Entry>{})
                   : std::nullopt;
    }
    const std::optional<std::string> text = store.GetString(StoreKey);
    if (!text) {
        return std::vector<Entry>{};
    }
    try {
        return FromText(*text);
    } catch (const std::invalid_argument& error) {
        return KeepDamagedEntry(error.what()) ? std::optional(std::vector<Entry>{}) : std::nullopt;
    }
}

void MissedQuestionHistory::AddGame(std::span<const MissedQuestion> missed) {
    if (missed.empty()) {
        return;
    }
    std::optional<std::vector<Entry>> read = Read();
    if (!read) {
        return; // a damaged entry that could not be copied aside: the error line said so
    }
    std::vector<Entry> entries = std::move(*read);
    const std::uint32_t game = entries.empty() ? 1 : entries.back().game + 1;
    for (const MissedQuestion& question : missed) {
        entries.push_back({game, question});
    }
    if (entries.size() > MaxKept) {
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(MaxKept));
    }
    Engine::PersistentStore::Current().SetString(StoreKey, ToText(entries));
}

std::vector<MissedQuestion> MissedQuestionHistory::KeptFor(std::string_view gameMode) {
    const std::vector<Entry> entries = Load();
    std::vector<MissedQuestion> kept;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const MissedQuestion& missed = entry->question;
        if (missed.gameMode == gameMode &&
            std::ranges::none_of(kept, [&missed](const MissedQuestion& newer) { return newer.question == missed.question; })) {
            kept.push_back(missed);
        }
    }
    std::ranges::reverse(kept);
    return kept;
}

std::vector<std::string> MissedQuestionHistory::DamagedCopyKeys() {
    const std::string prefix = std::string(DamagedKeyPrefix) + "-";
    std::vector<std::string> keys = Engine::PersistentStore::Current().KeysStartingWith(prefix);
    // By stamp (which sorts as the moments do), then by the number after a taken stamp ("-2").
    const auto order = [&prefix](const std::string& key) {
        const std::string_view rest = std::string_view(key).substr(prefix.size());
        const std::size_t dash = rest.find('-');
        return std::pair(rest.substr(0, dash), dash == std::string_view::npos ? 1 : std::atoi(key.c_str() + prefix.size() + dash + 1));
    };
    std::ranges::stable_sort(keys, [&order](const std::string& a, const std::string& b) { return order(a) < order(b); });
    return keys;
}

bool MissedQuestionHistory::KeepDamagedEntry(const std::string& problem) {
    Engine::PersistentStore& store = Engine::PersistentStore::Current();
    // Numbered past the newest copy of the same second (never a name freed by the trimming
    // below), so that the keys keep sorting in the order the copies were made.
    const std::string stamped = std::string(DamagedKeyPrefix) + "-" + Engine::UtcStamp(std::chrono::system_clock::now());
    int last = 0;
    for (const std::string& copy : DamagedCopyKeys()) {
        if (copy == stamped) {
            last = std::max(last, 1);
        } else if (copy.starts_with(stamped + "-")) {
            last = std::max(last, std::atoi(copy.c_str() + stamped.size() + 1));
        }
    }
    const std::string key = last == 0 ? stamped : stamped + "-" + std::to_string(last + 1);
    if (!store.CopyValue(StoreKey, key)) {
        Engine::Log::Error("Missed questions: the stored entry \"" + std::string(StoreKey) + "\" cannot be read (" + problem +
                           ") nor copied aside; it is left as it is and no missed question is kept");
        return false;
    }
    store.DeleteKey(StoreKey);
    Engine::Log::Error("Missed questions: the stored entry \"" + std::string(StoreKey) + "\" cannot be read (" + problem +
                       "); it was copied to \"" + key + "\" and a new list is started");
    const std::vector<std::string> copies = DamagedCopyKeys();
    for (std::size_t i = 0; i + DamagedCopiesKept < copies.size(); ++i) {
        store.DeleteKey(copies[i]);
    }
    return true;
}
