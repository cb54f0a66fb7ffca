// The pet's face reads as its needs: the need-driven clips show a mood's face
// wherever they do not draw a part themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/SpriteRenderer.hpp"
#include "rooms/PetParts.hpp"
#include "engine/Prefs.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/rooms/PetStage.hpp"

namespace {

// Each part has one plain sprite, and the moods overlap on purpose: tired and sick both scale the
// ear, hungry and sick both claim the mouth. The sleepy mood is there to be rejected.
const char* const kLayout = R"(<petParts>
  <part name="Eye" sprite="eye_open" w="1" h="1"/>
  <part name="Mouth" sprite="smile" w="1" h="1"/>
  <part name="Ear" sprite="ear" w="1" h="1"/>
  <mood name="tired"><pose part="Rig/Eye" sprite="eye_tired"/><pose part="Rig/Ear" sy="0.5"/></mood>
  <mood name="hungry"><pose part="Rig/Mouth" sprite="hungry"/></mood>
  <mood name="sick"><pose part="Rig/Mouth" sprite="sad"/><pose part="Rig/Ear" sy="0.8"/></mood>
  <mood name="sleepy"><pose part="Rig/Eye" sprite="x"/></mood>
</petParts>)";

struct FaceCase {
    const char* what;
    unsigned moods;
    const char* eye;
    const char* mouth;
    float earScale;
};

class PetMoodLayout : public ::testing::TestWithParam<FaceCase> {};

TEST_P(PetMoodLayout, LaysTheMoodsOverTheRestPoseInPrecedenceOrder) {
    const FaceCase& c = GetParam();
    // Echo is muted for the parse alone and is back on before the expectations run.
    engine::Log::SetEcho(false);
    const PetPartsLayout l = PetPartsLayout::Parse(kLayout);
    engine::Log::SetEcho(true);
    EXPECT_EQ(l.RestAt("Rig/Eye", 3, c.moods).sprite, c.eye) << c.what;
    EXPECT_EQ(l.RestAt("Rig/Mouth", 3, c.moods).sprite, c.mouth) << c.what;
    EXPECT_FLOAT_EQ(l.RestAt("Rig/Ear", 3, c.moods).scale.y, c.earScale) << c.what;
}

// Each mood is one bit, so a case can combine several with |, and 0 means no mood at all.
constexpr unsigned kTired = MoodBit(PetMood::Tired), kHungry = MoodBit(PetMood::Hungry), kSick = MoodBit(PetMood::Sick),
                   kBored = MoodBit(PetMood::Bored);

// Sprites replace each other while scales multiply: with hungry, sick and tired together the mouth
// is sick's "sad", and the ear is 0.5 * 0.8 = 0.4. This suite has no name generator, so the text
// in `what` is what identifies a failing case.
INSTANTIATE_TEST_SUITE_P(
    Moods, PetMoodLayout,
    ::testing::Values(FaceCase{"content", 0, "eye_open", "smile", 1.0f},
                      FaceCase{"tired", kTired, "eye_tired", "smile", 0.5f},
                      FaceCase{"hungry and tired: each shows its part", kTired | kHungry, "eye_tired", "hungry", 0.5f},
                      FaceCase{"sick wins the mouth over hungry, ear offsets combine", kHungry | kSick | kTired,
                               "eye_tired", "sad", 0.4f},
                      FaceCase{"a mood without a face changes nothing", kBored, "eye_open", "smile", 1.0f}));

TEST(PetMoodLayout, AnUnknownMoodIsReported) {
    engine::Log::SetEcho(false);
    const PetPartsLayout l = PetPartsLayout::Parse(kLayout);
    engine::Log::SetEcho(true);
    // Exactly one error also proves that the three other moods in the layout were accepted.
    ASSERT_EQ(l.errors.size(), 1u);
    EXPECT_NE(l.errors[0].find("sleepy"), std::string::npos);
}

// The shipped pet, driven by its animation driver through the need cycles.
bool* FlagOf(const char* name) {
    // A name that matches none of the comparisons below falls through to isSick, so a new need has
    // to get its own line before the last return.
    const std::string n = name;
    if (n == "hungry") return &ConstSet::isHungry;
    if (n == "tired") return &ConstSet::isTired;
    if (n == "bored") return &ConstSet::isBored;
    if (n == "dirty") return &ConstSet::isDirty;
    return &ConstSet::isSick;
}

struct ShippedCase {
    const char* need;
    const char* part;
    const char* sprite;
};

class PetMoodShipped : public ::testing::TestWithParam<ShippedCase> {};

TEST_P(PetMoodShipped, TheNeedShowsOnTheFaceAndTheHappyFaceNever) {
    const ShippedCase& c = GetParam();
    // Building the stage resets the need flags, so the flag has to be raised after this line. The
    // stage's destructor resets them again for the next case.
    roomstest::PetStage stage;
    *FlagOf(c.need) = true;
    stage.driver().PlayDefaultAnimation();
    auto sprite = [&](const char* part) {
        // A part that is not found gives an empty string, which equals none of the expected
        // sprites, so a missing part ends as "never shows" instead of a crash.
        engine::Transform* t = stage.pet.character->transform().Find(std::string("Rig/") + part);
        return t ? t->gameObject().GetComponent<engine::SpriteRenderer>()->sprite : std::string();
    };
    bool shown = false;
    std::set<std::string> faces;
    for (int i = 0; i < 200; ++i) {  // 20 s: every clip of the need's cycle has its turn
        stage.Seconds(0.1);
        // This latches: the sprite has to appear in one sample at least, since the clips of a
        // cycle take turns.
        shown = shown || sprite(c.part) == c.sprite;
        // Open eyes or a smile alone are allowed; only the two together count as the content face.
        const bool happy = sprite("EyeL") == "Pet/eye_open" && sprite("Mouth") == "Pet/mouth_smile";
        EXPECT_FALSE(happy) << c.need << " pet smiles at " << (i + 1) * 0.1 << " s";
        // Stopping at the first happy face keeps one failure from being reported up to 200 times.
        if (happy) break;
    }
    EXPECT_TRUE(shown) << c.need << " pet never shows " << c.sprite << " on " << c.part;
}

// The need becomes the last part of the test's name, so it must be unique in this list and hold
// only letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Needs, PetMoodShipped,
                         ::testing::Values(ShippedCase{"hungry", "Mouth", "Pet/mouth_hungry"},
                                           ShippedCase{"tired", "EyeL", "Pet/eye_tired"},
                                           ShippedCase{"bored", "EyeL", "Pet/eye_bored"},
                                           ShippedCase{"dirty", "Mouth", "Pet/mouth_grimace"},
                                           ShippedCase{"sick", "Body", "Pet/body_sick"}),
                         [](const auto& info) { return std::string(info.param.need); });

// In the house, from its first frame (while the driver still plays its idle clip)
// through its need cycles, a neglected pet never wears the content face.
TEST(PetMoodHouse, ANeglectedPetNeverLooksContent) {
    coretest::MainScene m;
    // The low bars are stored before Start, so that the pet is already neglected in the first
    // frame that is sampled.
    for (const char* bar : {"EnergyKitchen", "EnergyBedroom", "EnergyCleanness"}) engine::PlayerPrefs::SetInt(bar, 3);
    m.Start();
    auto sprite = [&](const char* part) {
        return m.e.Find(std::string("Character/Rig/") + part)->GetComponent<engine::SpriteRenderer>()->sprite;
    };
    std::set<std::string> eyes, mouths;
    // 150 samples of 0.1 s cover 15 s; a content face shorter than a sample step could fall
    // between two of them.
    for (int i = 0; i < 150; ++i) {
        m.Seconds(0.1);
        eyes.insert(sprite("EyeL"));
        mouths.insert(sprite("Mouth"));
        ASSERT_FALSE(sprite("EyeL") == "Pet/eye_open" && sprite("Mouth") == "Pet/mouth_smile")
            << "content face at " << (i + 1) * 0.1 << " s";
    }
    EXPECT_TRUE(eyes.count("Pet/eye_tired")) << "tired eyes never shown";
    EXPECT_TRUE(mouths.count("Pet/mouth_hungry")) << "hungry mouth never shown";
    // Stricter than the check in the loop: open eyes must not be seen in any sample, whatever the
    // mouth shows.
    EXPECT_FALSE(eyes.count("Pet/eye_open")) << "wide awake eyes on a tired pet";
}

}  // namespace
