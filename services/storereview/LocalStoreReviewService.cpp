#include "services/storereview/LocalStoreReviewService.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "services/storereview/WebAddress.h"

namespace Services {

LocalStoreReviewService::LocalStoreReviewService(std::string projectPage, Opener opener)
    : projectPage(std::move(projectPage)), opener(std::move(opener)) {}

void LocalStoreReviewService::Pump() { answers.Deliver(); }

void LocalStoreReviewService::RequestReviewFlow(RequestCallback callback) {
    std::optional<ReviewFlow> flow;
    std::string error;
    if (projectPage.empty() || IsWebAddress(projectPage)) {
        flow = ReviewFlow{projectPage};
    } else {
        error = "The project page \"" + projectPage + "\" is not an http:// or https:// address";
    }
    answers.Queue([callback = std::move(callback), flow = std::move(flow), error = std::move(error)] {
        if (callback) {
            callback(flow, error);
        }
    });
}

void LocalStoreReviewService::LaunchReviewFlow(const ReviewFlow& flow, LaunchCallback callback) {
    const std::string& page = flow.projectPage;
    if (!page.empty()) {
        if (!IsWebAddress(page)) {
            Engine::Log::Error("Store review: \"" + page +
                               "\" is not an http:// or https:// address; it is not opened");
        } else if (!opener(page)) {
            Engine::Log::Error("Store review: cannot open " + page);
        }
    }
    answers.Queue([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

} // namespace Services
