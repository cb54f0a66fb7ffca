#pragma once
// The run of the monkeys game without its scene: throws and the speed-ups they
// bring, the choice of the next shot, what a projectile's contact means, the
// revive that keeps throwing blocked until it is answered, and the end of the run.
#include <functional>
#include <string_view>

class MajmuniIgra {
public:
    enum class Hitac { Banana, Smanjivanje, Bomba };
    enum class Majmun { Gore = 0, Dole = 1 };
    // What became of a projectile's contact.
    enum class Ishod {
        Nista,          // a stray contact: nothing scored, throwing open again
        Novcici,        // coins scored, the run goes on
        PonudaOzivlj,   // a miss with the revive offered: throwing blocked until it is answered
        Kraj,           // a miss that ends the run
        KrajVecTece,    // a miss after the end sequence already started
    };
    using Slucajno = std::function<int(int n)>;  // 0..n-1

    static constexpr float kPocetnaBrzinaOkretanja = 130;
    static constexpr int kBombaProcenat = 10, kSmanjivanjeProcenat = 15;

    // Run state.
    int brojMetkova = 0, scoreBroj = 0, coinsBroj = 0, rand = 0;
    float brzinaOkretanja = kPocetnaBrzinaOkretanja;
    float brzinaMajmunaGore = 1, brzinaMajmunaDole = 1, muzikaPitch = 1;
    bool KretanjeMajmuna = false, aktivnaBomba = false, aktivnoSmanjivanje = false, blokirajPucanje = false;
    bool StartStopNivo = false, zastaniStartStop = false, pauza = false, krajIgre = false, podesiEkran = false;
    bool gamePlay = true, tutorijal = false, jednomUpaliReviev = true;
    bool smanjen[2] = {false, false};

    explicit MajmuniIgra(Slucajno rnd, bool testmod = false);

    // Whether a tap throws now.
    bool MozeDaBaci(bool pauzaEkranPrikazan, bool nativniOglasAktivan) const;
    // A throw: counts it, rolls the next shot's number, applies the speed-ups;
    // returns the shot thrown. Throwing stays blocked until the projectile's contact.
    Hitac Baci();
    // A projectile's contact with the object of that name. `imaVideo` is asked at
    // each miss (it checks with the hub) whether a rewarded video is ready for the revive.
    Ishod Dodir(Hitac h, std::string_view ime, const std::function<bool()>& imaVideo);
    // The revive was watched: play goes on with everything as it was.
    void Ozivljen();
    // The end sequence; false when it had already started.
    bool Kraj();
    Hitac napunjen() const;
    // The coins the game-over screen pays into the mini-game pool: the run's coins
    // the first time, nothing after, however often the screen is shown.
    int Isplata();
    // The high score to keep after a run of `poeni` points.
    static int Rekord(int stari, int poeni) { return poeni > stari ? poeni : stari; }

private:
    Ishod Promasaj(const std::function<bool()>& imaVideo);
    void SledeciHitac();
    Slucajno rnd_;
    bool isplaceno_ = false;
};
