// The colour wheel driven by pointer frames: filling and turning the current colour
// to the top, a tap that turns a swatch up, a drag, a flick that coasts and slows,
// the snap that reports the top colour, and palettes it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "dressup/SliderClickerRotational.hpp"
#include "engine/Camera.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "tests/dressup/CatalogueTestSupport.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

// The holder's turn about z, -180..180.
float Signed(const engine::Quat& q) {
    // Maps the upper half of the circle to negative angles, so 334 reads as -26 and a clockwise
    // turn has a minus sign.
    const float z = SliderClickerRotational::ZAngle(q);
    return z > 180 ? z - 360 : z;
}

class Screen : public engine::Component {
public:
    // The wheel is given only this component's GameObject, so the method is exposed by name. Every
    // call adds to reported, which lets a test count the reports as well as read them.
    Screen() { Expose("ColorStuff", &Screen::ColorStuff); }
    void ColorStuff(int c) { reported.push_back(c); }
    std::vector<int> reported;
};

std::vector<engine::Color> Colours(int n) {
    std::vector<engine::Color> v;
    // Only the red part differs, i / n, so two colours of one palette are distinct and a swatch's
    // fill can be compared with the colour at an index.
    for (int i = 0; i < n; ++i) v.push_back({float(i) / float(n), 0.5f, 0.2f, 1});
    return v;
}

class Wheel : public ::testing::Test {
protected:
    dressuptest::Fresh fresh;
    engine::Engine e;
    engine::Camera* cam = nullptr;
    SliderClickerRotational* wheel = nullptr;
    Screen* screen = nullptr;
    engine::GameObject* holder = nullptr;

    // Builds the hierarchy that the wheel and the helpers walk by child position, connects the
    // wheel's fields, then runs one frame before the test starts.
    void SetUp() override {
        engine::GameObject* c = e.CreateObject("Main Camera");
        c->SetTag("MainCamera");
        c->transform().SetLocalPosition({0, 0, -10});
        cam = c->AddComponent<engine::Camera>();
        // Half the height of the view, so the screen shows 9.6 units from top to bottom; the drag
        // test converts units to pixels with that number.
        cam->orthographicSize = 4.8f;
        engine::GameObject* panel = e.CreateObject("Coloring");
        engine::GameObject* back = e.CreateObject("Background", panel);
        // At z 1 the background lies behind the swatches at z 0, as seen from the camera at z -10,
        // so a swatch is the nearer of the two where they overlap.
        back->transform().SetLocalPosition({0, -3, 1});
        back->AddComponent<engine::BoxCollider>()->size = {5.4f, 3, 0.1f};
        holder = e.CreateObject("Swatches", panel);
        holder->transform().SetLocalPosition({0, -9.45f, 0});
        // Twelve swatches are more than the largest palette here needs: ten colours use eleven,
        // and the twelfth must be switched off.
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* s = e.CreateObject("Swatch" + std::to_string(i), holder);
            s->AddComponent<engine::SphereCollider>()->radius = 0.35f;
            s->AddComponent<SwatchPulse>();
            engine::GameObject* pic = e.CreateObject("Picture", s);
            e.CreateObject("Fill", pic)->AddComponent<engine::SpriteRenderer>();
        }
        wheel = panel->AddComponent<SliderClickerRotational>();
        wheel->objekat_koji_se_rotira = &holder->transform();
        wheel->parent_od_dugmica = &holder->transform();
        wheel->pozadina_za_kliktanje = back;
        screen = e.CreateObject("Screen")->AddComponent<Screen>();
        wheel->InterfejsSkripta = &screen->gameObject();
        e.Frame(kFrame);
    }

    engine::Vec2 ScreenOf(engine::Vec3 world) { return cam->WorldToScreenPoint(world).xy(); }
    engine::Vec2 SwatchOnScreen(int i) { return ScreenOf(holder->transform().GetChild(i)->position()); }
    // Goes from swatch to Picture to Fill by first child, so another child placed ahead of either
    // in SetUp would break it.
    engine::Color Shown(int swatch) {
        return holder->transform().GetChild(swatch)->GetChild(0)->GetChild(0)->gameObject()
            .GetComponent<engine::SpriteRenderer>()->color;
    }
    // The angle of the top swatch seen from the wheel's centre. Adding 9.45 undoes the holder's
    // position, 57.2958 turns radians into degrees, and 90 is straight up.
    float TopAngle() {
        const int top = wheel->VratiIndeksNajviseg();
        const engine::Vec3 p = holder->transform().GetChild(top)->position();
        return std::atan2(p.y + 9.45f, p.x) * 57.2958f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // Frames until the wheel rests (or a limit), returning how many passed.
    int Settle(int limit = 2000) {
        // The flags are read before each frame, so a wheel already at rest gives 0. A wheel that
        // does not stop gives the limit, and the caller's checks then fail instead of hanging.
        for (int i = 0; i < limit; ++i) {
            if (!wheel->bool_prst_gore && !wheel->bool_prst_dole) return i;
            e.Frame(kFrame);
        }
        return limit;
    }
};

struct FillCase {
    int colours, selected, top;
};

TEST_F(Wheel, FillingTurnsTheCurrentColourToTheTop) {
    // The last two rows select 12 and -1 from ten colours; both are outside the palette and fall
    // back to colour 0.
    const FillCase cases[] = {{10, 0, 0}, {10, 4, 4}, {10, 9, 9}, {4, 0, 0}, {4, 3, 3}, {10, 12, 0}, {10, -1, 0}};
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colours << " colours, selected " << c.selected);
        wheel->gameObject().SetActive(true);
        wheel->Setuj_Vrednosti(Colours(c.colours), c.selected);
        // The list has one entry more than the palette, with the same colour at both ends. Slot 4
        // is the one at the top.
        ASSERT_EQ(int(wheel->indeksiBoja.size()), c.colours + 1);
        EXPECT_EQ(wheel->indeksiBoja[4], c.top);
        EXPECT_EQ(wheel->indeksiBoja.front(), wheel->indeksiBoja.back());
        const int top = wheel->VratiIndeksNajviseg();
        EXPECT_EQ(Shown(top), Colours(c.colours)[std::size_t(c.top)]);
        EXPECT_NEAR(TopAngle(), 90, 0.5);
        auto* pulse = holder->transform().GetChild(c.top)->gameObject().GetComponent<SwatchPulse>();
        EXPECT_TRUE(pulse->playing);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(holder->transform().GetChild(i)->gameObject().activeSelf(), i <= c.colours) << i;
    }
}

TEST_F(Wheel, TenColoursFromZeroTakeFourClockwiseSteps) {
    wheel->Setuj_Vrednosti(Colours(10), 0);
    // Slot 4 is at the top and one step is 6.5 degrees, so colour 0 needs four steps clockwise: 4
    // * 6.5 = 26, negative for clockwise.
    EXPECT_NEAR(Signed(holder->transform().localRotation()), -26.0f, 0.01f);
    EXPECT_EQ(wheel->VratiIndeksNajviseg(), 0);
}

TEST_F(Wheel, FewerThanFourColoursHideTheWheel) {
    for (int n : {0, 2, 3}) {
        // The previous round has hidden the panel, so it is shown again first; otherwise the check
        // would pass without the call doing anything.
        wheel->gameObject().SetActive(true);
        wheel->Setuj_Vrednosti(Colours(n), 0);
        EXPECT_FALSE(wheel->gameObject().activeSelf()) << n;
    }
}

TEST_F(Wheel, ATapOnASwatchTurnsItToTheTopAndReportsItsColour) {
    for (int n : {4, 10}) {
        SCOPED_TRACE(n);
        screen->reported.clear();
        wheel->Setuj_Vrednosti(Colours(n), 1);
        // The swatch two places left of the top shows colour 0 (left means lower).
        const int target = (wheel->VratiIndeksNajviseg() + n + 1 - 1) % (n + 1);
        // Read before the tap, because the turn shifts the list: what was in slot 3, just below
        // the top, must be in slot 4 afterwards.
        const int colour = wheel->indeksiBoja[3];
        ASSERT_LT(holder->transform().GetChild(target)->position().x, 0);
        const engine::Vec2 at = SwatchOnScreen(target);
        // Press and release go into separate frames at the same point, so the wheel sees both
        // edges and no movement between them.
        e.input().QueuePress(at);
        e.Frame(kFrame);
        e.input().QueueRelease(at);
        e.Frame(kFrame);
        EXPECT_TRUE(wheel->klik);
        EXPECT_FLOAT_EQ(wheel->brzina_kretanja, -1) << "left of the centre turns clockwise";
        const int frames = Settle();
        EXPECT_NEAR(frames, 6, 2) << "one degree a frame over one step of 6.5";
        EXPECT_EQ(screen->reported, std::vector<int>{colour});
        EXPECT_EQ(wheel->indeksiBoja[4], colour);
        EXPECT_NEAR(TopAngle(), 90, 0.01);
    }
}

TEST_F(Wheel, APressThatMovesLittleIsStillATapAndMoreIsADrag) {
    wheel->Setuj_Vrednosti(Colours(10), 5);
    const engine::Vec2 at = SwatchOnScreen(wheel->VratiIndeksNajviseg());
    // 960 pixels over 9.6 units make 100 pixels a unit, so the two moves are 20 and 50 pixels from
    // the press and the limit for a tap lies between them.
    const float pixelsPerUnit = 960 / 9.6f;
    e.input().QueuePress(at);
    e.Frame(kFrame);
    e.input().QueueMove({at.x + 0.2f * pixelsPerUnit, at.y});
    e.Frame(kFrame);
    EXPECT_TRUE(wheel->potencijalni_klik);
    // Colour 5 is one step past slot 4, so filling left the wheel at +6.5. The same angle after
    // the small move shows that it has not turned.
    EXPECT_NEAR(Signed(holder->transform().localRotation()), 6.5f, 0.01f)
        << "a possible tap does not turn the wheel";
    e.input().QueueMove({at.x + 0.5f * pixelsPerUnit, at.y});
    e.Frame(kFrame);
    EXPECT_FALSE(wheel->potencijalni_klik);
    EXPECT_LT(Signed(holder->transform().localRotation()), 6.5f)
        << "dragging right turns the wheel clockwise";
}

TEST_F(Wheel, AFlickCoastsSlowsAndSnapsOnce) {
    for (int n : {4, 10}) {
        SCOPED_TRACE(n);
        screen->reported.clear();
        wheel->Setuj_Vrednosti(Colours(n), 2);
        // The background spans x from -2.7 to 2.7 and y from -4.5 to -1.5, so the flick starts and
        // ends on it.
        const engine::Vec2 from = ScreenOf({-1.5f, -3.0f, 0});
        e.input().QueuePress(from);
        e.Frame(kFrame);
        // A fast drag to the right: many degrees in one frame.
        e.input().QueueMove(ScreenOf({1.5f, -3.0f, 0}));
        e.Frame(kFrame);
        e.input().QueueRelease(ScreenOf({1.5f, -3.0f, 0}));
        e.Frame(kFrame);
        ASSERT_TRUE(wheel->bool_prst_gore);
        float speed = wheel->brzina_kretanja;
        // The speed must be past 4 in size, or the check of the 2 % slowing would run in the
        // slower band.
        ASSERT_LT(speed, -4);
        e.Frame(kFrame);
        EXPECT_NEAR(wheel->brzina_kretanja, speed * 0.98f, 1e-3) << "2 % a frame above 4";
        while (std::fabs(wheel->brzina_kretanja) > 4) e.Frame(kFrame);
        // The first speed at or below 4 in size, so the next frame must use the other factor: -4
        // would become -3.72.
        speed = wheel->brzina_kretanja;
        e.Frame(kFrame);
        EXPECT_NEAR(wheel->brzina_kretanja, speed * 0.93f, 1e-3) << "7 % a frame at or below 4";
        Settle();
        EXPECT_LT(std::fabs(wheel->brzina_kretanja), 0.5f);
        // Asserted because the following lines read reported[0].
        ASSERT_EQ(screen->reported.size(), 1u);
        EXPECT_EQ(screen->reported[0], wheel->indeksiBoja[4]);
        EXPECT_NEAR(TopAngle(), 90, 0.01);
        // The colour on top is the one reported, whatever way round the wheel went.
        EXPECT_EQ(Shown(wheel->VratiIndeksNajviseg()), Colours(n)[std::size_t(screen->reported[0])]);
        // Neighbouring slots differ by one, modulo n. For four colours a list such as 2, 3, 0, 1,
        // 2 passes, with the repeated end included.
        for (std::size_t i = 0; i + 1 < wheel->indeksiBoja.size(); ++i)
            EXPECT_EQ(wheel->indeksiBoja[i + 1], (wheel->indeksiBoja[i] + 1) % n) << "colours run in circular order";
        // Half a second more at rest, so a snap that repeated on every idle frame would show up as
        // further reports.
        Frames(30);
        EXPECT_EQ(screen->reported.size(), 1u) << "one snap per coast";
    }
}

}  // namespace
