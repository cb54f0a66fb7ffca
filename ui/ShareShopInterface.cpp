/*
 * Shows a button for each share offer still open and packs the shown ones into the first places,
 * recounting on every call.
 */
#include "ui/ShareShopInterface.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"

namespace {
using Shop = CoinsShopFullScreenInterface;

// A null shownWhen means the offer has no condition beyond being unpaid.
bool Offered(Shop::Offer o) {
    const Shop::OfferInfo& info = Shop::Info(o);
    return !Shop::Paid(o) && (!info.shownWhen || *info.shownWhen);
}
}  // namespace

int ShareShopInterface::GetActiveButtonsCount() {
    CheckInstalledAppsAndSetUpButtons();
    return activeOffersCount;
}

void ShareShopInterface::CheckInstalledAppsAndSetUpButtons() {
    // This order decides the places: with only Facebook paid, Instagram takes places[1].
    const std::pair<engine::GameObject*, Shop::Offer> rows[] = {
        {ShareDefaultButton, Shop::DefaultShare},
        {ShareOnFacebookButton, Shop::FacebookShare},
        {ShareOnInstagramButton, Shop::InstagramShare},
        {ShareOnTwitterButton, Shop::TwitterShare},
    };
    activeOffersCount = 0;
    for (const auto& [button, offer] : rows) {
        const bool shown = Offered(offer);
        if (!button) continue;
        button->SetActive(shown);
        if (!shown) continue;
        // Buttons beyond the last place keep their position but still count.
        if (std::size_t(activeOffersCount) < places.size())
            button->transform().SetLocalPosition(places[std::size_t(activeOffersCount)]);
        ++activeOffersCount;
    }
    if (noOffersText) noOffersText->SetActive(activeOffersCount == 0);
}
