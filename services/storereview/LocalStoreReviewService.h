#pragma once
// LocalStoreReviewService: the store's review on this device, which is the game's project page
// opened in a browser. A request returns the page; the launch opens it.
//
// Delivery: requests are carried out when made; their callbacks are queued and called from Pump(),
// which the platform's tick calls once per frame, never inside the request.
//
// Threads: main thread only.

#include <functional>
#include <string>
#include <vector>

#include "services/delivery/PendingAnswers.h"
#include "services/storereview/DesktopBrowser.h"
#include "services/storereview/IStoreReviewService.h"

namespace Services {

class LocalStoreReviewService final : public IStoreReviewService {
public:
    // Opens `url`; false when it could not.
    using Opener = std::function<bool(const std::string& url)>;

    // `projectPage` is the page the launch opens (an http:// or https:// address), or empty for none;
    // `opener` opens it.
    explicit LocalStoreReviewService(std::string projectPage, Opener opener = OpenInDesktopBrowser);

    // Calls the callbacks queued so far, in request order; those queued by them wait for the next Pump.
    void Pump();

    // Answers with the project page, also when there is none; fails when the page configured is not a
    // web address (IsWebAddress).
    void RequestReviewFlow(RequestCallback callback) override;
    // Hands the flow's page, when it has one, to the opener; a page that is not a web address is not
    // opened. A page refused or not opened is one error line in the engine log. The callback follows
    // either way.
    void LaunchReviewFlow(const ReviewFlow& flow, LaunchCallback callback) override;

private:
    std::string projectPage;
    Opener opener;
    PendingAnswers answers;
};

} // namespace Services
