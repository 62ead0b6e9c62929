#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/util/SerializableDictionary.h"

namespace {

using PrimeHelper = SerializableDictionary<std::string, int>::PrimeHelper;

// Plain trial division, independent of the helper under test.
bool Prime(std::int64_t n) {
    if (n < 2) {
        return false;
    }
    for (std::int64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

TEST(PrimeHelperTest, ListHas72AscendingPrimesFrom3To7199369) {
    const auto primes = PrimeHelper::Primes();
    ASSERT_EQ(primes.size(), 72u);
    EXPECT_EQ(std::vector<std::int32_t>(primes.begin(), primes.begin() + 10),
              (std::vector<std::int32_t>{3, 7, 11, 17, 23, 29, 37, 47, 59, 71}));
    EXPECT_EQ(primes.back(), 7199369);
    for (std::size_t i = 0; i < primes.size(); ++i) {
        EXPECT_TRUE(Prime(primes[i])) << primes[i];
        if (i > 0) {
            EXPECT_LT(primes[i - 1], primes[i]);
        }
    }
}

TEST(PrimeHelperTest, GetPrimeTakesTheFirstListedPrimeAtLeastTheSize) {
    struct Case {
        std::int32_t min;
        std::int32_t prime;
    };
    const Case cases[] = {
        {0, 3}, {3, 3}, {4, 7}, {8, 11}, {72, 89}, {1000, 1103}, {7199369, 7199369},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrimeHelper::GetPrime(c.min), c.prime) << c.min;
    }
}

TEST(PrimeHelperTest, BeyondTheListTakesTheNextOddPrimeNotOneMoreThanAMultipleOf101) {
    // 7200493 is prime but 7200492 = 101 * 71292, so it is skipped.
    EXPECT_EQ(PrimeHelper::GetPrime(7200493), 7200511);
    for (const std::int32_t min : {7199370, 8000000, 123456789, 2146435000}) {
        const std::int32_t prime = PrimeHelper::GetPrime(min);
        ASSERT_GE(prime, min);
        EXPECT_TRUE(Prime(prime)) << prime;
        EXPECT_NE((prime - 1) % 101, 0) << prime;
        for (std::int64_t smaller = min; smaller < prime; ++smaller) {
            EXPECT_FALSE(Prime(smaller) && (smaller - 1) % 101 != 0) << smaller << " qualifies first";
        }
    }
}

TEST(PrimeHelperTest, ExpandPrimeDoublesButStopsAtTheLargestSize) {
    EXPECT_EQ(PrimeHelper::ExpandPrime(3), 7);
    EXPECT_EQ(PrimeHelper::ExpandPrime(7), 17);
    EXPECT_EQ(PrimeHelper::ExpandPrime(431), 919);
    EXPECT_EQ(PrimeHelper::ExpandPrime(1073217535), PrimeHelper::MaxPrimeArrayLength);
    EXPECT_EQ(PrimeHelper::ExpandPrime(PrimeHelper::MaxPrimeArrayLength), PrimeHelper::MaxPrimeArrayLength);
    EXPECT_TRUE(Prime(PrimeHelper::MaxPrimeArrayLength));
}

TEST(PrimeHelperTest, NegativeSizeIsRejected) {
    try {
        PrimeHelper::GetPrime(-1);
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "min < 0");
    }
}

TEST(PrimeHelperTest, IsPrime) {
    for (std::int32_t n = -3; n < 2000; ++n) {
        EXPECT_EQ(PrimeHelper::IsPrime(n), Prime(n)) << n;
    }
    EXPECT_TRUE(PrimeHelper::IsPrime(2147483647));
    EXPECT_FALSE(PrimeHelper::IsPrime(2147395599)); // 46339 * 46341
}

} // namespace
