#pragma once
// IStoreReviewService: the store's in-app review: a review flow is requested, then launched with
// what the request returned.

#include <functional>
#include <optional>
#include <string>

namespace Services {

// What a successful request returns, to be handed to the launch.
struct ReviewFlow {
    std::string projectPage;
};

class IStoreReviewService {
public:
    // Called on the main thread, on a later frame: the flow, or none with an error message.
    using RequestCallback = std::function<void(const std::optional<ReviewFlow>& flow, const std::string& error)>;
    // Called on the main thread, on a later frame, once the flow is over.
    using LaunchCallback = std::function<void()>;

    virtual ~IStoreReviewService() = default;

    virtual void RequestReviewFlow(RequestCallback callback) = 0;
    virtual void LaunchReviewFlow(const ReviewFlow& flow, LaunchCallback callback) = 0;
};

} // namespace Services
