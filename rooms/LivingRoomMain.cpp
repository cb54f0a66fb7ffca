/*
 * Connects the room's tappable objects with dialogs, scenes and the hub object "Comunication",
 * which is reached by message name. The chest works as a request and an answer: CheckForVideos
 * sends the question, and VideosChecked later shows or hides the chest by ConstSet::hasVideo. Taps
 * pass IsTapTarget first and are then dispatched by Tapped. Bubble checks take turns through
 * nat_bubble, which is flipped at each check and restored when the check was refused.
 */
#include "rooms/LivingRoomMain.hpp"

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "engine/Engine.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "ui/ControlFlow.hpp"

using BubbleType = ControlBubbles::type;

LivingRoomMain::LivingRoomMain() {
    Expose("DeaktivirajKovceg", &LivingRoomMain::DeaktivirajKovceg);
    Expose("AktivirajKovceg", &LivingRoomMain::AktivirajKovceg);
    Expose("CheckForVideos", &LivingRoomMain::CheckForVideos);
    Expose("VideosChecked", &LivingRoomMain::VideosChecked);
    Expose("ClickedOnPresent", &LivingRoomMain::ClickedOnPresent);
    Expose("PrikaziDijalogPreVidea", &LivingRoomMain::PrikaziDijalogPreVidea);
    Expose("PustiVideo", &LivingRoomMain::PustiVideo);
    Expose("CheckAndShowBubble", &LivingRoomMain::CheckAndShowBubble);
    Expose("HideBubble", &LivingRoomMain::HideBubble);
    Expose("GameConsoleClicked", &LivingRoomMain::GameConsoleClicked);
    Expose("DentistConsoleClicked", &LivingRoomMain::DentistConsoleClicked);
}

void LivingRoomMain::OnEnable() {
    RoomFrame::OnEnable();
    // The chest stays hidden until the hub says a video is there.
    if (!EnergyControllerTutorial::isTutorial) {
        DeaktivirajKovceg();
        CheckForVideos();
    }
}

// Only the return from a pause matters: what was known about videos before it may be stale, so the
// chest hides until a new answer.
void LivingRoomMain::OnApplicationPause(bool paused) {
    if (paused || EnergyControllerTutorial::isTutorial) return;
    DeaktivirajKovceg();
    CheckForVideos();
}

void LivingRoomMain::Update() {
    RoomFrame::Update();
    const float now = engine::Time::time();
    // Zero forces a check on the first frame. After that, a check at time 10 with the step of 2
    // sets 12, and the next one runs on the first frame past 12.
    if (checkTimeForChest < now || checkTimeForChest == 0) {
        checkTimeForChest = now + stepForChestCheck;
        CheckForVideos();
    }
}

void LivingRoomMain::DeaktivirajKovceg() {
    if (Kovceg) Kovceg->SetActive(false);
}
void LivingRoomMain::AktivirajKovceg() {
    if (Kovceg) Kovceg->SetActive(true);
}

void LivingRoomMain::CheckForVideos() { engine().SendMessageTo("Comunication", "ProveriVideoReklame", std::string("Kovceg")); }

void LivingRoomMain::VideosChecked() {
    if (ConstSet::hasVideo) AktivirajKovceg();
    else DeaktivirajKovceg();
}

void LivingRoomMain::ClickedOnPresent() {
    // The receiver is looked up first, so videoType is not changed for a request that nobody would
    // take.
    if (!engine().FindNeeded("Comunication", "ProveriVideoReklamePreDijaloga")) return;
    ConstSet::videoType = ConstSet::VideoAdType::TreasureChest;
    engine().SendMessageTo("Comunication", "ProveriVideoReklamePreDijaloga", std::string("aaa"));
}

void LivingRoomMain::PrikaziDijalogPreVidea() {
    if (!ControlFlowTransform) return;
    if (auto* cf = ControlFlowTransform->gameObject().GetComponent<ControlFlow>()) cf->DialogWatchVideoForCoins();
}

void LivingRoomMain::PustiVideo() {
    if (!engine().FindNeeded("Comunication", "PustiVideoReklame")) return;
    ConstSet::videoType = ConstSet::VideoAdType::TreasureChest;
    engine().SendMessageTo("Comunication", "PustiVideoReklame");
    // The offer is taken down once the video is requested; a later VideosChecked can bring it
    // back.
    DeaktivirajKovceg();
}

// The order is the priority: a pet both sick and hungry gets the Sick bubble, and hunger shows
// only after the two flags above it are clear.
int LivingRoomMain::NeedBubble() {
    if (ConstSet::isSick) return int(BubbleType::Sick);
    if (ConstSet::isGonnaPiss) return int(BubbleType::Piss);
    if (ConstSet::isHungry) return int(BubbleType::Hungry);
    if (ConstSet::isTired) return int(BubbleType::Tired);
    if (ConstSet::isBored) return int(BubbleType::Borred);
    return int(BubbleType::NativeAd);
}

void LivingRoomMain::CheckAndShowBubble() {
    const bool needTurn = nat_bubble;
    nat_bubble = !nat_bubble;
    // Starting from true, a hungry pet gets Hungry, NativeAd, Hungry and so on. A pet with no
    // needs gets NativeAd on both turns.
    const int kind = needTurn ? NeedBubble() : int(BubbleType::NativeAd);
    // The member ControlBubbles hides the class of the same name, hence the leading :: in the
    // lookup below. The flag is cleared before ShowBubble runs.
    if (kind == int(BubbleType::NativeAd) && ControlBubbles)
        if (auto* b = ControlBubbles->gameObject().GetComponent<::ControlBubbles>()) b->bedroomNativeAd = false;
    ShowBubble(kind);
    // A check the listening pet refused comes again with the same turn.
    if (refusedForListening()) nat_bubble = needTurn;
}

void LivingRoomMain::HideBubble() { HideAllBubbles(); }

void LivingRoomMain::GameConsoleClicked() {
    ControlFlow* cf = ControlFlowTransform ? ControlFlowTransform->gameObject().GetComponent<ControlFlow>() : nullptr;
    // Sickness ends the method early, so neither the log event nor the mini-games screen follows.
    if (ConstSet::isSick) {
        HideBubble();
        if (cf) cf->DialogToSick();
        return;
    }
    engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("Ulazi u Mini Games sa konzole"));
    if (cf) cf->FullScreenMiniGames();
}

void LivingRoomMain::DentistConsoleClicked() {
    // The office leaves for the house: from the tutorial it would skip the player
    // past the lesson, so the console does nothing there.
    if (EnergyControllerTutorial::isTutorial) return;
    // A second tap within the half second restarts the wait, so the scene is loaded once, counted
    // from the last tap.
    StopTask("GoToDentist");
    StartTask("GoToDentist", GoToDentist());
}

engine::Task LivingRoomMain::GoToDentist() {
    co_await engine::WaitSeconds(kDentistDelay);
    engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("Ordinacija sa konzole"));
    engine::SceneManager::LoadScene(kDentistScene);
}

bool LivingRoomMain::IsIn(const std::vector<engine::Transform*>& parts, engine::GameObject* g) const {
    // Empty slots in the list are skipped, since taking gameObject() of a null entry would crash.
    for (auto* t : parts)
        if (t && &t->gameObject() == g) return true;
    return false;
}

bool LivingRoomMain::IsTapTarget(engine::GameObject* g) const {
    // A mini-game or the dentist would leave the tutorial half done: the consoles wait for its end.
    if (IsIn(gameConsoleButtons, g) || IsIn(dentistConsoleButtons, g)) return !EnergyControllerTutorial::isTutorial;
    // The null test on Kovceg matters: without it a null g would equal an unassigned chest and
    // count as a target.
    return g == Kovceg && Kovceg && !EnergyControllerTutorial::isTutorial;
}

// It tests the same groups as IsTapTarget; a new tappable object has to be added to both.
void LivingRoomMain::Tapped(engine::GameObject* g) {
    if (IsIn(gameConsoleButtons, g)) GameConsoleClicked();
    else if (IsIn(dentistConsoleButtons, g)) DentistConsoleClicked();
    else if (g == Kovceg) ClickedOnPresent();
}
