// The HUD room buttons show what their animators say: the percentages after a tap, the
// wave ring while a bar rises.
#include <gtest/gtest.h>

#include "engine/SpriteRenderer.hpp"
#include "tests/ui/HouseFixture.hpp"
#include "ui/RoomIconEffects.hpp"

namespace {

using housetest::House;

// A part of a HUD room button, shown or not; nullptr when the button has no such part.
engine::GameObject* Part(House& h, const std::string& button, const std::string& part) {
    // A missing button or part is recorded as a failure and gives null, so the test goes on to its
    // next check instead of crashing. The part is looked up through its button's transform, which
    // reaches it even while it is hidden.
    engine::GameObject* b = h.e.Find(button);
    EXPECT_NE(b, nullptr) << button;
    engine::Transform* t = b ? b->transform().Find(part) : nullptr;
    EXPECT_NE(t, nullptr) << button << "/" << part;
    return t ? &t->gameObject() : nullptr;
}
bool PartShown(House& h, const std::string& button, const std::string& part) {
    // Asks about the whole chain of parents: a ring that is on under a switched-off Wave counts as
    // hidden.
    engine::GameObject* g = Part(h, button, part);
    return g && g->activeInHierarchy();
}

TEST(RoomIconEffects, ATapShowsTheButtonsPercentagesForTwoSecondsASecondTapHidesThem) {
    House h;
    ASSERT_FALSE(PartShown(h, "LivingBut", "Percentages")) << "hidden until asked for";
    h.TapObject("LivingBut");
    h.Seconds(0.2);
    EXPECT_TRUE(PartShown(h, "LivingBut", "Percentages"));
    EXPECT_FALSE(PartShown(h, "KitchenBut", "Percentages"));
    h.Seconds(2);
    EXPECT_FALSE(PartShown(h, "LivingBut", "Percentages")) << "gone again after 2 s";
    h.TapObject("KitchenBut");
    h.Seconds(0.5);
    ASSERT_TRUE(PartShown(h, "KitchenBut", "Percentages"));
    // Comes half a second after the first tap, well inside the 2 s display time, so the
    // percentages can only vanish because of this tap.
    h.TapObject("KitchenBut");
    h.Seconds(0.3);  // the button acts 0.2 s after the tap
    EXPECT_FALSE(PartShown(h, "KitchenBut", "Percentages")) << "a second tap hides them at once";
}

TEST(RoomIconEffects, ARisingBarSwellsItsButtonsRingForTwoSecondsAFallDoesNot) {
    House h;
    // Set directly to make room for a rise. The 3 s let the drawn bar settle at 40, so that the
    // later change to 50 is seen as going up.
    h.energy().m_livingRoomEnergy = 40;
    h.Seconds(3);  // the drop is drawn
    ASSERT_FALSE(PartShown(h, "LivingBut", "Wave/Ring")) << "a fall plays no wave";
    h.energy().ChangeEnergyLivingRoom(10);
    h.e.Frame(1.0 / 60);
    h.e.Frame(1.0 / 60);
    ASSERT_TRUE(PartShown(h, "LivingBut", "Wave/Ring"));
    engine::GameObject* ring = Part(h, "LivingBut", "Wave/Ring");
    // Compared with a reading 0.3 s later, which relies on both falling within the same pulse; a
    // restart would bring the scale back to its smallest.
    const float first = ring->transform().localScale().x;
    h.Seconds(0.3);
    EXPECT_GT(ring->transform().localScale().x, first) << "the ring swells";
    EXPECT_LT(ring->GetComponent<engine::SpriteRenderer>()->color.a, 0.9f) << "and fades";
    EXPECT_FALSE(PartShown(h, "KitchenBut", "Wave/Ring"));
    h.Seconds(2);
    EXPECT_FALSE(PartShown(h, "LivingBut", "Wave/Ring"));
}

TEST(RoomIconEffects, APulseSwellsFromSmallToLargeFadingOutThenStartsAgain) {
    // Size grows and opacity falls evenly with time: at half a pulse the scale is midway between
    // the two limits, and at 0.99 of it the alpha is 0.01. The end is sampled just short of a full
    // pulse because a new one begins there; 1.25 pulses look the same as 0.25.
    EXPECT_FLOAT_EQ(RoomIconEffects::PulseScale(0), RoomIconEffects::kSmallest);
    EXPECT_FLOAT_EQ(RoomIconEffects::PulseAlpha(0), 1);
    EXPECT_NEAR(RoomIconEffects::PulseScale(RoomIconEffects::kPulseSeconds * 0.5f),
                (RoomIconEffects::kSmallest + RoomIconEffects::kLargest) / 2, 1e-5);
    EXPECT_NEAR(RoomIconEffects::PulseAlpha(RoomIconEffects::kPulseSeconds * 0.99f), 0.01f, 1e-4);
    EXPECT_NEAR(RoomIconEffects::PulseScale(RoomIconEffects::kPulseSeconds * 1.25f),
                RoomIconEffects::PulseScale(RoomIconEffects::kPulseSeconds * 0.25f), 1e-5);
}

}  // namespace
