/*
 * Turns the house's plain dialog frames into finished dialogs and ties each to the component that
 * runs it. BuildDialogs checks the slots it needs, then hands each dialog to a builder that calls
 * Restyle for the look, Attach for the component and its shared links, and Body, Icon and Button
 * for the contents. The other entry points make the start gate and list the scene roots it looks
 * after, hang two microphone prompts on the hub object, and build two rating questions from frames
 * made on the spot.
 */
#include "scenes/DialogBuilder.hpp"

#include <algorithm>
#include <string>

#include "core/CoinsController.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "scenes/SceneParts.hpp"
#include "services/Comunication.hpp"
#include "ui/CarrotDialog.hpp"
#include "ui/CheckInternetConnDialog.hpp"
#include "ui/LockedUntilLevelDialog.hpp"
#include "ui/MicrophoneiOSDialog.hpp"
#include "ui/MikrofonEkranPrvaScenaAndroid.hpp"
#include "ui/MikrofonEkranPrvaScenaAndroid2.hpp"
#include "ui/NotEnoughCoinsDialog.hpp"
#include "ui/NotifPermDialog.hpp"
#include "ui/PermissionsCheckThenStart.hpp"
#include "ui/FirstStart.hpp"
#include "ui/FitText.hpp"
#include "ui/Rate2Dialog.hpp"
#include "ui/Rate2DialogEntryScena.hpp"
#include "ui/RateDialog.hpp"
#include "ui/RateDialogEntryScena.hpp"
#include "ui/RewardDialog.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/TextIds.hpp"
#include "ui/TooSickDialog.hpp"
#include "ui/TooTiredDialog.hpp"
#include "ui/TryTheseDialog.hpp"
#include "ui/VolumeDialog.hpp"
#include "ui/WatchVideoAfterShowerDialog.hpp"
#include "ui/WatchVideoForCoinsDialog.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr Color kOutlineInk{0.36f, 0.23f, 0.18f, 1};
constexpr Color kCream{1, 0.96f, 0.88f, 1};
constexpr Color kWhite{1, 1, 1, 1};
// Dialogs draw from 60 (dim, card) upwards; the house built their title at 63 and X at 64.
constexpr int kIconOrder = 62;
// Buttons share an order with the title, and their labels and small icons sit two above, so a
// label is drawn over its own button.
constexpr int kButtonOrder = 63;
constexpr int kLabelOrder = 65;

constexpr Vec2 kCard{4.8f, 3.8f};
constexpr float kCardY = 0.2f;
constexpr float kCardTop = kCardY + kCard.y / 2;
// The card's coloured band takes the top 70 of its 340 units.
constexpr float kTitleY = kCardTop - kCard.y * 35.0f / 340.0f;
constexpr float kBodyY = 1.0f;
// A body line's height (22 pixels at the text's line spacing).
constexpr float kBodyLine = 0.3f;
// The card's title band is drawn in its art: 70 of its 340 units from the top.
constexpr float kTitleBandBottom = kCardTop - kCard.y * 70.0f / 340.0f;
// A standard button here reaches down to -1.15 - 0.39 = -1.54, just inside the card's lower edge
// at -1.7.
constexpr float kButtonY = -1.15f;
constexpr Vec2 kButton{2.1f, 0.78f};
// About as many columns as the card's inner width holds at the body's size.
constexpr int kBodyColumns = 34;
constexpr int kTitleColumns = 26;

// Accepts a null parent and returns null when no child has the name, so callers can look up
// optional parts with a single check.
GameObject* ChildNamed(GameObject* g, const char* name) {
    Transform* t = g ? g->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// The text starts empty. It is filled in through AddPanelText, by a text reader, or by the dialog
// component that is given the TextMesh.
TextMesh* Label(GameObject* g, int size, Color c, int order) {
    TextMesh* t = Text(g, "", size, c, order);
    t->lineSpacing = 1.1f;
    return t;
}

GameObject* Icon(Engine& e, GameObject* parent, const std::string& name, const std::string& art, Vec3 pos, Vec2 size,
                 int order = kIconOrder) {
    GameObject* g = Object(e, name, pos, parent);
    Sprite(g, art, size, kWhite, order);
    return g;
}

// A button: its art, a box the finger hits, and a label in the player's language.
GameObject* Button(Engine& e, GameObject* screen, GameObject* parent, const std::string& name, const std::string& art,
                   Vec3 pos, Vec2 size, int labelEntry, Color labelColour = kCream) {
    // parent is what the button hangs from, while screen is the object whose panel texts get the
    // label; the calls in this code pass the same dialog for both. The label may be as wide as the
    // button less 0.45, so a 2.1 button leaves it 1.65.
    GameObject* b = Object(e, name, pos, parent);
    Sprite(b, art, size, kWhite, kButtonOrder);
    Hit(b, size);
    // A negative entry means no label, as for the smiley faces, the sick icons and the potion
    // button, which brings its own contents.
    if (labelEntry >= 0) {
        GameObject* label = Object(e, "Label", {0, 0.03f, -0.01f}, b);
        Label(label, 24, labelColour, kLabelOrder);
        AddPanelText(screen, label, labelEntry, name + " label");
        // A label keeps to one line: a long one is drawn smaller.
        label->AddComponent<FitText>()->maxWidth = size.x - 0.45f;
    }
    return b;
}

// A button's label moved over to make room for the icon at its left.
void NextToIcon(GameObject* button) {
    GameObject* label = ChildNamed(button, "Label");
    if (!label) return;
    label->transform().SetLocalPosition({0.25f, 0.03f, -0.01f});
    // On a 2.8 button the width goes from 2.35 to 1.75. Centred on 0.25, the label then starts at
    // about -0.63, clear of the video icon, which ends at -0.8. The width is reduced from its
    // present value, so a second call would narrow it again.
    if (auto* fit = label->GetComponent<FitText>()) fit->maxWidth -= 0.6f;
}

// y is the middle of the first line; the object itself is placed at that line's upper edge. For
// the default of 1.0 that is 1.15, below the limit of about 1.26, so the limit takes effect only
// when y goes above roughly 1.1.
GameObject* Body(Engine& e, GameObject* dialog, int entry, float y = kBodyY) {
    // Hung from just under the title band: a language that needs more lines grows
    // downwards, never under the band.
    const float top = std::min(y + kBodyLine / 2, kTitleBandBottom - 0.06f);
    GameObject* body = Object(e, "Body", {0, top, -0.02f}, dialog);
    TextMesh* t = Label(body, 22, kOutlineInk, kLabelOrder);
    // The upper anchor makes the object's position the top edge of the text, which the placement
    // above relies on.
    t->anchor = TextAnchor::UpperCenter;
    auto* fit = body->AddComponent<FitText>();
    fit->maxWidth = kCard.x - 0.6f;
    // This gives 0.55, so a text that begins at 1.15 ends at 0.6 or higher.
    fit->maxHeight = 2 * kBodyLine - 0.05f;  // two lines above the picture under it
    AddPanelText(dialog, body, entry, "body", kBodyColumns);
    return body;
}

// The parts of a dialog that builders need later. x and title may be null when the dialog has no
// child of that name, so they are checked before use.
struct Frame {
    GameObject* root = nullptr;
    GameObject* x = nullptr;
    GameObject* title = nullptr;
};

// The house's plain frame becomes the card of the house style; the dialog's own
// component takes over its X and the back key.
Frame Restyle(GameObject* dialog) {
    // Finds the parts by their child names, "Dim", "Box", "Title" and "X", and leaves out those
    // that are absent. It has to run before Attach, which takes the X from the Frame it returns.
    Frame f;
    f.root = dialog;
    if (auto* frame = dialog->GetComponent<ScreenFrame>()) frame->SetEnabled(false);
    if (GameObject* dim = ChildNamed(dialog, "Dim"))
        if (auto* s = dim->GetComponent<SpriteRenderer>()) {
            s->sprite = "Dialogs/dim";
            s->color = kWhite;
        }
    if (GameObject* box = ChildNamed(dialog, "Box")) {
        box->transform().SetLocalPosition({0, kCardY, 0.05f});
        if (auto* s = box->GetComponent<SpriteRenderer>()) {
            s->sprite = "Dialogs/card";
            s->size = kCard;
            s->color = kWhite;
        }
    }
    f.title = ChildNamed(dialog, "Title");
    if (f.title) {
        // Clear of the X; a long title takes two lines of the band.
        f.title->transform().SetLocalPosition({-0.2f, kTitleY, -0.02f});
        if (auto* t = f.title->GetComponent<TextMesh>()) {
            t->color = kCream;
            t->fontSize = 26;
            t->lineSpacing = 1.0f;
        }
        // The title's text was registered before this point, so its wrap width is changed in the
        // stored entry, which is found by comparing the target object.
        if (auto* r = dialog->GetComponent<xmlParserUIText>())
            for (auto& t : r->texts)
                if (t.textTransform == f.title) t.wrapColumns = kTitleColumns;
    }
    f.x = ChildNamed(dialog, "X");
    if (f.x) {
        // The X goes to {2.1, 1.8}, 0.3 in from the card's corner. Its place and its picture
        // change here; its hit box is not touched.
        f.x->transform().SetLocalPosition({kCard.x / 2 - 0.3f, kCardTop - 0.3f, -0.05f});
        if (auto* s = f.x->GetComponent<SpriteRenderer>()) {
            s->sprite = "Dialogs/close";
            s->size = {0.62f, 0.62f};
            s->color = kWhite;
        }
        // The frame's own mark on the X is hidden, as it would be drawn on top of the new close
        // picture.
        if (GameObject* cross = ChildNamed(f.x, "Label")) cross->SetActive(false);
    }
    return f;
}

// Fits dialog components that have ControlDialogs and xButton fields. These are set right after
// the component is added, and everything particular to one dialog is set by the caller on the
// returned pointer.
template <class T> T* Attach(const Frame& f, const DialogLinks& links) {
    T* d = f.root->AddComponent<T>();
    d->ControlDialogs = links.controlFlow;
    d->xButton = f.x ? &f.x->transform() : nullptr;
    return d;
}

// Turns an object into its transform and passes null through, so an optional object can be
// assigned to a field without a check.
Transform* T(GameObject* g) { return g ? &g->transform() : nullptr; }

// A dialog with one picture and an OK button under its text.
template <class D> D* NoticeWithOk(Engine& e, GameObject* dialog, const DialogLinks& links, int type,
                                   const std::string& art, Vec2 artSize) {
    // type chooses the body text and is not the slot number: the dialog in slot 21 is built with
    // type 22. D must have an okButton field in addition to what Attach needs.
    const Frame f = Restyle(dialog);
    auto* d = Attach<D>(f, links);
    Body(e, dialog, TextIds::DialogBody(type));
    Icon(e, dialog, "Picture", art, {0, 0.0f, -0.02f}, artSize);
    d->okButton = T(Button(e, dialog, dialog, "OkButton", "Dialogs/button_green", {0, kButtonY, -0.05f}, kButton, 1));
    return d;
}

// The variant without an OK button. The picture sits 0.5 lower than in NoticeWithOk because no
// button row needs the space beneath it.
template <class D> D* Notice(Engine& e, GameObject* dialog, const DialogLinks& links, int type, const std::string& art,
                             Vec2 artSize) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<D>(f, links);
    Body(e, dialog, TextIds::DialogBody(type));
    Icon(e, dialog, "Picture", art, {0, -0.5f, -0.02f}, artSize);
    return d;
}

void BuildRate(Engine& e, GameObject* dialog, const DialogLinks& links) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<RateDialog>(f, links);
    Body(e, dialog, TextIds::DialogBody(0));
    const Vec2 face{1.05f, 1.05f};
    // The faces are 1.05 wide and stand 1.4 apart, which leaves 0.35 between their hit boxes.
    d->SmileySad = T(Button(e, dialog, dialog, "SmileySad", "Dialogs/face_sad", {-1.4f, -0.55f, -0.05f}, face, -1));
    d->SmileyNeutral = T(Button(e, dialog, dialog, "SmileyNeutral", "Dialogs/face_neutral", {0, -0.55f, -0.05f}, face, -1));
    d->SmileyHappy = T(Button(e, dialog, dialog, "SmileyHappy", "Dialogs/face_happy", {1.4f, -0.55f, -0.05f}, face, -1));
}

void BuildRate2(Engine& e, GameObject* dialog, const DialogLinks& links, bool entryScene = false) {
    const Frame f = Restyle(dialog);
    // Both components are handled through Rate2Dialog, so the rest of this function serves the
    // house and the entry scene alike.
    Rate2Dialog* d = entryScene ? Attach<Rate2DialogEntryScena>(f, links) : Attach<Rate2Dialog>(f, links);
    // Three wordings for the three stores; this build asks in the first one.
    d->wouldYouLikeToRateAndroid = Body(e, dialog, TextIds::DialogBody(1), 1.05f);
    d->wouldYouLikeToRateiOS = Body(e, dialog, TextIds::DialogBody(1), 1.05f);
    d->wouldYouLikeToRateWindows = Body(e, dialog, TextIds::DialogBody(1), 1.05f);
    // Body names each object "Body". Renaming these two leaves that name to the first wording
    // alone, so a lookup by name is not ambiguous. All three stand at the same place.
    d->wouldYouLikeToRateiOS->SetName("BodyOtherStore");
    d->wouldYouLikeToRateWindows->SetName("BodyThirdStore");
    // Decoration only: five pictures from -1.2 to 1.2, which have no hit box and are not handed to
    // the component.
    for (int i = 0; i < 5; ++i)
        Icon(e, dialog, "Star", "Dialogs/star", {-1.2f + 0.6f * float(i), 0.1f, -0.02f}, {0.55f, 0.55f});
    // Each button is 2.0 wide and centred 1.15 from the middle, so the two hit boxes are 0.3
    // apart.
    d->noButton = T(Button(e, dialog, dialog, "NoButton", "Dialogs/button_red", {-1.15f, kButtonY, -0.05f},
                           {2.0f, 0.78f}, 3));
    d->okButton = T(Button(e, dialog, dialog, "OkButton", "Dialogs/button_green", {1.15f, kButtonY, -0.05f},
                           {2.0f, 0.78f}, 1));
}

void BuildTooTired(Engine& e, GameObject* dialog, const DialogLinks& links, GameObject* miniGames) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<TooTiredDialog>(f, links);
    // The four sentences come as one text from their own reader.
    GameObject* body = Object(e, "Body", {0, 0.42f, -0.02f}, dialog);
    Label(body, 21, kOutlineInk, kLabelOrder);
    // Under the title band and over the potion button, however tall the language's lines.
    auto* fitBody = body->AddComponent<FitText>();
    fitBody->maxWidth = kCard.x - 0.6f;
    // Half of 1.6 to either side of 0.42 gives 1.22 down to -0.38. That fits between the band's
    // lower edge at about 1.32 and the top of the potion button at -0.45.
    fitBody->maxHeight = 1.6f;
    auto* reader = body->AddComponent<xmlParserUIText_too_tired>();
    // The entry is written by hand because this text belongs to the reader on the body, not to the
    // dialog's own panel texts that AddPanelText serves. The text object must be set, as it tells
    // the reader where to write.
    xmlParserUIText::Texts t;
    t.description = "sentences";
    t.textTransform = body;
    t.wrapColumns = kBodyColumns + 2;
    reader->texts.push_back(t);

    // Built without a label, since three things share its face: the potion at the left, the count
    // in the middle and the word at the right.
    GameObject* button = Button(e, dialog, dialog, "PotionsButton", "Dialogs/button_orange",
                                {0, -0.95f, -0.05f}, {2.6f, 1.0f}, -1);
    Icon(e, button, "Potion", "Dialogs/potion_energy", {-0.75f, 0.05f, -0.01f}, {0.6f, 0.72f}, kLabelOrder);
    GameObject* amount = Object(e, "EnergyPotionsAmount", {0.05f, 0.03f, -0.01f}, button);
    d->energyPotionsAmount = Label(amount, 30, kCream, kLabelOrder);
    GameObject* use = Object(e, "Label", {0.75f, 0.03f, -0.01f}, button);
    Label(use, 22, kCream, kLabelOrder);
    use->AddComponent<FitText>()->maxWidth = 0.85f;  // right of the count, inside the button
    AddPanelText(dialog, use, 68, "use");
    d->potionsButton = T(button);
    d->EnergyControllerTrans = links.energy;
    // Attach has already stored the same pointer in ControlDialogs; this component keeps it in a
    // second field as well.
    d->ControlFlow = links.controlFlow;
    // The panel is not among the things BuildDialogs checks, and T lets a missing one through as
    // null.
    d->MinigamesFullScreen = T(miniGames);
}

void BuildNotEnoughCoins(Engine& e, GameObject* dialog, const DialogLinks& links) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<NotEnoughCoinsDialog>(f, links);
    Body(e, dialog, TextIds::DialogBody(3));
    Icon(e, dialog, "Coin", "Hud/coin", {-0.35f, 0.05f, -0.02f}, {0.75f, 0.75f});
    Icon(e, dialog, "Coin2", "Hud/coin", {0.35f, 0.05f, -0.02f}, {0.75f, 0.75f});
    // The label reuses the title entry of full screen 6, so the button and that screen's heading
    // share one wording.
    d->GoToShopButton = T(Button(e, dialog, dialog, "GoToShopButton", "Dialogs/button_green", {0, kButtonY, -0.05f},
                                 {2.6f, 0.78f}, TextIds::FullScreenTitle(6)));
    d->ControlFlow = links.controlFlow;
}

void BuildWatchVideoForCoins(Engine& e, GameObject* dialog, const DialogLinks& links) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<WatchVideoForCoinsDialog>(f, links);
    Body(e, dialog, TextIds::DialogBody(5));
    Icon(e, dialog, "Chest", "Dialogs/chest", {-0.9f, 0.2f, -0.02f}, {1.0f, 0.84f});
    Icon(e, dialog, "Coin", "Hud/coin", {0.25f, 0.2f, -0.02f}, {0.5f, 0.5f});
    d->coinsAmount = Label(Object(e, "CoinsAmount", {1.1f, 0.2f, -0.02f}, dialog), 30, kOutlineInk, kLabelOrder);
    // Placed higher than kButtonY to leave a row for the tick: the button ends at -1.09, and the
    // box beneath it begins at -1.2.
    GameObject* watch = Button(e, dialog, dialog, "WatchButton", "Dialogs/button_green", {0, -0.7f, -0.05f},
                               {2.8f, 0.78f}, 21);
    Icon(e, watch, "VideoIcon", "Dialogs/video", {-1.05f, 0, -0.01f}, {0.5f, 0.4f}, kLabelOrder);
    NextToIcon(watch);
    d->watchButton = T(watch);
    // The tick: left on, the next offer plays the video without asking.
    GameObject* box = Object(e, "CheckmarkButton", {-1.75f, -1.42f, -0.05f}, dialog);
    Sprite(box, "Dialogs/checkbox", {0.44f, 0.44f}, kWhite, kButtonOrder);
    // The hit box is slightly larger than the 0.44 picture, which makes the small box easier to
    // touch.
    Hit(box, {0.5f, 0.5f});
    // The tick is an object of its own over the box, so it can be hidden while the box stays
    // visible.
    d->checkmark = Icon(e, box, "Checkmark", "Dialogs/checkmark", {0, 0, -0.01f}, {0.44f, 0.44f}, kLabelOrder);
    d->checkmarkBtn = T(box);
    GameObject* label = Object(e, "DontAskAgain", {-1.42f, -1.42f, -0.02f}, dialog);
    TextMesh* t = Label(label, 20, kOutlineInk, kLabelOrder);
    // Anchored at its left end, the text always begins at -1.42, just right of the box's edge at
    // -1.53, and a longer translation grows away from the box.
    t->anchor = TextAnchor::MiddleLeft;
    t->alignment = TextAlignment::Left;
    AddPanelText(dialog, label, TextIds::kDontAskAgain, "don't ask again");
}

void BuildReward(Engine& e, GameObject* dialog, const DialogLinks& links) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<RewardDialog>(f, links);
    Body(e, dialog, TextIds::DialogBody(6));
    Icon(e, dialog, "Coin", "Hud/coin", {-0.55f, -0.1f, -0.02f}, {1.0f, 1.0f});
    d->coinsAmount = Label(Object(e, "CoinsAmount", {0.45f, -0.1f, -0.02f}, dialog), 44, kOutlineInk, kLabelOrder);
    d->coinsAmountUI = Label(Object(e, "CoinsAmountUI", {0, -1.25f, -0.02f}, dialog), 26, {0.55f, 0.35f, 0.2f, 1},
                             kLabelOrder);
    // At -2.05 this lies below the card's edge at -1.7, over the dimmed background, which is why
    // it uses the cream colour instead of the dark ink.
    GameObject* tap = Object(e, "TapToContinue", {0, -2.05f, -0.02f}, dialog);
    Label(tap, 20, kCream, kLabelOrder);
    AddPanelText(dialog, tap, 91, "tap to continue");
    // The whole dialog is passed as the touch target, since there is no button on the card other
    // than the X.
    d->bckCollider = &dialog->transform();
    d->coinsController = links.coins;
}

void BuildTryThese(Engine& e, GameObject* dialog, const DialogLinks& links) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<TryTheseDialog>(f, links);
    Body(e, dialog, TextIds::DialogBody(10));
    // Names count from 1 and pictures from 0, so "Game 1" shows promo_0.
    for (int i = 0; i < 5; ++i)
        Icon(e, dialog, "Game " + std::to_string(i + 1), "Pet/promo_" + std::to_string(i),
             {-1.7f + 0.85f * float(i), -0.45f, -0.02f}, {0.78f, 0.78f});
    d->colliderBack = &dialog->transform();
}

void BuildTooSick(Engine& e, GameObject* dialog, const DialogLinks& links) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<TooSickDialog>(f, links);
    Body(e, dialog, TextIds::DialogBody(18));
    GameObject* lead = Object(e, "GoToDentist", {0, 0.15f, -0.02f}, dialog);
    Label(lead, 22, {0.55f, 0.35f, 0.2f, 1}, kLabelOrder);
    AddPanelText(dialog, lead, 133, "go to the dentist");
    const char* art[5] = {"Dialogs/sick_tooth", "Dialogs/sick_thermometer", "Dialogs/sick_pill",
                          "Dialogs/sick_bandage", "Dialogs/sick_toothbrush"};
    // The position in art is also the index in sickIcons, so the order of the pictures decides
    // which field entry each button ends up in. At 0.8 wide and 0.85 apart, neighbouring hit boxes
    // do not overlap.
    for (int i = 0; i < 5; ++i)
        d->sickIcons[std::size_t(i)] = T(Button(e, dialog, dialog, "SickIcon" + std::to_string(i + 1), art[i],
                                                {-1.7f + 0.85f * float(i), -0.8f, -0.05f}, {0.8f, 0.8f}, -1));
}

void BuildNotifPerm(Engine& e, GameObject* dialog, const DialogLinks& links) {
    auto* d = NoticeWithOk<NotifPermDialog>(e, dialog, links, 17, "Dialogs/bell", {0.9f, 0.9f});
    (void)d;
}

void BuildAfterShower(Engine& e, GameObject* dialog, const DialogLinks& links) {
    const Frame f = Restyle(dialog);
    auto* d = Attach<WatchVideoAfterShowerDialog>(f, links);
    d->niceAndCleanTXT = f.title;
    // The second title is laid over the first and starts hidden, so the component can swap one for
    // the other. Without a first title there is no position to copy, and neither field receives an
    // object.
    if (f.title) {
        GameObject* full = Object(e, "TitleFull", f.title->transform().localPosition(), dialog);
        Label(full, 28, kCream, 63);
        AddPanelText(dialog, full, TextIds::kCompletelyFull, "title after a meal");
        full->SetActive(false);
        d->completelyFullTXT = full;
    }
    Body(e, dialog, TextIds::DialogBody(21));
    Icon(e, dialog, "Coin", "Hud/coin", {-0.45f, 0.0f, -0.02f}, {0.75f, 0.75f});
    // The amount is read from the component's reward once, while building. A later change to
    // reward does not alter this text by itself.
    d->rewardText = Text(Object(e, "Amount", {0.4f, 0.0f, -0.02f}, dialog), "+" + std::to_string(d->reward), 40,
                         kOutlineInk, kLabelOrder);
    GameObject* watch = Button(e, dialog, dialog, "WatchButton", "Dialogs/button_green", {0, kButtonY, -0.05f},
                               {2.8f, 0.78f}, 21);
    Icon(e, watch, "VideoIcon", "Dialogs/video", {-1.05f, 0, -0.01f}, {0.5f, 0.4f}, kLabelOrder);
    NextToIcon(watch);
    d->watchButton = T(watch);
    d->coinsController = links.coins;
}

}  // namespace

// Expects the house to have been built already, because it fills the dialogs that house refers to
// and does not create any itself.
void BuildDialogs(Engine& e, const HouseRefs& house, const DialogLinks& links) {
    auto at = [&](int slot) { return house.dialogs[std::size_t(slot)]; };
    // All slots are checked before the first one is changed, so a missing dialog leaves the whole
    // set as the house made it. The list matches the slots used below; a builder for another slot
    // needs its number here too, since the builders use the dialog without checking it.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 15, 17, 18, 19, 20, 21})
        if (!at(slot)) {
            Log::Warning("dialogs: the house has no dialog in slot ", slot);
            return;
        }
    BuildRate(e, at(0), links);
    BuildRate2(e, at(1), links);
    BuildTooTired(e, at(2), links, house.panels[4]);
    BuildNotEnoughCoins(e, at(3), links);
    Notice<LockedUntilLevelDialog>(e, at(4), links, 4, "Dialogs/lock", {1.0f, 1.1f});
    BuildWatchVideoForCoins(e, at(5), links);
    BuildReward(e, at(6), links);
    NoticeWithOk<VolumeDialog>(e, at(8), links, 8, "Dialogs/speaker", {1.0f, 1.0f});
    NoticeWithOk<MicrophoneiOSDialog>(e, at(9), links, 9, "Dialogs/mic", {0.9f, 1.0f});
    BuildTryThese(e, at(10), links);
    NoticeWithOk<CheckInternetConnDialog>(e, at(15), links, 15, "Dialogs/no_connection", {1.0f, 1.0f});
    BuildNotifPerm(e, at(17), links);
    BuildTooSick(e, at(18), links);
    Notice<CarrotDialog>(e, at(19), links, 19, "Dialogs/carrot", {0.9f, 1.1f});
    BuildAfterShower(e, at(20), links);
    // The same component as slot 9, with a different text and picture, so a change to
    // MicrophoneiOSDialog affects both.
    NoticeWithOk<MicrophoneiOSDialog>(e, at(21), links, 22, "Dialogs/mic_off", {0.9f, 1.0f});
}

// ------------------------------------------------------------------ start gate

PermissionsCheckThenStart* BuildStartGate(Engine& e) {
    GameObject* gate = Object(e, "PermissionsCheckThenStart", {});
    auto* g = gate->AddComponent<PermissionsCheckThenStart>();
    // The first child starts with the house: the run counter lives on it.
    GameObject* content = Object(e, "SceneContent", {}, gate);
    // Switched off before FirstStart is added, so that component never sits on an active object
    // while the gate is still closed.
    content->SetActive(false);
    content->AddComponent<FirstStart>();
    return g;
}

void HoldBackUntilGate(Engine& e, PermissionsCheckThenStart* gate, std::size_t firstContentRoot,
                       const GameObject* camera) {
    // With no gate there is nothing to wait for, and the scene is left as it is.
    if (!gate) return;
    const auto& roots = e.Roots();
    // Roots before firstContentRoot are left out, so the caller has to note the number of roots
    // before it builds the content.
    for (std::size_t i = firstContentRoot; i < roots.size(); ++i) {
        GameObject* r = roots[i];
        // Objects that are already inactive are skipped: they are meant to stay closed, and the
        // gate should not treat them as content to open. The camera and the gate itself are left
        // out as well.
        if (r == camera || r == &gate->gameObject() || !r->activeSelf()) continue;
        // Objects are only listed here; their active state is not changed by this function.
        gate->content.push_back(r);
    }
}

namespace {

template <class P> GameObject* Prompt(Engine& e, GameObject* hub, const char* name, int titleEntry, int bodyEntry,
                                      int okEntry, const char* art) {
    GameObject* root = Object(e, name, {0, 0, -7}, hub);
    // Closed from the outset, so the prompt is not visible while its parts are being added.
    root->SetActive(false);
    // The hit box has the size of the dim picture, so touches beside the card land on the prompt
    // too. Its pictures use orders 90 to 94, above the 60s of the ordinary dialogs.
    Hit(root, {5.4f, 9.6f});
    Sprite(Object(e, "Dim", {0, 0, 0.1f}, root), "Dialogs/dim", {5.4f, 9.6f}, kWhite, 90);
    // This card is 4.4 tall, not 3.8 like kCard, so its top is at 2.4 and the heights in this
    // function are written out instead of using the shared constants.
    Sprite(Object(e, "Card", {0, 0.2f, 0.05f}, root), "Dialogs/card", {4.8f, 4.4f}, kWhite, 91);
    // The card's band is the top 70 of its 340 units.
    GameObject* title = Object(e, "Title", {-0.2f, 2.4f - 4.4f * 35.0f / 340.0f, -0.02f}, root);
    Label(title, 26, kCream, 93);
    AddPanelText(root, title, titleEntry, "title", kTitleColumns);
    Icon(e, root, "Picture", art, {0, 0.95f, -0.02f}, {0.8f, 0.9f}, 92);
    GameObject* body = Object(e, "Body", {0, -0.1f, -0.02f}, root);
    Label(body, 22, kOutlineInk, 93);
    AddPanelText(root, body, bodyEntry, "body", kBodyColumns);
    GameObject* ok = Object(e, "OkDugme", {0, -1.25f, -0.05f}, root);
    Sprite(ok, "Dialogs/button_green", {2.8f, 0.8f}, kWhite, 92);
    Hit(ok, {2.8f, 0.8f});
    GameObject* okLabel = Object(e, "Label", {0, 0.03f, -0.01f}, ok);
    Label(okLabel, 24, kCream, 94);
    AddPanelText(root, okLabel, okEntry, "ok");
    // The same margin as in Button: 2.8 less 0.45.
    okLabel->AddComponent<FitText>()->maxWidth = 2.35f;
    GameObject* x = Object(e, "xDugme", {2.1f, 2.1f, -0.05f}, root);
    Sprite(x, "Dialogs/close", {0.62f, 0.62f}, kWhite, 94);
    Hit(x, {0.62f, 0.62f});
    // Added last, when all the children exist. Unlike Attach, nothing is handed to the component
    // here, so the children's names are the only link to them and should be kept.
    root->AddComponent<P>();
    return root;
}

}  // namespace

void BuildMicrophonePrompts(Engine& e, GameObject* hubObject) {
    if (!hubObject) return;
    auto* hub = hubObject->GetComponent<Comunication>();
    // Without a Comunication component there is nowhere to store the prompts, so none are built.
    if (!hub) return;
    hub->mikrofonEkranAndroid =
        Prompt<MikrofonEkranPrvaScenaAndroid>(e, hubObject, "MikrofonEkranAndroid", TextIds::DialogTitle(9), 200, 1,
                                              "Dialogs/mic");
    hub->mikrofonEkranAndroid2 =
        Prompt<MikrofonEkranPrvaScenaAndroid2>(e, hubObject, "MikrofonEkranAndroid2", TextIds::DialogTitle(22), 211,
                                               228, "Dialogs/mic_off");
}

// ------------------------------------------------------------------ entry scene

void BuildEntryRateDialogs(Engine& e) {
    // The entry scene has no dialog frames of its own: each question gets the house's.
    auto frame = [&](const char* name, int type) {
        // Uses the child names of the house's frames, "Dim", "Box", "Title" and "X", because
        // BuildRate2 passes the second dialog through Restyle, which looks them up.
        GameObject* root = Object(e, name, {0, 0, -4});
        Hit(root, {5.4f, 9.6f});
        Sprite(Object(e, "Dim", {0, 0, 0.1f}, root), "Dialogs/dim", {5.4f, 9.6f}, kWhite, 60);
        Sprite(Object(e, "Box", {0, kCardY, 0.05f}, root), "Dialogs/card", kCard, kWhite, 61);
        GameObject* title = Object(e, "Title", {0, kTitleY, -0.02f}, root);
        Label(title, 28, kCream, 63);
        AddPanelText(root, title, TextIds::DialogTitle(type), "title");
        GameObject* x = Object(e, "X", {kCard.x / 2 - 0.3f, kCardTop - 0.3f, -0.05f}, root);
        Sprite(x, "Dialogs/close", {0.62f, 0.62f}, kWhite, 64);
        Hit(x, {0.62f, 0.62f});
        root->SetActive(false);
        return Frame{root, x, title};
    };
    // Links left at their defaults: this scene has no house controllers to offer, and Attach still
    // needs something to copy from.
    DialogLinks none;
    {
        const Frame f = frame("RateDialogEntryScena", 0);
        auto* d = Attach<RateDialogEntryScena>(f, none);
        Body(e, f.root, TextIds::DialogBody(0));
        const Vec2 face{1.05f, 1.05f};
        d->SmileySad = T(Button(e, f.root, f.root, "SmileySad", "Dialogs/face_sad", {-1.4f, -0.55f, -0.05f}, face, -1));
        d->SmileyNeutral =
            T(Button(e, f.root, f.root, "SmileyNeutral", "Dialogs/face_neutral", {0, -0.55f, -0.05f}, face, -1));
        d->SmileyHappy =
            T(Button(e, f.root, f.root, "SmileyHappy", "Dialogs/face_happy", {1.4f, -0.55f, -0.05f}, face, -1));
    }
    {
        // Only the root of this frame is used. BuildRate2 calls Restyle again, which moves the
        // title to -0.2 and sets its size to 26, while the first question keeps its centred title
        // at size 28.
        const Frame f = frame("Rate2DialogEntryScena", 1);
        // Built as the house's yes/no question, closing into the entry screen.
        BuildRate2(e, f.root, none, true);
    }
}

}  // namespace scenes
