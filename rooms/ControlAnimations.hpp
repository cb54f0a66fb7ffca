#pragma once
// A second, self-contained pet animation controller: its own table of clips written to
// the animator's "BrojAnimacije", its own need-driven idle choice with thought bubbles,
// and one operation per reaction, each taking at most one argument so that a scene can
// bind them to touch areas or clip events. The house's pet is driven by AnimController;
// this one stands on its own object for scenes that choose it.
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Task.hpp"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

class ControlAnimations : public engine::Component {
public:
    struct Animacija {
        std::string name;
        int animIndex = 0;
        float animLength = 1;
        bool multipleTimesAnim = true;
        bool forbidClick = true;
        bool comesIntoIdle = true;
        bool gotSound = false;
        int soundIndex = 0;
        float soundLatency = 0;
    };
    // Every clip number the operations ask for is below this.
    static constexpr int kRequiredRows = 72;
    static constexpr int kMaxRows = 256;
    static constexpr const char* kTableResource = "Animations/control_animations.xml";

    struct Table {
        std::vector<Animacija> rows;
        std::vector<std::string> errors;  // each was logged and replaced by a safe value
    };
    // Rows by their "index" attribute, 0 up; a missing row below kRequiredRows is an error
    // and plays as an empty clip of one second.
    static Table ParseTable(std::string_view xml);
    static Table LoadTable(const std::string& resource = kTableResource);

    static bool forbidClick;

    std::vector<Animacija> animArray;
    engine::Animator* avatarAnimator = nullptr;
    std::string animatorVarName = "BrojAnimacije";
    bool blockListening = false;
    int standardIdleNo = 0, pissIdleNo = 0, hungryIdleNo = 0, tiredIdleNo = 0, dirtyIdleNo = 0, listeningIdleNo = 0,
        dirtyIdleNoiZubi = 0;
    int sickIdleNo = 0;
    int activeAnimIndex = 0;
    float latencyS = 0;
    engine::GameObject* listeningObj = nullptr;
    std::vector<engine::GameObject*> bubbles;      // bedroom
    std::vector<engine::GameObject*> bubblesRest;  // the other rooms
    bool bubbleOn = false;
    int brojUdaracaGlava = 0;
    bool prvaPadaUNesvest = true;
    float vremeMazenja = 0;
    engine::GameObject* kuhinjaSoba = nullptr;
    engine::GameObject* spavacaSoba = nullptr;
    engine::ParticleSystem* splash1 = nullptr;
    engine::ParticleSystem* splash2 = nullptr;
    engine::GameObject *egg1 = nullptr, *egg2 = nullptr, *cake1 = nullptr, *cake2 = nullptr;
    engine::GameObject *thermoMGame = nullptr, *platoGame = nullptr, *carrotGame = nullptr;

    ControlAnimations();
    void Start() override;

    // Reactions.
    void PustiObicanIdle();
    void KlikNaGlavu();
    void KlikNaStomak();
    void KlikNaLevuRuku();
    void KlikNaDesnuRuku();
    void KlikNaDesnuNogu();
    void KlikNaLevuNogu();
    void KlikNaUsi();
    void PoceoGolicanje();
    void PustiMazenjeEx1();
    void ZavrshioGolicanje();
    void ZavrshioGolicanjeIzLevelUp();
    void Pisanje();
    void KlikNaDesnuNoguDokKaki();
    void KlikNaLevuNoguDokKaki();
    void OlaksaoSe();
    void NeceViseDajede();
    void JedeKrace();
    void Kaki();
    void TrljaSapunom();
    void TusiraSe();
    void KadSeOkupa();
    void NaspavaoSe();
    void NijeSeNaspavao();
    void SpavaLoop();
    void PripremaSpavanja();
    void PrekidSpavanja();
    void PlayComing();
    void Jedenje();
    void PKMIdle();
    void PKMIzabraoKamen();
    void PKMIzabraoPapir();
    void PKMIzabraoMakaze();
    void PKMPobedio();
    void PKMNereseno();
    void PKMIzgubio();
    void LevelUpAnim();
    void MenjaStajling();
    void PromenioOdecu();
    void PromenioDecorSoba();
    void CarrotOn();
    void IdleBedroomHappy();
    void IdleBedroomBorred();
    void BolestanJeNece();

    // Idle choice and the rest.
    void PlayIdle(std::string whereFrom);
    void PlayAnimBre(int anim);
    void ListeningOff();
    void BlockListeningCauseOfSound();
    void StopWaiting(bool arg);
    void ResetIdleCounters();
    void BubblesOff();
    void TurnOnBubbleBedroom(int i);
    void TurnOnBubbleRest(int i);
    void UpaliCakeIliEgg();
    void VratiBrojUdarca();
    void BorredAnim();

    void SeedRandom(unsigned seed) { rng_.seed(seed); }
    // The clips started, oldest first (bounded).
    const std::vector<int>& playedClips() const { return played_; }

private:
    const Animacija& Row(int anim) const;
    // The three steps most reactions share: stop the return to idle, play, reset the idle count.
    void React(int anim);
    void Play(int anim);
    void ListeningCheck(const std::string& whereFrom, bool bubbleCondition);
    void OddListen(const std::string& whereFrom);
    void SetParam(int value);
    int Draw100();
    static bool Shown(const engine::GameObject* g);
    static void Show(engine::GameObject* g, bool on);
    engine::Task PlayAnim(int anim);
    engine::Task Wait(float length);
    engine::Task PlaySoundWithLatency(int sound, float latency);
    engine::Task WaitAndSplash();
    engine::Task MazenjeEx1();
    engine::Task JedenjeTask();
    engine::Task CarrotTask();
    engine::Task StopWaitingLater(bool again);
    engine::Task BorredAnimTask();

    std::mt19937 rng_{0xc0a7u};
    std::vector<int> played_;
};
