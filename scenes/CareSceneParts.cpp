/*
 * Builds a welcome card and a close-up face under new root objects and returns plain structs of
 * raw pointers, through which callers reach the buttons, the mouth and the animator. The card is
 * laid out from the bottom of its inner panel upwards, and the picture takes whatever height is
 * left. The face gets its state machine and clips from the caller; ByIdAnim makes such a state
 * machine, and Teeth hangs two rows under any given parent.
 */
#include "scenes/CareSceneParts.hpp"

#include <algorithm>

#include "ui/FitText.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes::care {

using namespace engine;
using namespace parts;

namespace {
constexpr Color kCream{1, 0.96f, 0.88f, 1};
constexpr Color kBodyInk{0.36f, 0.23f, 0.18f, 1};
// Base of the card's draw orders: dim 60, box 61, picture 62, OK 63, X 64 and texts 65, so a new
// part has to fit into this range.
constexpr int kCardOrder = 60;
constexpr int kOkEntry = 1;
constexpr Vec2 kOkSize{1.5f, 0.75f};
// Room for three lines of the body at its size.
constexpr float kBodyHeight = 0.78f;
constexpr float kInnerMargin = 0.12f;
constexpr float kInnerGap = 0.07f;

}  // namespace

PanelArea CardInnerPanel() {
    // The card's art is 440 by 340; its inner panel is the rectangle 24..416 by 88..316.
    const float left = -kCard.x / 2, top = kCardY + kCard.y / 2;
    // Art rows count down from the top edge while world y grows upwards, so the bottom comes from
    // row 316 and the top from row 88. For the 4.8 by 4.4 card centred at y -0.2 this gives about
    // x -2.14..2.14 and y -2.09..0.86.
    return {left + kCard.x * 24.0f / 440.0f, top - kCard.y * 316.0f / 340.0f, left + kCard.x * 416.0f / 440.0f,
            top - kCard.y * 88.0f / 340.0f};
}

Card WelcomeCard(Engine& e, const std::string& name, int titleEntry, int bodyEntry, const std::string& picture,
                 Vec2 pictureSize) {
    Card c;
    c.root = Object(e, name, {0, 0, -5});
    GameObject* dim = Object(e, "Dim", {0, 0, 0.1f}, c.root);
    Sprite(dim, "Dialogs/dim", kScreen, Color::White(), kCardOrder);
    Hit(dim, kScreen);
    GameObject* box = Object(e, "Box", {0, kCardY, 0.05f}, c.root);
    Sprite(box, "Dialogs/card", kCard, Color::White(), kCardOrder + 1);
    c.root->AddComponent<xmlParserUIText>();
    const float top = kCardY + kCard.y / 2;
    GameObject* title = Object(e, "Title", {-0.2f, top - kCard.y * 35.0f / 340.0f, -0.02f}, c.root);
    auto* t = Text(title, "", 26, kCream, kCardOrder + 5);
    t->lineSpacing = 1.0f;
    title->AddComponent<FitText>()->maxWidth = kCard.x - 1.4f;
    AddPanelText(c.root, title, titleEntry, "title", 0);
    // The cream inner panel holds, from the top: the picture, the body, the OK button.
    const PanelArea inner = CardInnerPanel();
    // Stacked upwards from the inner bottom at -2.09: the OK button spans -1.97..-1.22, the body
    // -1.15..-0.37 and the picture -0.30..0.74. A taller body or button takes its height from the
    // picture's 1.04, and taking all of it would turn the fit below zero or negative.
    const float okBottom = inner.bottom + kInnerMargin;
    const float okY = okBottom + kOkSize.y / 2;
    const float bodyY = okBottom + kOkSize.y + kInnerGap + kBodyHeight / 2;
    const float pictureBottom = bodyY + kBodyHeight / 2 + kInnerGap;
    const float pictureTop = inner.top - kInnerMargin;
    // A picture taller or wider than its place is shrunk to it, keeping its shape.
    const float fit = std::min({1.0f, (pictureTop - pictureBottom) / pictureSize.y,
                                (inner.right - inner.left - 2 * kInnerMargin) / pictureSize.x});
    // A 2 by 2 picture is limited by the height, 1.04 / 2 = 0.52, and comes out 1.04 by 1.04; one
    // of 1 by 0.5 keeps its size because the fit stops at 1.
    Sprite(Object(e, "Picture", {0, (pictureTop + pictureBottom) / 2, -0.02f}, c.root), picture,
           {pictureSize.x * fit, pictureSize.y * fit}, Color::White(), kCardOrder + 2);
    // A negative entry leaves the body out, but its space stays reserved, so the picture and the
    // OK button keep their places.
    if (bodyEntry >= 0) {
        // Between the picture and the OK button, however many lines the language takes.
        GameObject* body = Object(e, "Body", {0, bodyY, -0.02f}, c.root);
        auto* b = Text(body, "", 22, kBodyInk, kCardOrder + 5);
        b->lineSpacing = 1.1f;
        auto* fitText = body->AddComponent<FitText>();
        fitText->maxWidth = inner.right - inner.left - 2 * kInnerMargin;
        fitText->maxHeight = kBodyHeight;
        AddPanelText(c.root, body, bodyEntry, "body", 40);
    }
    c.okButton = Object(e, "OkButton", {0, okY, -0.03f}, c.root);
    Sprite(c.okButton, "Ui/button_ok", kOkSize, Color::White(), kCardOrder + 3);
    Hit(c.okButton, kOkSize);
    GameObject* ok = Object(e, "Label", {0, 0.03f, -0.01f}, c.okButton);
    Text(ok, "", 24, kCream, kCardOrder + 5);
    ok->AddComponent<FitText>()->maxWidth = 1.1f;
    AddPanelText(c.root, ok, kOkEntry, "ok", 0);
    // Centred 0.35 in from the card's right and top edges, so the 0.6 wide button ends 0.05 inside
    // them.
    c.xButton = Object(e, "XButton", {kCard.x / 2 - 0.35f, top - 0.35f, -0.03f}, c.root);
    Sprite(c.xButton, "Ui/button_close", {0.6f, 0.6f}, Color::White(), kCardOrder + 4);
    Hit(c.xButton, {0.6f, 0.6f});
    return c;
}

// The list must not be empty, since its first entry becomes the default state. With {0, "Idle"}
// and {1, "Open"} the machine starts in Idle and the condition idAnim == 1 leads to Open. Ids
// should be distinct, or two transitions share one condition.
std::shared_ptr<AnimatorController> ByIdAnim(const std::vector<std::pair<int, std::string>>& states) {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = states.front().second;
    for (const auto& [id, name] : states) {
        c->states.push_back({name, 1, true, 1});
        c->transitions.push_back({"", name, {{"idAnim", AnimatorCondition::Op::Equals, float(id)}}, 0, false});
    }
    return c;
}

// Like the three helpers after it, sets a single field and leaves the rest of the pose at its
// defaults; a pose that moves and turns at once has to be filled in by hand.
PartPose Moved(float x, float y) {
    PartPose p;
    p.position = {x, y, 0};
    return p;
}
PartPose Scaled(float s) {
    PartPose p;
    p.scale = {s, s, 1};
    return p;
}
PartPose Turned(float degrees) {
    PartPose p;
    p.rotation = degrees;
    return p;
}
PartPose Skinned(const std::string& sprite) {
    PartPose p;
    p.sprite = sprite;
    return p;
}

// The animator sits on the root and the parts hang under the rig, so the rig can move while the
// root stays at `at`. The eyes are placed by the head's size (4 by 5 puts them at x -0.8 and 0.8,
// y 1.5) but keep their own size of 0.75.
Face PetFace(Engine& e, Vec3 at, Vec2 headSize, Vec3 mouthAt, Vec2 mouthSize,
             std::shared_ptr<AnimatorController> controller, std::shared_ptr<AnimationClipSet> clips) {
    Face f;
    f.root = Object(e, "Vellop", at);
    f.rig = Object(e, "Rig", {0, 0, 0}, f.root);
    Sprite(Object(e, "Head", {0, 0, 0.3f}, f.rig), "Dentist/face", headSize, Color::White(), 2);
    const float eyeY = headSize.y * 0.3f;
    const float eyeX = headSize.x * 0.2f;
    Sprite(Object(e, "EyeL", {-eyeX, eyeY, 0.2f}, f.rig), "Pet/eye_open", {0.75f, 0.75f}, Color::White(), 3);
    Sprite(Object(e, "EyeR", {eyeX, eyeY, 0.2f}, f.rig), "Pet/eye_open", {0.75f, 0.75f}, Color::White(), 3);
    f.mouth = Object(e, "Mouth", mouthAt, f.rig);
    Sprite(f.mouth, "Dentist/mouth", mouthSize, Color::White(), 3);
    f.animator = f.root->AddComponent<Animator>();
    f.animator->controller = std::move(controller);
    f.animator->clips = std::move(clips);
    return f;
}

// The middle tooth of a row sits at x 0: a spacing of 0.5 gives -1, -0.5, 0, 0.5 and 1. Names run
// from Tooth0 to Tooth4 above and Tooth5 to Tooth9 below, where the art is flipped to point
// upwards.
void Teeth(Engine& e, GameObject* parent, float upperY, float lowerY, float spacing, Vec2 size, Color tint, int order) {
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            GameObject* tooth = Object(e, "Tooth" + std::to_string(row * 5 + i),
                                       {float(i - 2) * spacing, row == 0 ? upperY : lowerY, 0}, parent);
            auto* s = Sprite(tooth, "Dentist/tooth", size, tint, order);
            s->flipY = row == 1;
        }
}

}  // namespace scenes::care
