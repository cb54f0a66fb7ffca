/*
 * Lays the jump game's platforms a group at a time, 15 units above the height it is given. Start
 * lays the opening rows, then Presao5Metra picks a group kind by height and by the kind laid
 * before, and a Generishi method draws one pattern of that kind. Patterns place platforms into
 * pools, and O also asks the pick-up holder for something on top. PoslednjiUzorak names the latest
 * pattern, PrethodnaPlatforma remembers the kind for the next choice, and ReleaseBelow runs over
 * the same pools.
 */
#include "minigames/jump/KontrolaPlatformi.hpp"

#include <cmath>

const std::vector<KontrolaPlatformi::Spot>& KontrolaPlatformi::TutorijalLayout() {
    // A zig-zag of rows 1.5 apart from below the start to height 14.5, each
    // well inside one bounce, so the jumper learns to steer before the first
    // group is laid at 15.
    static const std::vector<Spot> layout = {
        {0.0f, -4.0f},  {-1.4f, -2.5f}, {1.4f, -1.0f}, {0.0f, 0.5f},  {-2.0f, 2.0f}, {-0.6f, 3.5f},
        {1.0f, 5.0f},   {2.2f, 6.5f},   {0.8f, 8.0f},  {-0.8f, 9.5f}, {-2.2f, 11.0f}, {-0.5f, 12.5f},
        {1.2f, 14.0f},  {-1.2f, 14.5f},
    };
    return layout;
}

KontrolaPlatformi::KontrolaPlatformi(JumpRandom& random) : PomociIMonsteriHolder(random), random_(random) {}

bool KontrolaPlatformi::Start(bool tutorijalSeen) {
    for (int i = 0; i < 6; ++i) PozicijeX[i] = Pozicije16_9[i];
    // Starts the spacing clock at 0, so Presao5Metra ignores calls until now is past 0.1.
    vreme = 0.0;
    PrethodnaPlatforma = 0;
    PrekidaciStanje.naGore = true;
    if (tutorijalSeen) {
        GenerishiGusteObicnePocetak();
        return false;
    }
    // These go straight to their own pool, not through O, so no pick-up is drawn for them.
    for (const Spot& s : TutorijalLayout()) Tutorijal.NamestiNaPoziciji(s.x, s.y);
    return true;
}

// The platform's place is passed on unchanged, because the holder adds its own lift. Code -1 keeps
// the platform bare and 0 asks for the general draw.
void KontrolaPlatformi::O(float x, float y, int code) {
    Obicne.NamestiNaPoziciji(x, y);
    PomociIMonsteriHolder.PoKodu(code, x, y);
}

void KontrolaPlatformi::V(float x, float y, bool armed) {
    const int i = Nestajajuce.NamestiNaPoziciji(x, y);
    // The flag is only ever raised here; an unarmed platform keeps whatever the pool left in its
    // slot.
    if (armed) Nestajajuce.slot(i).UgasiSe = true;
}

void KontrolaPlatformi::SpeedUp(PlatformPool& pool, int index) {
    float& speed = pool.slot(index).speed;
    const float grow = random_.RangeF(0.02f, 0.04f);
    // Grows the size of the speed and keeps its direction: with a draw of 0.03, -1 becomes -1.03
    // and 1 becomes 1.03. A speed of 0 turns positive. The reference writes straight into the
    // slot.
    speed += speed < 0.0f ? -grow : grow;
}

void KontrolaPlatformi::ReleaseBelow(float height) {
    // A new platform pool has to join this list as well, or its objects are not released by this
    // call.
    for (PlatformPool* p : {&Obicne, &LevoDesno, &LevoDesno2, &Lazne, &Lazne2, &GoreDole, &Nestajajuce, &Prekidaci, &Tutorijal})
        p->ReleaseBelow(height);
    PomociIMonsteriHolder.ReleaseBelow(height);
}

// Gives a raw candidate for the switch in Presao5Metra. Upper bounds are exclusive, so heights
// from 125 up to 166 choose among 0, 1 and 2. Numbers without a case there, such as 5 or 10, act
// as extra weight for GenerishiObicne.
int KontrolaPlatformi::Kandidat(float Y) {
    if (Y < 75) return 0;
    if (Y < 125) return random_.Range(0, 2);
    if (Y < 166) return random_.Range(0, 3);
    if (Y < 200) return random_.Range(0, 5);
    if (Y < 270) return random_.Range(0, 7);
    if (Y < 350) return random_.Range(0, 8);
    if (Y < 400) return random_.Range(0, 10);
    if (Y < 450) return random_.Range(0, 11);
    if (Y < 550) return random_.Range(0, 12);
    if (Y < 570) return 13;
    return random_.Range(0, 14);
}

void KontrolaPlatformi::Presao5Metra(float Y, double now, bool flying) {
    // Calls no more than 0.1 apart are dropped, so one crossing reported twice does not lay two
    // groups over each other. The clock moves on accepted calls alone.
    if (now - vreme <= 0.1) return;
    vreme = now;
    // The generators choose their bands by B, not by Y: a test for B below 100 means Y below 85.
    const float B = Y + 15.0f;
    if (flying) {
        // Returns before the candidate draw and leaves PrethodnaPlatforma alone, so the neighbour
        // rule still sees the last group laid before the flight.
        GenerishiObicneDokLeti(B);
        return;
    }
    int c = Kandidat(Y);
    const bool band = Y >= 550 && Y < 570;
    if (!band) {
        if (Y > 300 && c == 0) {
            // Both 9 and 11 go to the default branch, as 0 does, so the group is still
            // GenerishiObicne.
            const int r = random_.Range(0, 100);
            if (r < 33) c = 9;
            else if (r <= 65) c = 11;
        } else if (c == 1) {
            // Of 100 draws, 33 turn candidate 1 into 9, which ends in GenerishiObicne, 33 turn it
            // into 12, which ends in GenerishiLevoDesno, and 34 keep GenerishiLazne.
            const int r = random_.Range(0, 100);
            if (r < 33) c = 9;
            else if (r <= 65) c = 12;
        }
    }
    const int P = PrethodnaPlatforma;
    switch (c) {
        case 1:
            GenerishiLazne(B);
            PrethodnaPlatforma = 1;
            break;
        case 2:
            GenerishiPrekidaci(B);
            PrethodnaPlatforma = 2;
            break;
        case 3:
            // GoreDole does not directly follow Nestajajuce, nor the reverse in the case for 7 and
            // 8; GenerishiObicne steps in. That also stores 0, so the next candidate is free
            // again.
            if (P == 7) {
                GenerishiObicne(B);
                PrethodnaPlatforma = 0;
            } else {
                GenerishiGoreDole(B);
                PrethodnaPlatforma = 3;
            }
            break;
        case 4:
            if (random_.Range(0, 100) <= 49) GenerishiLevoDesno(B);
            else GenerishiLevoDesno2(B);
            PrethodnaPlatforma = 4;
            break;
        case 6:
        case 13:
            // PrethodnaPlatforma keeps its value here: after kinds 7 and then 6, a candidate 3 is
            // still replaced by GenerishiObicne.
            GenerishiLevoDesno2(B);
            break;
        case 7:
        case 8:
            if (P == 3) {
                GenerishiObicne(B);
                PrethodnaPlatforma = 0;
            } else {
                GenerishiNestajajuce(B);
                PrethodnaPlatforma = 7;
            }
            break;
        case 12:
            GenerishiLevoDesno(B);
            PrethodnaPlatforma = 12;
            break;
        default:
            GenerishiObicne(B);
            PrethodnaPlatforma = 0;
            break;
    }
}

void KontrolaPlatformi::GenerishiGusteObicnePocetak() {
    PoslednjiUzorak = "GenerishiGusteObicnePocetak";
    for (int i = 1; i <= kStartRows; ++i) {
        // Counting from 1 puts the first row at -4.2, the next at -3.4 and so on. Code 1 allows
        // kind 0 alone, so a start platform gets a trampoline about one time in five and otherwise
        // stays bare.
        const float y = -5.0f + 0.8f * static_cast<float>(i);
        O(XR(0, 2), y, 1);
        O(XR(3, 5), y, 1);
    }
}

void KontrolaPlatformi::GenerishiObicneDokLeti(float B) {
    PoslednjiUzorak = "GenerishiObicneDokLeti";
    // Just three platforms, at B, B + 1.5 and B + 3, since a flying jumper needs few landings.
    for (int i = 0; i < 3; ++i) O(XR(0, 5), B + 1.5f * static_cast<float>(i), 1);
}

void KontrolaPlatformi::GenerishiObicne(float B) {
    int r;
    // The bands slide the draw over fixed spans of 25, with Specijalke from 100 up. Below 100 the
    // dense pattern is certain, and below 155 the first three are equally likely. Specijalke joins
    // at B 250 with 50 of 125 draws and from 350 takes 200 of 250.
    if (B < 100) r = random_.Range(0, 25);
    else if (B < 155) r = random_.Range(0, 75);
    else if (B < 250) r = random_.Range(25, 100);
    else if (B < 300) r = random_.Range(25, 150);
    else if (B < 350) r = random_.Range(50, 200);
    else r = random_.Range(50, 300);
    if (r <= 24) {
        PoslednjiUzorak = "GenerishiGusteObicne";
        for (int i = 0; i < 5; ++i) {
            const float y = B + static_cast<float>(i);
            // The draw gives -1 or 0, so an outer platform is bare half the time and otherwise
            // gets the general draw; the middle one is bare.
            O(XR(0, 1), y, random_.Range(-1, 1));
            O(XR(2, 3), y, -1);
            O(XR(4, 5), y, random_.Range(-1, 1));
        }
    } else if (r <= 49) {
        PoslednjiUzorak = "GenerishiNormalObicne";
        for (int i = 0; i < 5; ++i) {
            const float y = B + static_cast<float>(i);
            // The code rises with the row, widening the choice of kinds: the first row can ask for
            // kind 0 alone, the fifth for kinds 0 to 4.
            O(XR(0, 2), y, i + 1);
            O(XR(3, 5), y, i + 1);
        }
    } else if (r <= 74) {
        PoslednjiUzorak = "GenerishiHardObicne";
        for (int i = 0; i < 3; ++i) O(XR(0, 5), B + 1.5f * static_cast<float>(i), 7);
    } else if (r <= 99) {
        PoslednjiUzorak = "GenerishiUltraObicne";
        O(XR(0, 5), B, 1);
        O(XR(0, 5), B + 2, 5);
        // Three single platforms with gaps of 2, where code 8 opens kinds 0 to 7 for the last one.
        O(XR(0, 5), B + 4, 8);
    } else {
        Specijalke(B);
    }
}

void KontrolaPlatformi::Specijalke(float B) {
    // Nine equally likely patterns: the draw gives 0 to 8, so the default branch stands for 8
    // alone.
    switch (random_.Range(0, 9)) {
        case 0:
            PoslednjiUzorak = "ObicneKvadrat";
            O(0, B, 0); O(0, B + 4, 0); O(X(0), B + 1.33f, 0); O(X(5), B + 2.66f, 0);
            break;
        case 1:
            PoslednjiUzorak = "ObicneSrce";
            // Code 29 becomes kind 8, for which the holder places nothing, so that platform stays
            // bare. Code 30 becomes kind 9, a monster subject to the height's chance.
            O(0, B, 29); O(-1, B + 1, 0); O(1, B + 1, 0); O(-1.6f, B + 2, 0); O(1.6f, B + 2, 0);
            O(-1, B + 2.8f, 30); O(1, B + 2.8f, 0); O(0, B + 2.2f, 0);
            break;
        case 2:
            PoslednjiUzorak = "ObicneX";
            O(2, B, 29); O(-1, B + 1, 0); O(1, B + 1, 0); O(0, B + 2, 0); O(-1, B + 3, 0); O(1, B + 3, 0);
            O(-2, B + 4, 29);
            break;
        case 3:
            PoslednjiUzorak = "ObicneShiljak";
            O(X(0), B, 29); F(X(1), B + 0.5f); O(X(2), B + 1, 1); F(X(3), B + 1.5f); O(X(4), B + 2, 1);
            F(X(5), B + 2.5f); O(X(4), B + 3, 1); F(X(3), B + 3.5f); O(X(2), B + 4, 1); F(X(1), B + 4.5f);
            break;
        case 4:
            PoslednjiUzorak = "ObicneKvadrat2";
            O(0, B, 0); O(0, B + 4, 0); F(X(0), B + 1.33f); F(X(5), B + 2.66f); O(X(5), B + 1.33f, 0);
            O(X(0), B + 2.66f, 0);
            break;
        case 5:
            PoslednjiUzorak = "ObicneKvadrat3";
            O(X(0), B, 0); O(X(5), B + 4, 0); L(0, B + 2);
            break;
        case 6:
            PoslednjiUzorak = "ObicneKvadrat4";
            O(X(0), B, 0); O(X(5), B + 4, 0); O(0, B + 2, 0); F(X(0), B + 2); F(X(5), B + 2);
            break;
        case 7:
            PoslednjiUzorak = "ObicneKvadrat5";
            O(X(0), B, 0); O(X(5), B + 4, 0); O(X(0), B + 4, 0); O(0, B + 2, 0); F(X(0), B + 2);
            F(X(5), B + 2); F(X(5), B);
            break;
        default:
            PoslednjiUzorak = "ObicneKvadrat6";
            O(0, B + 4, 0); O(0, B + 2, 0); S(0, B);
            break;
    }
}

void KontrolaPlatformi::GenerishiLazne(float B) {
    // Three patterns with 25 draws each.
    const int r = random_.Range(0, 75);
    if (r <= 24) {
        PoslednjiUzorak = "GenerisiLazneSpec1";
        for (int k = 0; k < 5; ++k) {
            // Rows 0, 2 and 4 go through O, so those platforms lie 2 apart in height, with the
            // general pick-up draw on each.
            if (k % 2 == 0) O(XR(0, 5), B + static_cast<float>(k), 0);
            else F(XR(0, 5), B + static_cast<float>(k));
        }
    } else if (r <= 49) {
        PoslednjiUzorak = "GenerisiLazneSpec4";
        O(-2, B, 30); O(2, B, 21); F(-1, B + 1); F(1, B + 1); O(0, B + 2, 21); F(-1, B + 3); F(1, B + 3);
        O(-2, B + 4, 21); O(2, B + 4, 30);
    } else {
        PoslednjiUzorak = "GenerisiLazneSpec3";
        O(0, B, 0); F(-1, B + 1); F(1, B + 1); O(-1.6f, B + 2, 30); O(1.6f, B + 2, 30); F(-1, B + 2.8f);
        O(1, B + 2.8f, 1); F(0, B + 2.2f);
    }
}

void KontrolaPlatformi::GenerishiPrekidaci(float B) {
    int r = 0;
    // Below 200 there is no draw and r stays 0, which falls to the last branch. From 200 pattern 1
    // can come up, and from 350 pattern 2 as well.
    if (B >= 200) r = B < 350 ? random_.Range(0, 2) : random_.Range(0, 3);
    if (r == 1) {
        PoslednjiUzorak = "GenerishiPrekidaciSpec1";
        S(-2, B); S(2, B + 1); S(0, B + 2); S(-2, B + 3); S(2, B + 4);
    } else if (r == 2) {
        PoslednjiUzorak = "GenerishiPrekidaciSpec2";
        S(-2, B); U(0, B + 2); S(2, B + 4);
    } else {
        PoslednjiUzorak = "GenerishiPrekidaciRandom";
        S(0, B); S(0, B + 1.5f); S(0, B + 3);
    }
}

void KontrolaPlatformi::GenerishiGoreDole(float B) {
    int n;
    // A larger n opens later patterns without closing the earlier ones, so each earlier one grows
    // rarer. At 50 the first is certain; at 250 it has one chance in five. At 500 all have one in
    // ten except Spec2, whose span from 100 to 199 gives it two.
    if (B < 275) n = 50;
    else if (B < 315) n = 75;
    else if (B < 350) n = 100;
    else if (B < 400) n = 250;
    else if (B < 450) n = 350;
    else n = 500;
    const int r = random_.Range(0, n);
    // Lets a pattern be written as offsets, with x taken as it stands and y counted up from B.
    const auto at = [&](std::initializer_list<Spot> spots) {
        for (const Spot& s : spots) U(s.x, B + s.y);
    };
    if (r <= 49) {
        PoslednjiUzorak = "GenerishiGoreDoleRandom";
        U(XR(0, 5), B + 0.5f);
        U(XR(0, 5), B + 2.5f);
    } else if (r <= 99) {
        PoslednjiUzorak = "GenerishiGoreDoleSpec1";
        at({{0, 0}, {-2, 0}, {2, 0}, {0, 2}, {-2, 2}, {2, 2}});
    } else if (r <= 199) {
        PoslednjiUzorak = "GenerishiGoreDoleSpec2";
        L(0, B); U(X(0), B + 2.5f); U(X(5), B + 2.5f);
    } else if (r <= 249) {
        PoslednjiUzorak = "GenerishiGoreDoleSpec3";
        at({{0, 0}, {-2, 0.5f}, {2, 1}, {-1, 1.5f}, {1, 2}, {0, 2.5f}, {-2, 3}, {2, 3.5f}});
    } else if (r <= 299) {
        PoslednjiUzorak = "GenerishiGoreDoleSpec4";
        at({{-2, 0}, {2, 0}, {-1, 0.75f}, {1, 0.75f}, {0, 1.5f}, {-1, 2.25f}, {1, 2.25f}, {-2, 3}, {2, 3}});
    } else if (r <= 349) {
        PoslednjiUzorak = "GenerishiGoreDoleSpec5";
        at({{0, 0}, {-1, 1}, {1, 1}, {-1.6f, 2}, {1.6f, 2}, {-1, 2.8f}, {1, 2.8f}, {0, 2.2f}});
    } else if (r <= 399) {
        PoslednjiUzorak = "GenerishiGoreDoleSpec6";
        at({{0, 0}, {-2, 0}, {2, 0}, {-2, 1}, {0, 2}, {-2, 2}, {2, 2}});
    } else if (r <= 449) {
        PoslednjiUzorak = "GenerishiGoreDoleSpec7";
        at({{0, 0}, {-2, 0}, {2, 0}, {-2, 1}, {2, 1}, {0, 2}, {-2, 2}, {2, 2}});
    } else {
        PoslednjiUzorak = "GenerishiGoreDoleSpec8";
        at({{0, 0}, {-2, 0}, {2, 0}, {-2, 1}, {-2, 2}});
    }
}

void KontrolaPlatformi::GenerishiLevoDesno(float B) {
    int r;
    // The ranges overlap the pattern spans on purpose of weight: from 175 up to 215 the draw is 10
    // to 49, giving the first pattern 15 chances in 40 and Spec1 25. From 215 the first is gone,
    // Spec1 keeps 10 in 60 and the other two have 25 each.
    if (B < 175) r = random_.Range(0, 25);
    else if (B < 215) r = random_.Range(10, 50);
    else r = random_.Range(40, 100);
    // Takes pairs of a column index from 0 to 5 and a height above B.
    const auto cols = [&](std::initializer_list<std::pair<int, float>> spots) {
        for (const auto& [c, dy] : spots) L(X(c), B + dy);
    };
    if (r <= 24) {
        PoslednjiUzorak = "GenerishiLevoDesnoObicne";
        for (int i = 0; i < 2; ++i) L(XR(1, 4), B + 2.5f * static_cast<float>(i));
    } else if (r <= 49) {
        PoslednjiUzorak = "GenerishiLevoDesnoSpec1";
        cols({{2, 0}, {3, 0}, {1, 1}, {4, 1}, {0, 2}, {5, 2}, {1, 3}, {4, 3}, {2, 4}, {3, 4}});
    } else if (r <= 74) {
        PoslednjiUzorak = "GenerishiLevoDesnoSpec2";
        cols({{2, 0}, {3, 0}, {1, 1}, {4, 1}, {1, 3}, {4, 3}, {2, 4}, {3, 4}});
    } else {
        PoslednjiUzorak = "GenerishiLevoDesnoSpec3";
        L(0, B); L(0, B + 2); L(0, B + 4);
    }
}

void KontrolaPlatformi::GenerishiLevoDesno2(float B) {
    // True for 50 to 99, so half the groups get the two extra rows at B + 1 and B + 3, between the
    // three that are laid either way.
    const bool withFakes = random_.Range(0, 100) > 49;
    PoslednjiUzorak = withFakes ? "GenLevoDesno2SaLazne" : "GenLevoDesno2";
    L2(0, B); L2(0, B + 2); L2(0, B + 4);
    if (withFakes) {
        F2(0, B + 1);
        F2(0, B + 3);
    }
}

void KontrolaPlatformi::GenerishiNestajajuce(float B) {
    int n;
    // Works as in GenerishiGoreDole: n decides how many patterns are open. At 150 the first three
    // have 25 draws each and Spec4 has 75; at 300 Spec5 is the likeliest with 100, and Spec6 has
    // the last 50.
    if (B < 75) n = 50;
    else if (B < 215) n = 75;
    else if (B < 250) n = 100;
    else if (B < 300) n = 150;
    else if (B < 350) n = 200;
    else n = 300;
    const int r = random_.Range(0, n);
    if (r <= 24) {
        PoslednjiUzorak = "GenerishiNestajajuceSpec1";
        // Nine platforms half a unit apart, from B to B + 4, with the second, fifth and eighth
        // armed.
        for (int i = 0; i < 9; ++i) V(XR(0, 5), B + 0.5f * static_cast<float>(i), i == 1 || i == 4 || i == 7);
    } else if (r <= 49) {
        PoslednjiUzorak = "GenerishiNestajajuceSpec2";
        for (int i = 0; i < 5; ++i) V(XR(0, 5), B + static_cast<float>(i), i == 2);
    } else if (r <= 74) {
        PoslednjiUzorak = "GenerishiNestajajuceSpec3";
        // Marks the armed columns of the bottom row, the middle two. The top row uses the
        // opposite, so its outer four are armed and no column is armed in both rows.
        const bool low[6] = {false, false, true, true, false, false};
        for (int c = 0; c < 6; ++c) V(X(c), B, low[c]);
        for (int c = 0; c < 6; ++c) V(X(c), B + 4, !low[c]);
        V(X(0), B + 1.33f); V(X(5), B + 1.33f, true); V(X(0), B + 2.66f, true); V(X(5), B + 2.66f);
    } else if (r <= 149) {
        PoslednjiUzorak = "GenerishiNestajajuceSpec4";
        V(0, B); V(-1, B + 1, true); V(1, B + 1); V(-1.6f, B + 2); V(1.6f, B + 2, true); V(-1, B + 2.8f);
        V(1, B + 2.8f, true); V(0, B + 2.2f, true);
    } else if (r <= 249) {
        PoslednjiUzorak = "GenerishiNestajajuceSpec5";
        V(-2, B); V(2, B, true); V(-1, B + 1, true); V(1, B + 1); V(0, B + 2); V(-1, B + 3, true);
        V(1, B + 3); V(-2, B + 4); V(2, B + 4, true);
    } else {
        PoslednjiUzorak = "GenerishiNestajajuceSpec6";
        V(X(0), B); F(X(1), B + 0.5f); V(X(2), B + 1); F(X(3), B + 1.5f); V(X(4), B + 2); F(X(5), B + 2.5f);
        // The platform at B + 3 is the one armed in this pattern.
        V(X(4), B + 3, true); F(X(3), B + 3.5f); V(X(2), B + 4); F(X(1), B + 4.5f);
    }
}
