/*
 * Works out which follow offers are still open, then counts them and lays them out in a single
 * pass. Buttons are switched on or off, the visible ones are collected in table order, and their
 * number sets the content's height, the card's size, the rows' places and the empty-list text.
 * Asking for the count runs that whole pass too, so it also moves the rows.
 */
#include "ui/FollowShopInterface.hpp"

#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Transform.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"

namespace {
using Shop = CoinsShopFullScreenInterface;
}

int FollowShopInterface::GetActiveButtonsCount() {
    CheckInstalledAppsAndSetUpButtons();
    return activeOffersCount;
}

void FollowShopInterface::CheckInstalledAppsAndSetUpButtons() {
    const std::pair<engine::GameObject*, Shop::Offer> rows[kOffers] = {
        {FollowOnLineButton, Shop::LineFollow},       {FollowOnCompanyFBButton, Shop::FBCompanyFollow},
        {FollowOnGameFBButton, Shop::FBGameFollow},   {FollowOnSubscribeYTButton, Shop::YTFollow},
        {FollowOnTwitterButton, Shop::TWFollow},      {FollowOnViberButton, Shop::VBFollow},
        {FollowOnVKButton, Shop::VKFollow},           {FollowOnInstagramButton, Shop::INFollow},
        {FollowOnTelegramButton, Shop::TGFollow},
    };
    // A divisor below, so zero or a negative value falls back to 100.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    std::vector<engine::GameObject*> shown;
    for (const auto& [button, offer] : rows) {
        // A missing button is left out of the count, so it leaves no gap between rows.
        if (!button) continue;
        const Shop::OfferInfo& info = Shop::Info(offer);
        // An offer without a shownWhen flag depends on payment alone.
        const bool on = !Shop::Paid(offer) && (!info.shownWhen || *info.shownWhen);
        button->SetActive(on);
        if (on) shown.push_back(button);
    }
    activeOffersCount = int(shown.size());
    contentSize.y = ContentHeight(activeOffersCount);
    const float height = contentSize.y / ppu;
    if (content) {
        engine::Vec3 at = content->transform().localPosition();
        // Half a height below listTop keeps the top edge in place: three offers give 2500 - 6 *
        // 278 = 832 pixels, 8.32 units at 100 per unit, so the centre sits 4.16 below.
        at.y = listTop - height / 2;
        content->transform().SetLocalPosition(at);
        // A sprite of size zero would take its art's own size: an empty list draws no card.
        if (auto* card = content->GetComponent<engine::SpriteRenderer>()) {
            card->size = {contentSize.x / ppu, height};
            card->SetEnabled(height > 0);
        }
    }
    // Rows from the content's top edge down, in offer order.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Vec3 at = shown[i]->transform().localPosition();
        // Measured from the content's centre to the row's centre: with three rows at 100 pixels
        // per unit the first lands at 4.16 - 1.39 = 2.77.
        at.y = height / 2 - (float(i) + 0.5f) * kRowHeight / ppu;
        shown[i]->transform().SetLocalPosition(at);
    }
    if (noOffersText) noOffersText->SetActive(activeOffersCount == 0);
}
