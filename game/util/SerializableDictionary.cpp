#include "game/util/SerializableDictionary.h"

#include <array>
#include <limits>

namespace {

// Each size is the smallest prime at least 1.2 times the one before it (3 to 7 aside).
constexpr std::array<std::int32_t, 72> primes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369,
};

// Sizes beyond the list skip primes p with p - 1 divisible by this.
constexpr std::int32_t hashPrime = 101;

} // namespace

std::span<const std::int32_t> SerializableDictionaryPrimeHelper::Primes() {
    return primes;
}

bool SerializableDictionaryPrimeHelper::IsPrime(std::int32_t candidate) {
    if (candidate < 2) {
        return false;
    }
    if (candidate % 2 == 0) {
        return candidate == 2;
    }
    for (std::int32_t divisor = 3; divisor <= candidate / divisor; divisor += 2) {
        if (candidate % divisor == 0) {
            return false;
        }
    }
    return true;
}

std::int32_t SerializableDictionaryPrimeHelper::GetPrime(std::int32_t min) {
    if (min < 0) {
        throw Engine::ArgumentError("min < 0");
    }
    for (const std::int32_t prime : primes) {
        if (prime >= min) {
            return prime;
        }
    }
    for (std::int32_t candidate = min | 1; candidate < std::numeric_limits<std::int32_t>::max(); candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % hashPrime != 0) {
            return candidate;
        }
    }
    return min;
}

std::int32_t SerializableDictionaryPrimeHelper::ExpandPrime(std::int32_t oldSize) {
    const std::int64_t newSize = 2 * static_cast<std::int64_t>(oldSize);
    if (newSize > MaxPrimeArrayLength) {
        return MaxPrimeArrayLength;
    }
    return GetPrime(static_cast<std::int32_t>(newSize));
}
