/*
 * Checks that the analytics parameters behave as a list with unique keys: iteration follows
 * insertion, and a refused duplicate changes nothing.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Services::AnalyticsParameters;
using Services::AnalyticsValue;

TEST(AnalyticsParametersTest, KeepsEntriesInTheOrderAdded) {
    AnalyticsParameters parameters;
    // The keys are deliberately unsorted: a sorted container would give alpha, mid, zeta and fail
    // the comparison.
    parameters.Add("zeta", std::string("last letter"));
    parameters.Add("alpha", 1);
    parameters.Add("mid", 0.25f);
    std::vector<AnalyticsParameters::Entry> entries(parameters.begin(), parameters.end());
    const std::vector<AnalyticsParameters::Entry> expected = {
        {"zeta", AnalyticsValue(std::string("last letter"))},
        {"alpha", AnalyticsValue(1)},
        {"mid", AnalyticsValue(0.25f)},
    };
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(parameters.Contains("alpha"));
    // A mere prefix of a stored key must not match.
    EXPECT_FALSE(parameters.Contains("alph"));
}

TEST(AnalyticsParametersTest, DuplicateKeyIsAnArgumentErrorAndLeavesTheParametersAsTheyWere) {
    AnalyticsParameters parameters;
    parameters.Add("score", 3);
    try {
        // Differs from the first value in both type and number, so the check of the stored entry
        // below would reveal an overwrite.
        parameters.Add("score", 4.0f);
        FAIL() << "a duplicate key was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: score");
    }
    ASSERT_EQ(parameters.Size(), 1u);
    EXPECT_EQ(parameters.begin()->second, AnalyticsValue(3));
}

} // namespace
