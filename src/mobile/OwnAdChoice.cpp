/*
 * Picks a random advertisement and records its view; every pass removes the drawn one from the
 * local copy, so the loop ends.
 */
#include "mobile/OwnAdChoice.h"

namespace quorvane {

std::optional<OwnAd> chooseOwnAd(std::vector<OwnAd> ads, std::vector<int>& adsShown, engine::Random& random) {
    while (!ads.empty()) {
        const auto drawn = ads.begin() + random.below(static_cast<int>(ads.size()));
        OwnAd ad = std::move(*drawn);
        ads.erase(drawn);
        if (ad.id < 0 || ad.id > HIGHEST_AD_ID)
            continue;

        const auto slot = static_cast<std::size_t>(ad.id);
        // An id past the end has no views yet: id 3 with two counts reads 0, then the list grows
        // to four, ending 0, 1.
        const int views = slot < adsShown.size() ? adsShown[slot] : 0;
        if (views < ad.maxViews) {
            adsShown.resize(std::max(adsShown.size(), slot + 1));
            adsShown[slot] = views + 1;
            return ad;
        }
    }
    return std::nullopt;
}

} // namespace quorvane
