/*
 * Runs a catalogue screen from player input. Update notes the button under a press and acts on
 * release if the pointer is over that same button: select chooses or buys, coins and exit leave
 * through their own steps, and the rest go to Pressed. The catalogue comes from logic(), which may
 * be null, and holds the item state; this code turns that state into button looks, badges, sounds
 * and coin spending. Exit, CoinsStep and OnDisable make the same two closing calls on the
 * catalogue.
 */
#include "dressup/CatalogueScreen.hpp"

#include <algorithm>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "dressup/Catalogue.hpp"
#include "dressup/SelectButtonInterface.hpp"
#include "dressup/SliderClickerRotational.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/TextMesh.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/Localization.hpp"

namespace {
constexpr int kClick = 0, kSuccess = 57, kRefusal = 28;
void Sound(int id) {
    if (SoundController::sc) SoundController::sc->PlaySound(id);
}
}  // namespace

CatalogueScreen::CatalogueScreen() {
    Expose("Exit", &CatalogueScreen::Exit);
    Expose("ClickedSelectedButton", &CatalogueScreen::ClickedSelectedButton);
}

SelectButtonInterface* CatalogueScreen::select() const {
    return btnSelect ? btnSelect->GetComponent<SelectButtonInterface>() : nullptr;
}

// A state of -1 means none applies, and the button then keeps the look it had.
void CatalogueScreen::SetAppropriateSelectButton() {
    Catalogue* c = logic();
    if (!c) return;
    const int state = c->SelectButtonState();
    if (state >= 0) SetSelectButton(SelectButtonType(state));
}

// LockedUntil and Buy read their number from logic() without a null test, so a catalogue must be
// present for those two; both calls in this code check first.
void CatalogueScreen::SetSelectButton(SelectButtonType type) {
    SelectButtonInterface* s = select();
    if (!s) return;
    s->Activate(type);
    if (type == SelectButtonType::LockedUntil) s->SetUnlockAtLevelText(logic()->getCurrentElementUnlockLvl());
    if (type == SelectButtonType::Buy) s->SetBuyPriceText(logic()->getCurrentElementPrice());
}

void CatalogueScreen::ClickedSelectedButton() {
    Catalogue* c = logic();
    if (!c) return;
    const int cat = c->getCurrentCategoryIndex();
    if (c->IsCurrentElementSelect()) {
        // Asked before SetActiveProp, which chooses the item; asked afterwards, a fresh choice
        // could no longer be told from a press on the item already in use.
        Sound(c->IsCurrentElementSelected() ? kClick : kSuccess);
        c->SetActiveProp(cat, c->getCurrentElementIndex(cat));
        c->SetActiveDataForCategory(cat);
        SetSelectButton(SelectButtonType::Selected);
    } else if (c->IsCurrentElementBuyable()) {
        const int price = c->getCurrentElementPrice();
        // Having exactly the price is enough: with a price of 500, 500 coins buy the item and 499
        // open the dialog.
        if (ConstSet::coinsCount < price) {
            Sound(kRefusal);
            c->SetOnEnd();
            if (controlFlow) controlFlow->DialogNotEnoughCoins();
            else engine::Log::Warning(c->Label(), " screen: no navigator to open the not-enough-coins dialog");
            return;
        }
        Sound(kSuccess);
        if (ControlCoins) ControlCoins->SmanjiBrojKoina(price);
        else engine::Log::Warning(c->Label(), " screen: no wallet; the item is bought without spending");
        // The item is marked bought before it is chosen, and the coins go before both. The steps
        // after this match those for an item already owned.
        c->SetCurrentElementBought();
        c->SetActiveProp(cat, c->getCurrentElementIndex(cat));
        c->SetActiveDataForCategory(cat);
        SetSelectButton(SelectButtonType::Selected);
    } else if (c->IsCurrentElementLocked()) {
        Sound(kRefusal);
    }
}

// Switches the badges off first, so a category whose count has dropped to zero loses its badge.
// Entry i of the counts belongs to badge i, and the shorter list sets the end.
void CatalogueScreen::CheckNewElements() {
    for (engine::GameObject* b : newItemBadges)
        if (b) b->SetActive(false);
    Catalogue* c = logic();
    if (!c) return;
    const auto counts = c->GetCategoryIndecesAndElementsNumberForUnseenElements();
    for (std::size_t i = 0; i < counts.size() && i < newItemBadges.size(); ++i) {
        engine::GameObject* b = newItemBadges[i];
        if (!b || counts[i] <= 0) continue;
        b->SetActive(true);
        engine::TextMesh* t = nullptr;
        // The number goes on the second child if that has a text, otherwise on the first; a badge
        // with neither still lights up without a number.
        if (b->transform().childCount() > 1) t = b->transform().GetChild(1)->gameObject().GetComponent<engine::TextMesh>();
        if (!t && b->transform().childCount() > 0)
            t = b->transform().GetChild(0)->gameObject().GetComponent<engine::TextMesh>();
        if (t) Localization::ShowOn(*t, std::to_string(counts[i]));
    }
}

// An index outside the list, such as -1, leaves the highlights off but is still stored as the
// active index.
void CatalogueScreen::ButtonSetActive(int i) {
    for (engine::GameObject* h : activeButtons)
        if (h) h->SetActive(false);
    if (i >= 0 && std::size_t(i) < activeButtons.size() && activeButtons[std::size_t(i)])
        activeButtons[std::size_t(i)]->SetActive(true);
    activeButtonIndex = i;
}

void CatalogueScreen::SetElementText(const std::string& text) {
    // Long names in some languages are drawn smaller so they stay on their plate.
    int letters = 0;
    // Counts letters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
    // so a two-byte accented letter counts once.
    for (unsigned char ch : text) letters += (ch & 0xC0) != 0x80;
    // A name twice as long as kNameFits is drawn at half size; shorter names are not enlarged.
    const float fit = letters > kNameFits ? float(kNameFits) / float(letters) : 1.0f;
    for (engine::TextMesh* t : {ElementName, ElementNameFront}) {
        if (!t) continue;
        // The authored size is taken once, from the first label present. Scaling from the current
        // size instead would shrink the text further with each long name and never restore it.
        if (nameSize_ <= 0) nameSize_ = t->characterSize;
        t->characterSize = nameSize_ * fit;
        Localization::ShowOn(*t, text);
    }
}

void CatalogueScreen::DeactivateColoringButtons() {
    if (coloringScript) coloringScript->gameObject().SetActive(false);
    if (forColoring) forColoring->SetActive(false);
}

void CatalogueScreen::OpenWheel(const std::vector<engine::Color>& colours, int current) {
    if (!coloringScript || int(colours.size()) < SliderClickerRotational::kMinColours) {
        DeactivateColoringButtons();
        return;
    }
    coloringScript->gameObject().SetActive(true);
    coloringScript->Setuj_Vrednosti(colours, current);
    // Setting the values can leave the wheel switched off, so its state is read again before
    // forColoring is shown; otherwise that object could appear without a wheel.
    if (!coloringScript->gameObject().activeSelf()) {
        DeactivateColoringButtons();
        return;
    }
    if (forColoring) forColoring->SetActive(true);
}

// The catalogue is closed before Leave. One visit can run this pair of calls again through
// CoinsStep or OnDisable, so both have to bear repeating.
void CatalogueScreen::Exit() {
    if (Catalogue* c = logic()) {
        c->SetOnEnd();
        c->GetActiveData();
    }
    Leave();
}

void CatalogueScreen::CoinsStep() {
    if (Catalogue* c = logic()) {
        c->SetOnEnd();
        c->GetActiveData();
    }
    if (Comunication::cs) Comunication::cs->LogujFirebase("shop_other_way_click");
    else engine::Log::Warning("catalogue screen: no hub to log shop_other_way_click");
    if (controlFlow) controlFlow->FullScreenCoinsShop();
}

void CatalogueScreen::OnDisable() {
    if (Catalogue* c = logic()) {
        c->SetOnEnd();
        c->GetActiveData();
    }
    // Drops a half-finished press, so a release after the screen is enabled again cannot complete
    // it.
    tempTransform = nullptr;
}

// Gives -1 for an object that is not in the list; empty slots are skipped, so they match nothing.
int CatalogueScreen::ButtonIndex(engine::GameObject* g) const {
    for (std::size_t i = 0; i < btn.size(); ++i)
        if (btn[i] && btn[i] == g) return int(i);
    return -1;
}

engine::GameObject* CatalogueScreen::ButtonUnder() const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit)) return nullptr;
    // Climbs from the object hit to its parents, so touching a part of a button counts as touching
    // the button. The nearest matching ancestor wins.
    for (engine::Transform* t = &hit.gameObject()->transform(); t; t = t->parent()) {
        engine::GameObject* g = &t->gameObject();
        if (g == btnLeft || g == btnRight || g == btnSelect || g == btnCoins || g == btnExit || ButtonIndex(g) >= 0)
            return g;
    }
    return nullptr;
}

void CatalogueScreen::Update() {
    // Refreshed on each update, so a purchase shows in the label without being announced.
    if (coinsLabel) Localization::ShowOn(*coinsLabel, std::to_string(ConstSet::coinsCount));
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !ConstSet::dialogActive) {
        Sound(kClick);
        Exit();
        // The rest of the update is skipped, so a release in the same frame cannot act on a screen
        // just left.
        return;
    }
    if (engine::Input::GetMouseButtonDown(0))
        if (engine::GameObject* g = ButtonUnder()) tempTransform = &g->transform();
    if (engine::Input::GetMouseButtonUp(0) && tempTransform) {
        engine::GameObject* g = ButtonUnder();
        // Sliding off a button before letting go cancels the press.
        if (g && &g->transform() == tempTransform) {
            // The select button picks its own sound in ClickedSelectedButton, so a click here
            // would play on top of it.
            if (g != btnSelect) Sound(kClick);
            if (g == btnSelect) ClickedSelectedButton();
            else if (g == btnCoins) CoinsStep();
            else if (g == btnExit) Exit();
            else Pressed(g);
        }
    }
}
