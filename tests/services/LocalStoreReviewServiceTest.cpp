/*
 * Checks that LocalStoreReviewService answers a request with a flow carrying the configured
 * project page, and opens that page when the flow is launched. The service gets an opener that
 * only records URLs, so no browser starts. Its callbacks wait for Pump, which the Request and
 * Launch helpers call, and the tests then compare the answer, the recorded URLs and the captured
 * log lines.
 */
#include "services/storereview/LocalStoreReviewService.h"

#include "tests/services/ServiceTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Services::LocalStoreReviewService;
using Services::ReviewFlow;

class LocalStoreReviewServiceTest : public ServicesTests::ServiceTest {
protected:
    // A service whose opener records the pages it is given and answers `opens`.
    LocalStoreReviewService Service(const std::string& projectPage, bool opens = true) {
        // The opener holds a pointer to the fixture, so the service must not be used after its
        // test; `opens` is copied because the parameter is gone once Service returns.
        return LocalStoreReviewService(projectPage, [this, opens](const std::string& url) {
            opened.push_back(url);
            return opens;
        });
    }

    struct RequestAnswer {
        std::optional<ReviewFlow> flow;
        std::string error;
    };

    // Requests a flow and pumps for the answer; none when no callback came.
    static std::optional<RequestAnswer> Request(LocalStoreReviewService& service) {
        std::optional<RequestAnswer> answer;
        // The callback writes to a local by reference, so it has to run by the Pump below, before
        // this function returns.
        service.RequestReviewFlow([&](const std::optional<ReviewFlow>& flow, const std::string& error) {
            answer = RequestAnswer{flow, error};
        });
        service.Pump();
        return answer;
    }

    // Launches `flow`; true when the launch callback came from the Pump after it, and only then.
    static bool Launch(LocalStoreReviewService& service, const ReviewFlow& flow) {
        int calls = 0;
        service.LaunchReviewFlow(flow, [&] { ++calls; });
        // Read before Pump, so a callback run inside LaunchReviewFlow fails the check, as does a
        // second one (calls == 2).
        const bool early = calls != 0;
        service.Pump();
        return !early && calls == 1;
    }

    std::vector<std::string> opened;
};

TEST_F(LocalStoreReviewServiceTest, RequestReturnsThePageAndTheLaunchOpensIt) {
    const std::string page = "https://example.org/zemlo";
    auto service = Service(page);
    bool called = false;
    // Asked by hand because Request pumps by itself and could not show that the callback waits.
    service.RequestReviewFlow([&](const std::optional<ReviewFlow>&, const std::string&) { called = true; });
    EXPECT_FALSE(called);
    service.Pump();
    EXPECT_TRUE(called);

    const auto answer = Request(service);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->flow);
    EXPECT_EQ(answer->flow->projectPage, page);
    EXPECT_TRUE(answer->error.empty());
    EXPECT_TRUE(opened.empty());

    EXPECT_TRUE(Launch(service, *answer->flow));
    EXPECT_EQ(opened, (std::vector<std::string>{page}));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LocalStoreReviewServiceTest, WithoutAPageTheFlowSucceedsAndOpensNothing) {
    auto service = Service("");
    const auto answer = Request(service);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->flow);
    EXPECT_TRUE(answer->flow->projectPage.empty());
    EXPECT_TRUE(Launch(service, *answer->flow));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LocalStoreReviewServiceTest, OnlyWebPagesAreOpened) {
    struct Case {
        std::string page;
        bool web;
    };
    // The scheme's case does not matter, but both slashes and something after them are needed, and
    // a leading space is enough to refuse a page.
    const std::vector<Case> cases = {
        {"http://example.org", true},     {"HTTPS://example.org/Zemlo", true}, {"ftp://example.org", false},
        {"file:///etc/passwd", false},    {"javascript:alert(1)", false},      {"--help", false},
        {"example.org", false},           {"http:/example.org", false},        {"https://", false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        opened.clear();
        ClearLog();
        auto service = Service(c.page);
        const auto answer = Request(service);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->flow.has_value(), c.web);
        EXPECT_EQ(answer->error.empty(), c.web);

        // A flow made elsewhere with the page is no more opened than the configured one.
        EXPECT_TRUE(Launch(service, ReviewFlow{c.page}));
        EXPECT_EQ(opened, c.web ? std::vector<std::string>{c.page} : std::vector<std::string>{});
        // A refused page logs one line over the request and the launch together, not one for each.
        EXPECT_EQ(LogLines().size(), c.web ? 0u : 1u);
    }
}

TEST_F(LocalStoreReviewServiceTest, PageThatCannotBeOpenedIsLoggedAndTheLaunchStillEnds) {
    auto service = Service("https://example.org", false);
    // The flow is built by hand, so the launch is tested without a request before it.
    EXPECT_TRUE(Launch(service, ReviewFlow{"https://example.org"}));
    // The opener records the URL before answering false, so one entry means a single attempt with
    // no retry.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(LogLines().size(), 1u);
}

} // namespace
