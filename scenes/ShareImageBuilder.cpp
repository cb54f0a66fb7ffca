/*
 * Builds the photo screen on its panel and puts the photo camera on the controller object. Two
 * pictures take turns in view: each has its own animator, whose states say whether it rests or
 * moves, and a small component that watches those states and calls the matching slide on the
 * picture by name. Frame, side pieces, arrows, delete and share buttons are laid around them, and
 * the screen component receives the pointers it works with. The pictures have to exist before the
 * camera is set up, because the camera is given the first picture and its renderer.
 */
#include "scenes/ShareImageBuilder.hpp"

#include <memory>
#include <string>

#include "engine/Animator.hpp"
#include "engine/Log.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/AdjustPictureFrame.hpp"
#include "services/CallByName.hpp"
#include "ui/CheckAppsAndReorderShareImageBtns.hpp"
#include "ui/EveryPlayControll.hpp"
#include "ui/PicChangining.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/ScreenShotController.hpp"
#include "ui/ShareImageFullScreenInterface.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr int kPictures = 41;  // over the panel's backdrop (40)
// The orders rise from the pictures to the buttons: a picture sliding out passes under the side
// pieces, the frame's border lies over both, and the buttons stay on top.
constexpr int kSides = 42;
constexpr int kFrame = 43;
constexpr int kButtons = 44;
constexpr float kSlideSeconds = 0.6f;

// The slide of one picture: "idiLevo" (to an older photo) sends the picture in view
// out to the left and brings the other in from the right; "idiDesno" the other way.
std::shared_ptr<const AnimatorController> SlideController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "InView";
    c->states = {{"InView", 1, true, 1},          {"Away", 1, true, 1},
                 {"OutLeft", kSlideSeconds, false, 1}, {"OutRight", kSlideSeconds, false, 1},
                 {"InFromLeft", kSlideSeconds, false, 1}, {"InFromRight", kSlideSeconds, false, 1}};
    using Op = AnimatorCondition::Op;
    // Makes a list with a single condition, met when the named trigger is set.
    auto on = [](const char* trigger) { return std::vector<AnimatorCondition>{{trigger, Op::If, 0}}; };
    // Both pictures use this one table. On "idiLevo" the picture in InView goes through OutLeft to
    // Away, while the one in Away goes through InFromRight to InView, so their roles are swapped
    // for the next trigger. The last four have no condition and wait for exit time 1, the full 0.6
    // seconds. No trigger leads out of a moving state, so a slide that has begun runs to its end.
    c->transitions = {
        {"InView", "OutLeft", on("idiLevo"), 0, false},
        {"InView", "OutRight", on("idiDesno"), 0, false},
        {"Away", "InFromRight", on("idiLevo"), 0, false},
        {"Away", "InFromLeft", on("idiDesno"), 0, false},
        {"OutLeft", "Away", {}, 1, true},
        {"OutRight", "Away", {}, 1, true},
        {"InFromLeft", "InView", {}, 1, true},
        {"InFromRight", "InView", {}, 1, true},
    };
    return c;
}

// The events of the slide animation: each state that starts a move tells the
// picture's slide which way to go.
class SlideEvents : public Component {
public:
    Animator* anim = nullptr;
    std::string rest;  // where the picture is when the screen opens
    void OnEnable() override {
        // Picture() sets `anim` only after the component has been added, so an enable that comes
        // before that finds null and does nothing.
        if (!anim) return;
        // A trigger left over from the last time the screen was open would start a slide at once,
        // so both are cleared before the picture goes back to its rest state.
        anim->ResetTrigger("idiLevo");
        anim->ResetTrigger("idiDesno");
        anim->Play(rest);
        last_ = rest;
    }
    void LateUpdate() override {
        // Acts only when the state differs from the one last seen, so a slide is called once at
        // its start and not on every frame it lasts.
        if (!anim || anim->currentState() == last_) return;
        last_ = anim->currentState();
        const char* call = last_ == "OutLeft"       ? "ODSredineNaLevo"
                           : last_ == "OutRight"    ? "ODSredineNaDesno"
                           : last_ == "InFromLeft"  ? "ODLevoNaSredinu"
                           : last_ == "InFromRight" ? "ODDesnoNaSredinu"
                                                    : nullptr;
        // InView and Away give no call, but they are still stored in last_; that is what lets the
        // same move be noticed again the next time.
        if (call) ui::CallByName(&gameObject(), call);
    }

private:
    std::string last_;
};

// Makes one picture and hands its renderer and animator back through the two references. `rest`
// has to fit `pos`: a picture placed in the middle rests in "InView", one placed at the side in
// "Away".
GameObject* Picture(Engine& e, const char* name, Vec3 pos, GameObject* parent, const std::string& rest,
                    SpriteRenderer*& drawn, Animator*& anim) {
    GameObject* g = Object(e, name, pos, parent);
    drawn = Sprite(g, "Photo/empty", {1, 1}, Color::White(), kPictures);
    // The sprite is one unit square, so the scale alone sets the photo's size: 6 units high, and
    // as wide as the photo's ratio makes it.
    g->transform().SetLocalScale({ScreenShotController::odnosShareSlika * 6, 6, 0.1f});
    // SlideEvents calls by name on its own object, so the slide component has to sit on this same
    // one.
    g->AddComponent<PicChangining>();
    anim = g->AddComponent<Animator>();
    anim->controller = SlideController();
    auto* events = g->AddComponent<SlideEvents>();
    events->anim = anim;
    events->rest = rest;
    return g;
}

GameObject* Button(Engine& e, const char* name, Vec3 pos, GameObject* parent, const char* art, float size) {
    GameObject* g = Object(e, name, pos, parent);
    Sprite(g, art, {size, size}, Color::White(), kButtons);
    Hit(g, {size, size});
    g->AddComponent<Animator>();
    return g;
}

}  // namespace

PhotoRefs BuildPhotoScreen(Engine& e, GameObject* panel, const Camera* camera, ControlFlow* flow, GameObject* controller,
                           const std::vector<GameObject*>& hidden, GameObject* recordButton) {
    PhotoRefs out;
    // The caller then gets both pointers as null, and neither the camera nor the recorder is
    // created.
    if (!panel || !controller) {
        Log::Warning("photos: no panel or no controller to build the photo screen on");
        return out;
    }
    auto* screen = panel->AddComponent<ShareImageFullScreenInterface>();
    screen->HudCamera = camera;
    screen->ctrlFlow = flow;
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        // The X is one of this screen's buttons, and the screen answers its back key.
        if (frame->closeButton) {
            frame->closeButton->SetName("ExitButton");
            frame->closeButton->AddComponent<Animator>();
        }
        // With its pointer cleared and itself switched off, the frame no longer handles the X,
        // which now belongs to the screen under its new name.
        frame->closeButton = nullptr;
        frame->SetEnabled(false);
    }

    GameObject* pictures = Object(e, "Pictures", {0, 0.15f, -0.02f}, panel);
    screen->slika = Picture(e, "Slika", {0, 0, 0}, pictures, "InView", screen->matGlavni, screen->anim1Slika);
    screen->slika2 = Picture(e, "Slika2", {PicChangining::kSide, 0, 0}, pictures, "Away", screen->matGlavni2,
                             screen->anim2Slika);

    GameObject* frameRoot = Object(e, "PictureFrame", {0, 0.15f, -0.04f}, panel);
    auto* adjust = frameRoot->AddComponent<AdjustPictureFrame>();
    GameObject* border = Object(e, "ScalableFrame", {0, 0, -0.01f}, frameRoot);
    Sprite(border, "Photo/frame", {1, 1}, Color::White(), kFrame);
    adjust->scalableFrame = &border->transform();
    // Each side piece reaches from the picture's edge to the screen's: at 9:16 the
    // sides stand 2.87 x 0.5625 from the middle and the screen ends at 4.8 x 0.5625.
    constexpr float kSideWidth = (4.8f - AdjustPictureFrame::kSideFactor) * ScreenShotController::kBandAspect;
    // The origin of LeftFrame is the picture's edge, and the piece hangs outward from it. Its
    // width is (4.8 - 2.87) x 0.5625, about 1.09, so its centre lies about 0.54 further left.
    // Moving LeftFrame therefore moves the inner edge by the same amount; RightFrame mirrors this.
    GameObject* left = Object(e, "LeftFrame", {-1.6f, 0, 0}, frameRoot);
    auto* l = Sprite(Object(e, "Piece", {-kSideWidth / 2, 0, 0}, left), "Photo/side", {kSideWidth, 6.4f},
                     Color::White(), kSides);
    l->flipX = true;
    GameObject* right = Object(e, "RightFrame", {1.6f, 0, 0}, frameRoot);
    Sprite(Object(e, "Piece", {kSideWidth / 2, 0, 0}, right), "Photo/side", {kSideWidth, 6.4f}, Color::White(), kSides);
    adjust->leftFrame = &left->transform();
    adjust->rightFrame = &right->transform();

    GameObject* leftArrow = Button(e, "LeftArrow", {-2.15f, 0.15f, -0.06f}, panel, "Ui/arrow_right", 0.7f);
    // There is only art for an arrow to the right, so the left one is the same picture flipped.
    leftArrow->GetComponent<SpriteRenderer>()->flipX = true;
    GameObject* rightArrow = Button(e, "RightArrow", {2.15f, 0.15f, -0.06f}, panel, "Ui/arrow_right", 0.7f);
    screen->StrelicaLevo = leftArrow;
    screen->StrelicaDesno = rightArrow;
    Button(e, "DeleteDugme", {-2.25f, 4.35f, -0.06f}, panel, "Ui/icon_delete", 0.6f);

    GameObject* row = Object(e, "ShareButtons", {0, 0, -0.06f}, panel);
    auto* reorder = row->AddComponent<CheckAppsAndReorderShareImageBtns>();
    const std::pair<const char*, const char*> shares[5] = {{"FaceDugme", "Photo/share_friends"},
                                                           {"InstagramDugme", "Photo/share_picture"},
                                                           {"TwitterDugme", "Photo/share_bubble"},
                                                           {"TumblrDugme", "Photo/share_pen"},
                                                           {"DefaultDugme", "Photo/share_more"}};
    // All five are created at x 0, on top of each other; nothing here spreads them along the row.
    // The reorder component gets them in the order of the table above.
    for (std::size_t i = 0; i < 5; ++i)
        reorder->btns[i] = Button(e, shares[i].first, {0, CheckAppsAndReorderShareImageBtns::kRowY, -1}, row,
                                  shares[i].second, 0.9f);

    auto* shot = controller->AddComponent<ScreenShotController>();
    // The camera is tied to "Slika", the picture that rests in view when the screen opens.
    shot->picture = screen->slika;
    shot->takenPic = screen->matGlavni;
    shot->ObjectsToTurnOffDurringScreenshot = hidden;
    shot->ctrlFlow = flow;
    out.camera = shot;
    out.screen = screen;

    // The recorder has an object of its own, apart from the panel, and takes the record button as
    // it was passed in.
    auto* recorder = Object(e, "EveryPlayControll", {})->AddComponent<EveryPlayControll>();
    recorder->recordDugme = recordButton;
    return out;
}

}  // namespace scenes
