/*
 * Checks the data behind the pet's animation: the part layout, the clip table and the sampling of
 * tracks. The shipped files must load without errors, and the layout's paths are handed to the
 * table so that its tracks can be checked against real parts. The other table tests build XML from
 * a complete minimal table, change one thing and look for the matching error or field. The last
 * test needs no file and builds its keys by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.hpp"
#include "rooms/PetAnimationTable.hpp"
#include "rooms/PetParts.hpp"

namespace {

// Mutes the log for as long as the object lives, so echo returns even when an ASSERT leaves the
// test early. It must be a named local; a temporary would end at once.
struct Quiet {
    Quiet() { engine::Log::SetEcho(false); }
    ~Quiet() { engine::Log::SetEcho(true); }
};

// Matches a fragment, so the tests do not depend on the full wording or on which other errors are
// listed.
bool Mentions(const std::vector<std::string>& errors, const std::string& what) {
    for (const auto& e : errors)
        if (e.find(what) != std::string::npos) return true;
    return false;
}

// Writes rows 0 to kRequiredRows - 1, each of length 1, then `extra`. The default skip of -1
// matches no index and leaves the table complete, so an error can come only from `extra` or from
// the skipped row.
std::string TableWith(const std::string& extra, int skip = -1) {
    std::string xml = "<petAnimations>";
    for (int i = 0; i < PetAnimationTable::kRequiredRows; ++i)
        if (i != skip) xml += "<clip index=\"" + std::to_string(i) + "\" length=\"1\"/>";
    return xml + extra + "</petAnimations>";
}

TEST(PetTables, ShippedArtAndTableAreComplete) {
    Quiet q;
    PetPartsLayout layout = PetPartsLayout::Load("Pet/pet_parts.xml");
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(layout.errors.empty()) << layout.errors.front();
    for (const char* area : {"ColliderEyeL", "ColliderEyeR", "ColliderBody"}) {
        bool found = false;
        for (const auto& a : layout.areas) found = found || a.name == area;
        EXPECT_TRUE(found) << area;
    }
    PetAnimationTable t = PetAnimationTable::Load("Animations/pet_clips.xml", layout.Paths());
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
    // An ASSERT, because the loop below indexes the rows and must not run past a short table.
    ASSERT_GE(int(t.rows.size()), PetAnimationTable::kRequiredRows);
    for (int i = 0; i < PetAnimationTable::kRequiredRows; ++i) {
        EXPECT_GT(t.rows[std::size_t(i)].animLength, 0) << i;
        EXPECT_NE(t.clips->Find(PetAnimationTable::StateName(i)), nullptr) << i;
    }
    // A clip that does not return to idle would hold the pet unless it is basic or ended by a caller.
    for (int i : {9, 10, 14, 18, 23}) EXPECT_TRUE(t.rows[std::size_t(i)].basicStateAnim) << i;
}

TEST(PetTables, BadRowsAreReportedAndReplaced) {
    Quiet q;
    const std::vector<std::string> parts = {"Rig", "Rig/EyeL"};
    struct Case {
        const char* what;
        std::string xml;
        std::string error;
    };
    const Case cases[] = {
        {"missing row", TableWith("", 7), "clip 7 is missing"},
        {"zero length", TableWith("<clip index=\"40\" length=\"0\"/>"), "clip 40 has length 0"},
        {"negative length", TableWith("<clip index=\"41\" length=\"-2\"/>"), "clip 41 has length -2"},
        {"index too high", TableWith("<clip index=\"900\" length=\"1\"/>"), "clip index 900"},
        {"duplicate", TableWith("<clip index=\"3\" length=\"2\"/>"), "clip 3 appears twice"},
        {"unknown part",
         TableWith("<clip index=\"40\" length=\"1\"><track part=\"Rig/Tail\"><key t=\"0\"/></track></clip>"),
         "unknown part 'Rig/Tail'"},
        {"key past the end",
         TableWith("<clip index=\"40\" length=\"1\"><track part=\"Rig\"><key t=\"2\"/></track></clip>"), "key at 2"},
        {"keys out of order",
         TableWith("<clip index=\"40\" length=\"1\"><track part=\"Rig\"><key t=\"0.5\"/><key t=\"0.2\"/></track></clip>"),
         "key at 0.2"},
        {"sound outside the bank", TableWith("<clip index=\"40\" length=\"1\" sound=\"400\"/>"), "names sound 400"},
        {"not xml", "<petAnimations><clip", "cannot be read"},
    };
    for (const Case& c : cases) {
        PetAnimationTable t = PetAnimationTable::Parse(c.xml, parts);
        EXPECT_TRUE(Mentions(t.errors, c.error)) << c.what;
        // Even for the unreadable XML the table must come back with its required rows, each with a
        // positive length, so a bad file still leaves rows to play.
        ASSERT_GE(int(t.rows.size()), PetAnimationTable::kRequiredRows) << c.what;
        for (const auto& r : t.rows) EXPECT_GT(r.animLength, 0) << c.what;
    }
}

TEST(PetTables, RowFieldsAreRead) {
    Quiet q;
    std::string xml = TableWith("", 5);
    // Row 5 was skipped above and is put in just before the closing tag. It is therefore no
    // duplicate, and although it comes last in the text it must still land at index 5.
    xml.insert(xml.size() - std::string("</petAnimations>").size(),
               "<clip index=\"5\" name=\"x\" length=\"2.5\" loop=\"true\" basic=\"true\" returnsToIdle=\"false\" "
               "sound=\"12\" soundLatency=\"0.4\"/>");
    PetAnimationTable t = PetAnimationTable::Parse(xml, {});
    EXPECT_TRUE(t.errors.empty());
    const Animacija& r = t.rows[5];
    EXPECT_FLOAT_EQ(r.animLength, 2.5f);
    EXPECT_TRUE(r.loop);
    EXPECT_TRUE(r.basicStateAnim);
    EXPECT_FALSE(r.returningToIdle);
    EXPECT_TRUE(r.gotSound);
    EXPECT_EQ(r.soundIndex, 12);
    EXPECT_FLOAT_EQ(r.soundLatency, 0.4f);
    // Row 4 has no sound attribute, so the flag must follow from the attribute being there.
    EXPECT_FALSE(t.rows[4].gotSound);
}

TEST(PetTables, TrackSamplingInterpolatesAndHoldsSprites) {
    engine::AnimationTrack tr;
    engine::PartPose a, b;
    a.sprite = "Pet/eye_open";
    b.position = {1, 2, 0};
    b.scale = {2, 0.5f, 1};
    b.rotation = 90;
    b.sprite = "Pet/eye_shut";
    tr.keys = {{0, a}, {1, b}};
    struct Case {
        float t;
        float x, sy, r;
        const char* sprite;
    };
    // Halfway, x is 0.5, the y scale goes from 1 to 0.75 and the rotation is 45, but the sprite
    // stays that of the earlier key until t reaches 1. Times before the first key and after the
    // last take that key's pose.
    const Case cases[] = {{-1, 0, 1, 0, "Pet/eye_open"}, {0, 0, 1, 0, "Pet/eye_open"},
                          {0.5f, 0.5f, 0.75f, 45, "Pet/eye_open"}, {1, 1, 0.5f, 90, "Pet/eye_shut"},
                          {3, 1, 0.5f, 90, "Pet/eye_shut"}};
    for (const Case& c : cases) {
        engine::PartPose p = tr.Sample(c.t);
        EXPECT_FLOAT_EQ(p.position.x, c.x) << c.t;
        EXPECT_FLOAT_EQ(p.scale.y, c.sy) << c.t;
        EXPECT_FLOAT_EQ(p.rotation, c.r) << c.t;
        EXPECT_EQ(p.sprite, c.sprite) << c.t;
    }
    engine::AnimationClip looping{"l", 2, true, {}};
    engine::AnimationClip once{"o", 2, false, {}};
    // The looping clip wraps, 5 - 2 * 2 = 1, while the other stops at its length of 2.
    EXPECT_FLOAT_EQ(looping.ClipTime(5), 1);
    EXPECT_FLOAT_EQ(once.ClipTime(5), 2);
}

}  // namespace
