/*
 * Picks one of five frame graphics by the balance's digit count and moves the amount to suit;
 * enabling or a sent message reads the shared balance again.
 */
#include "ui/CoinsHolderButton.hpp"

#include "core/ConstSet.hpp"
#include "engine/GameObject.hpp"

CoinsHolderButton::CoinsHolderButton() {
    Expose("ChangeCoinsNumber", &CoinsHolderButton::ChangeCoinsNumber);
    Expose("setButtonSize", &CoinsHolderButton::setButtonSize);
}

void CoinsHolderButton::OnEnable() { ChangeCoinsNumber(); }

void CoinsHolderButton::ChangeCoinsNumber() { setButtonSize(ConstSet::coinsCount); }

CoinsHolderButton::Frame CoinsHolderButton::FrameFor(int saldo) {
    // 0 to 100000000 inclusive has a frame, 100000 and up sharing the widest; outside that, -1
    // leaves every frame hidden and the amount unmoved.
    if (saldo < 0 || saldo > kMaxShown) return {-1, 0};
    if (saldo <= 99) return {0, 0.415f};
    if (saldo <= 999) return {1, 0.415f};
    if (saldo <= 9999) return {2, 0.415f};
    if (saldo <= 99999) return {3, 0.49f};
    return {4, 0.67f};
}

void CoinsHolderButton::setButtonSize(int saldo) {
    for (auto* g : graphics)
        if (g) g->SetActive(false);
    const Frame f = FrameFor(saldo);
    if (f.index < 0) return;
    if (auto* g = graphics[std::size_t(f.index)]) g->SetActive(true);
    if (coinsSaldoHolder) coinsSaldoHolder->SetLocalPosition({f.x, 0.1f, 0});
}
