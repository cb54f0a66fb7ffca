#pragma once
// The jumper's rules apart from its body: which contact counts, the points it
// pays, and the timed power-ups and flight windows, all on game time.
#include <algorithm>
#include <string>
#include <vector>

class PudlaPravila {
public:
    static constexpr float kBounce = 13.7f;
    static constexpr float kFederSpeed = 21.0f;
    static constexpr float kOdskocnaSpeed = 30.0f;
    static constexpr float kGravitacija = 20.0f;
    // How far a plain bounce lifts the jumper's centre: the widest gap between
    // platforms it can climb.
    static constexpr float kDometOdskoka = kBounce * kBounce / (2.0f * kGravitacija);
    // After its climb the rocket flickers out for this long, the propeller for its own.
    static constexpr double kRaketaGasenje = 0.4;
    static constexpr double kElisaGasenje = 0.5;

    // The points table.
    static constexpr int kPoeniVisina = 8;
    static constexpr int kPoeniNovaPlatforma = 20;
    static constexpr int kPoeniPrekidac = 21;
    static constexpr int kPoeniFeder = 34;
    static constexpr int kPoeniOdskocna = 60;
    static constexpr int kPoeniKoska = 2;
    static constexpr int kPoeniMonsterOdozgo = 24;
    static constexpr int kPoeniMonsterStit = 11;
    static constexpr int kPoeniPomoc = 15;

    float PoeniBroj = 0.0f;
    float PozicijaPrethodnaPlatforma = -10.0f;
    float PozicijaZaPravljenje = 0.0f;
    bool Mrtav = false;
    bool UbioGaMonster = false;
    int coins = 0;

    float DuzinaStit = 5.0f;
    float DuzinaMagnet = 5.0f;
    float DuzinaDupli = 5.0f;
    float DuzinaElisa = 5.0f;
    float DuzinaRaketa = 5.0f;

    // The five level preferences pick each duration from {5, 6, 7, 8, 9};
    // a level outside 0..4 keeps the 5 s default.
    void LoadDurations(int nivoStit, int nivoMagnet, int nivoDupli, int nivoElisa, int nivoRaketa);

    // What a contact asks the jumper's body and the scene to do.
    struct Effect {
        bool counted = false;     // the contact did something
        float vy = 0.0f;          // new vertical speed, when setVy
        bool setVy = false;
        bool switchOff = false;   // the touched object (or the monster) goes back to its pool
        bool died = false;
        std::string message;      // sent to the touched object's parent ("PromeniStanje", ...)
        int sound = -1;
    };

    struct At {
        float x;
        float y;
    };
    // A trigger contact by the touched object's name, with the jumper's
    // centre, the object's place and the jumper's vertical speed.
    // viaMagnet: the contact came through the magnet's wide collider.
    Effect Contact(const std::string& name, At jumper, At object, float vy, double now, bool viaMagnet = false);

    // The landing rule: falling, the surface more than `below` under the
    // centre and closer than `side` sideways.
    static bool Landed(float dx, float dy, float vy, float below = 0.2f, float side = 0.6f);
    // The magnet's collider pulls coins and bones; nothing else reaches that far.
    static bool MagnetReaches(const std::string& name) { return name == "CoinJedan" || name == "Koska"; }

    float Direction = 0.0f;
    float pommm = 0.0f;
    bool Levo = true;
    float Granica = -2.8f;  // world x of the screen's left edge

    // One physics step of steering: tilt is the accelerometer's x (the A
    // and D keys give -1 and 1). Returns the jumper's new x, wrapped to the
    // opposite edge once it leaves the screen. *turned: the facing flipped.
    float Steer(float tilt, float x, bool* turned = nullptr);

    // Called every physics step with the jumper's height; true when a group
    // must be laid, with the previous trigger height in *previous.
    bool HeightStep(float height, double now, float* previous);

    // Every increment is doubled while double points run.
    void Add(int points, double now) { PoeniBroj += static_cast<float>(Dupli(now) ? points * 2 : points); }

    bool Stit(double now) const { return now < stitDo_; }
    // What keeps monsters off: a shield, or the revive window's own protection.
    bool Zasticen(double now) const { return Stit(now) || Ozivljavanje(now); }
    bool Magnet(double now) const { return now < magnetDo_; }
    bool Dupli(double now) const;
    bool FederAktivan(double now) const { return now < federDo_; }
    bool OdskocnaAktivna(double now) const { return now < odskocnaDo_; }
    bool RaketaAktivna(double now) const { return now < raketaDo_; }
    bool ElisaUkljucena(double now) const { return now < elisaDo_; }
    bool Ozivljavanje(double now) const { return now < ozivljavanjeDo_; }
    bool Leti(double now) const {
        return FederAktivan(now) || OdskocnaAktivna(now) || RaketaAktivna(now) || ElisaUkljucena(now);
    }
    // The generator lays easy rows while the jumper flies or is reviving.
    bool LetiIliOzivljava(double now) const { return Leti(now) || Ozivljavanje(now); }

    void StitPokupljen(double now) { stitDo_ = now + DuzinaStit; }
    void MagnetPokupljen(double now) { magnetDo_ = now + DuzinaMagnet; }
    void DupliPokupljen(double now);
    // A period ended by name before its time.
    void PrekiniStit(double now) { stitDo_ = std::min(stitDo_, now); }
    void PrekiniMagnet(double now) { magnetDo_ = std::min(magnetDo_, now); }
    void PrekiniDupli(double now) { dupliEnds_.push_back(now); }
    void Ozivi(double now) { ozivljavanjeDo_ = now + 2.0; Mrtav = false; }

    // A power-up's visual in its closing second: off, on, off, on, off, on at
    // 0.1, 0.1, 0.2, 0.2, 0.2 s. `left` is the time to the power-up's end.
    static bool BlinkVisible(double left);

    // The end of each period, for the visuals.
    double StitDo() const { return stitDo_; }
    double MagnetDo() const { return magnetDo_; }

private:
    double stitDo_ = -1.0, magnetDo_ = -1.0, federDo_ = -1.0, odskocnaDo_ = -1.0;
    double raketaDo_ = -1.0, elisaDo_ = -1.0, ozivljavanjeDo_ = -1.0;
    double dupliOd_ = -1.0;
    std::vector<double> dupliEnds_;
};
