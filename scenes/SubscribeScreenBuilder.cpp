/*
 * Builds the newsletter form under root and wires it to the EmailSubscription component added
 * there. The introduction and the sending indicator hang straight from the panel, while the form
 * hangs from a half-size holder, so lengths inside it count for half on the panel. Field makes an
 * input with its hint and error mark and writes those objects into the component's members. The
 * texts are gathered by index in a list of eleven and handed over at the end, once each slot is
 * filled.
 */
#include "scenes/SubscribeScreenBuilder.hpp"

#include "engine/Log.hpp"
#include "scenes/SceneParts.hpp"
#include "services/EmailSubscription.hpp"
#include "ui/FitText.hpp"
#include "services/InputField.hpp"
#include "ui/Localization.hpp"
#include "ui/ScreenFrame.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {
constexpr int kOrder = 42;  // over the panel's backdrop (40) and under its title (43)
constexpr Color kHint{0.55f, 0.5f, 0.45f, 1};
constexpr Color kError{0.85f, 0.25f, 0.2f, 1};
constexpr Color kShadow{0.29f, 0.18f, 0.16f, 0.25f};

// In the form's own units: the form is drawn at half size, so it can rise over
// the introduction while the player types.
InputField* Field(Engine& e, GameObject* form, const char* name, float y, EmailSubscription* screen,
                  GameObject*& hint, GameObject*& mark, TextMesh*& markText, std::size_t limit) {
    GameObject* g = Object(e, name, {0, y, -0.01f}, form);
    Sprite(g, "Ui/text_field", {8.8f, 1.5f}, Color::White(), kOrder + 1);
    Hit(g, {8.8f, 1.5f});
    auto* field = g->AddComponent<InputField>();
    // The field's left edge is at -4.4, so a start at -4.0 leaves a margin of 0.4, and the
    // middle-left anchor lets the text grow to the right. The hint below uses the same place and
    // anchor, so it stands where the typing begins.
    TextMesh* t = Text(Object(e, "Text", {-4.0f, 0, -0.01f}, g), "", 44, kInk, kOrder + 2);
    t->anchor = TextAnchor::MiddleLeft;
    t->alignment = TextAlignment::Left;
    field->textComponent = t;
    field->characterLimit = limit;
    // hint refers to the caller's variable (screen->nameHint or screen->emailHint), so the input
    // field and the screen hold the same object.
    hint = Object(e, "Placeholder", {-4.0f, 0, -0.01f}, g);
    TextMesh* h = Text(hint, "", 40, kHint, kOrder + 2);
    h->anchor = TextAnchor::MiddleLeft;
    h->alignment = TextAlignment::Left;
    field->placeholder = hint;
    // The mark hangs from the form, not from the field, so it repeats the field's y; z -0.02 puts
    // it in front of the field's -0.01. Its text, 1.05 below the centre, falls 0.3 under the
    // field's lower edge at 0.75.
    mark = Object(e, std::string(name) + "Error", {0, y, -0.02f}, form);
    Sprite(Object(e, "Icon", {4.1f, 0, 0}, mark), "Ui/icon_error", {0.9f, 0.9f}, Color::White(), kOrder + 3);
    markText = Text(Object(e, "Text", {0, -1.05f, 0}, mark), "", 30, kError, kOrder + 3);
    // Icon and text are children of the mark, so this one switch hides or shows both.
    mark->SetActive(false);
    (void)screen;
    return field;
}
}  // namespace

void BuildSubscribeScreen(Engine& e, GameObject* root, const Camera* camera, ControlFlow* flow, Localization* texts) {
    if (!root) {
        Log::Warning("newsletter: no panel to build the form on");
        return;
    }
    auto* screen = root->AddComponent<EmailSubscription>();
    screen->HudCamera = camera;
    screen->controlFlow = flow;
    // The index ties a text to its meaning, not the order of creation: 0 and 1 are the send label
    // and its shadow, 2 and 3 the field errors, 4 to 6 the introduction, 7, 8 and 10 the sending
    // indicator, 9 the privacy line.
    std::vector<TextMesh*> slots(11, nullptr);
    if (auto* frame = root->GetComponent<ScreenFrame>()) {
        // The form answers its own X and back key.
        frame->SetEnabled(false);
        if (frame->closeButton) frame->closeButton->SetName("xDugmeSubscribe");
    }

    GameObject* panel = Object(e, "SubscribePanel", {0, 0, -0.01f}, root);
    screen->panel = panel;

    GameObject* intro = Object(e, "Intro", {0, 0, 0}, panel);
    Sprite(Object(e, "Envelope", {0, 2.75f, 0}, intro), "Ui/envelope", {1.4f, 1.05f}, Color::White(), kOrder);
    slots[4] = Text(Object(e, "Heading", {0, 1.85f, 0}, intro), "", 30, kInk, kOrder + 1);
    slots[5] = Text(Object(e, "Body", {0, 1.28f, 0}, intro), "", 20, kInk, kOrder + 1);
    screen->introColumns = 34;
    screen->panelRaisedY = 0.6f;
    GameObject* reward = Object(e, "Reward", {0, 0.62f, 0}, intro);
    Sprite(Object(e, "Coin", {-1.75f, 0, 0}, reward), "Ui/icon_coin", {0.55f, 0.55f}, Color::White(), kOrder + 1);
    slots[6] = Text(Object(e, "Caption", {0.25f, 0, 0}, reward), "", 24, {0.55f, 0.33f, 0.2f, 1}, kOrder + 1);
    // Right of the coin, however long the language's sentence.
    slots[6]->gameObject().AddComponent<FitText>()->maxWidth = 3.2f;
    screen->introTekst = intro;

    GameObject* holder = Object(e, "FormHolder", {0, 0, -0.01f}, panel);
    // With this scale the form's y of -1.58 comes to -0.79 on the panel, and the email field at
    // -1.6 to -0.79 - 0.8 = -1.59.
    holder->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* form = Object(e, "Form", {0, -1.58f, 0}, holder);
    screen->forma = form;
    TextMesh* nameMark = nullptr;
    TextMesh* emailMark = nullptr;
    screen->nameField =
        Field(e, form, "NameDugme", 0.9f, screen, screen->nameHint, screen->errorName, nameMark, 40);
    screen->emailField =
        Field(e, form, "EmailDugme", -1.6f, screen, screen->emailHint, screen->errorEmail, emailMark, 254);
    slots[2] = nameMark;
    slots[3] = emailMark;
    screen->nameField->camera = camera;
    screen->emailField->camera = camera;
    // The callbacks keep a plain pointer, so screen must live as long as the fields; it sits on
    // root, above both.
    screen->nameField->onEndEdit = [screen] { screen->EndEditName(); };
    screen->emailField->onEndEdit = [screen] { screen->EndEditEmail(); };

    GameObject* send = Object(e, "SendDugme", {0, -3.85f, -0.01f}, form);
    Sprite(send, "Ui/button_green", {4.8f, 1.4f}, Color::White(), kOrder + 1);
    Hit(send, {4.8f, 1.4f});
    slots[1] = Text(Object(e, "LabelShadow", {0.04f, -0.04f, 0}, send), "", 48, kShadow, kOrder + 2);
    slots[0] = Text(Object(e, "Label", {0, 0, -0.01f}, send), "", 48, kInk, kOrder + 3);
    slots[9] = Text(Object(e, "Privacy", {0, -5.05f, -0.01f}, form), "", 30, kHint, kOrder + 1);

    GameObject* sending = Object(e, "SendingIndicator", {0, -3.3f, -0.05f}, panel);
    Hit(sending, {5.4f, 9.6f});  // the form takes no taps while it sends
    // The parent sits at y -3.3, so the offset of 3.3 brings the dimming back to the panel's
    // centre.
    Sprite(Object(e, "Dim", {0, 3.3f, 0.01f}, sending), "Ui/dim", {5.4f, 9.6f}, {0, 0, 0, 0.35f}, kOrder + 4);
    Sprite(Object(e, "Plate", {0, 0, 0}, sending), "Ui/dialog_box", {3.6f, 1.5f}, Color::White(), kOrder + 5);
    slots[10] = Text(Object(e, "Heading", {0, 0.3f, -0.01f}, sending), "", 22, kHint, kOrder + 7);
    slots[8] = Text(Object(e, "Shadow", {0.02f, -0.2f, 0}, sending), "", 28, kShadow, kOrder + 6);
    slots[7] = Text(Object(e, "Text", {0, -0.18f, -0.01f}, sending), "", 28, kInk, kOrder + 7);
    sending->SetActive(false);
    screen->loader = sending;
    screen->texts = slots;
    if (texts) texts->Subscription = screen;
}

}  // namespace scenes
