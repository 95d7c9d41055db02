/*
 * Keeps the banner's wanted state in flags and passes loads to a weakly held host; with the host
 * gone, a load does nothing.
 */
#include "engine/ads/banner_view.h"

namespace carom {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position, std::weak_ptr<AdHost> host)
    : unitId_(std::move(unitId)), size_(size), position_(position), host_(std::move(host)) {}

void BannerView::load(const AdRequest&) {
    if (destroyed_) return;
    if (auto host = host_.lock()) host->loadBanner(shared_from_this());
}

void BannerView::show() { visible_ = true; }

void BannerView::hide() { visible_ = false; }

// The flag is never cleared, so later loads are ignored and show() cannot bring the banner back.
void BannerView::destroy() {
    destroyed_ = true;
    loaded = nullptr;
    loadFailed = nullptr;
}

}  // namespace carom
