// The tutorial's four rooms are the house's rooms: what a new player sees of each
// (walls, floor, windows, furniture) is drawn from the same art as the house shows
// on a first start, so the rooms do not change their looks when the tutorial ends.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "tests/scenes/SceneGame.hpp"
#include "tests/scenes/SceneProbe.hpp"
#include "ui/ControlFlow.hpp"

namespace {

const char* const kRooms[] = {"0LivingRoom", "1 Kitchen", "2 BathRoom", "3 BedRoom"};
// What a room shows of the care it is for, not of its looks: the food on the plates
// (shuffled on each visit) and the house's own shop and brushing-room buttons, which
// the tutorial leaves out so as not to leave it.
const char* const kNotLooks[] = {"KontrolaHrane", "PotionsButton", "ScrubRoomIcon", "EfekatHrane"};

struct Scene : scenetest::SceneGame {
    explicit Scene(int index) {
        // A returning player's house; the tutorial is the first start's.
        if (index == 1) engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
        e.LoadSceneNow(index);
        Seconds(0.5);
    }
    ~Scene() { EnergyControllerTutorial::isTutorial = false; }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
    }
    // The art drawn for a room's looks while it is shown.
    std::set<std::string> Looks(int room) {
        auto* nav = e.Find("ControlFlow")->GetComponent<ControlFlow>();
        switch (room) {
            case 0: nav->ActivateLivingRoom(); break;
            case 1: nav->ActivateKitchen(); break;
            case 2: nav->ActivateBathRoom(); break;
            default: nav->ActivateBedRoom(); break;
        }
        Seconds(1);
        const engine::GameObject* root = e.Find(kRooms[room]);
        std::set<std::string> out;
        if (!root) return out;
        for (const auto& seen : scenetest::WhatIsSeen(e)) {
            if (!scenetest::Below(seen.owner, root)) continue;
            const std::string path = scenetest::PathOf(*seen.owner);
            bool care = false;
            for (const char* part : kNotLooks) care = care || path.find(part) != std::string::npos;
            if (care) continue;
            if (const auto* s = seen.owner->GetComponent<engine::SpriteRenderer>()) out.insert(s->sprite);
        }
        return out;
    }
};

std::string Join(const std::set<std::string>& s) {
    std::string out;
    for (const auto& x : s) out += x + " ";
    return out;
}

TEST(TutorialRooms, EachRoomIsDrawnFromTheArtTheHouseShows) {
    for (int room = 0; room < 4; ++room) {
        SCOPED_TRACE(kRooms[room]);
        std::set<std::string> house, tutorial;
        {
            Scene h(1);
            house = h.Looks(room);
        }
        {
            Scene t(11);
            tutorial = t.Looks(room);
        }
        ASSERT_FALSE(house.empty()) << "the house draws the room";
        EXPECT_EQ(tutorial, house) << "tutorial: " << Join(tutorial) << "\nhouse: " << Join(house);
    }
}

}  // namespace
