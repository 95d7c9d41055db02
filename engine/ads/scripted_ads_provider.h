#pragma once

#include <optional>
#include <vector>

#include "engine/ads/ads_provider.h"

namespace carom {

// The provider tests drive: nothing happens until the test says so. Loads wait for fill() or
// fail(), initialisation for completeInitialization(), an ad on screen for earnReward() and close().
// What the test decides is still raised only by the next step, inside the tick.
class ScriptedAdsProvider final : public AdsProvider {
public:
    // Every load started so far, oldest first, answered or not.
    const std::vector<LoadRequest>& loads() const { return history_; }
    int loadCount(AdFormat format) const;
    int pendingLoads(AdFormat format) const;
    // Ends the oldest waiting load of the format with an ad, or with the error; false if none waits.
    bool fill(AdFormat format);
    bool fail(AdFormat format, const AdError& error = AdError{AdErrorCode::NoFill, "no fill"});

    int initializeCount() const { return initializeCount_; }
    // Answers every initialisation asked for so far (nothing: it failed).
    void completeInitialization(const std::optional<InitializationStatus>& status);

    // Shows started so far, and ads still on screen, of the format.
    int showCount(AdFormat format) const;
    int onScreen(AdFormat format) const;
    // Act on the oldest ad of the format on screen; false if none is (or, for a reward, it had one).
    bool earnReward(const AdReward& reward);
    bool pay(AdFormat format, const AdValue& value);
    bool close(AdFormat format);

private:
    struct Showing {
        std::uint64_t id;
        AdFormat format;
    };
    void onInitialize() override { ++initializeCount_; }
    void onLoadStarted(const LoadRequest& request) override;
    void onShowStarted(std::uint64_t showId, AdFormat format) override;
    // The oldest waiting load, or the oldest ad on screen, of the format; nullptr if none.
    const LoadRequest* oldestPending(AdFormat format) const;
    const Showing* oldestShowing(AdFormat format) const;

    std::vector<LoadRequest> history_;
    std::vector<LoadRequest> pending_;
    std::vector<Showing> showing_;
    std::vector<AdFormat> shown_;
    int initializeCount_ = 0;
};

}  // namespace carom
