#pragma once

#include <memory>
#include <string>

#include "engine/ads/ad_host.h"
#include "engine/ads/ad_types.h"
#include "engine/ads/banner_layout.h"
#include "engine/core/callback.h"

namespace carom {

// A strip advertisement anchored to an edge of the screen. It is visible from creation (drawn once
// loaded) until hidden. Events come inside the tick and stop once it is destroyed.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position, std::weak_ptr<AdHost> host);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    Callback<> loaded;
    Callback<const AdError&> loadFailed;

    // Asks for an advertisement to fill the banner; loaded or load-failed follows in a later tick.
    void load(const AdRequest& request);
    void show();
    void hide();
    // Takes the banner off the screen for good; it raises nothing more. Destroying twice does nothing.
    void destroy();

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool isLoaded() const { return loaded_; }
    // Wants to be on screen: not hidden, not destroyed.
    bool isVisible() const { return visible_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class AdsProvider;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::weak_ptr<AdHost> host_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace carom
