#pragma once
// MissedQuestionHistory: the questions missed in the last finished games, kept in the persistent
// store under an entry of its own (StoreKey; the save record's format stays as it is), as JSON
// text: {"version": 1, "missed": [{"game": 7, "mode": "flags", "prompt": ..., ...}, ...]}, oldest
// first. At most MaxKept questions are kept: a game ends at its third miss, so that is the
// misses of the last sixteen or more games, a few kilobytes.
//
// Every change rewrites the whole entry in one committed write of the store, so after a crash the
// old list or the new one is stored, never a torn one. An entry that cannot be read (not JSON, or
// not of this form) is copied whole to DamagedKeyPrefix + "-" + its UTC time (the newest
// DamagedCopiesKept copies are kept), one error line names the copy, and the list starts afresh;
// the save record and every other entry stay untouched.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/quiz/MissedQuestion.h"

class MissedQuestionHistory {
public:
    static constexpr std::string_view StoreKey = "MissedQuestions";
    static constexpr std::string_view DamagedKeyPrefix = "MissedQuestions.damaged";
    static constexpr std::size_t MaxKept = 50;
    static constexpr std::size_t DamagedCopiesKept = 3;
    static constexpr int Version = 1;
    static constexpr std::size_t MaxTextSize = 256 * 1024;

    struct Entry {
        // The finished game the question was missed in: 1 for the first game kept, counting up.
        std::uint32_t game = 0;
        MissedQuestion question;

        bool operator==(const Entry&) const = default;
    };

    // The kept questions of the current store, oldest first; none when the entry is missing or
    // damaged (which is then copied aside as the header says). An entry longer than MaxTextSize
    // counts as damaged, turned down by its size before it is read.
    static std::vector<Entry> Load();
    // Adds the misses of one finished game, numbered one past the newest kept game, drops the
    // oldest past MaxKept and stores the list. A game without misses changes nothing. When a
    // damaged entry cannot be copied aside, nothing is written, so that it is not lost.
    static void AddGame(std::span<const MissedQuestion> missed);
    // The kept questions of the mode `gameMode` (its GUID), each once as it was missed last, in the
    // order of those last misses, oldest first.
    static std::vector<MissedQuestion> KeptFor(std::string_view gameMode);
    // The keys of the damaged copies, oldest first.
    static std::vector<std::string> DamagedCopyKeys();

    // The entry's text for `entries`, and the entries of such a text (the newest MaxKept when it
    // holds more); a text of another form is a std::invalid_argument that says what is wrong.
    static std::string ToText(std::span<const Entry> entries);
    static std::vector<Entry> FromText(std::string_view text);

private:
    // The kept questions; none when the entry is damaged and could not be copied aside.
    static std::optional<std::vector<Entry>> Read();
    // Copies the damaged entry aside and removes it; false when the copy could not be made.
    static bool KeepDamagedEntry(const std::string& problem);
};
