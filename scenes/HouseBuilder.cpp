/*
 * Builds the bare frame of the house: its four rooms, the panels and dialogs, and the loading
 * screen. BuildRooms, BuildScreens and BuildHouseLoader each leave what they make inactive and
 * store it in HouseRefs, through which the other builders and the navigation reach it. WireScreens
 * comes last, because it walks the slots BuildScreens filled and hands each frame its controllers.
 * Layers are kept apart by depth and draw order together: rooms at the back, then panels, dialogs,
 * and the loader in front of them all.
 */
#include "scenes/HouseBuilder.hpp"

#include "rooms/LivingRoomMain.hpp"
#include "scenes/CareRoomsBuilder.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"
#include "ui/FitText.hpp"
#include "ui/Loader.hpp"
#include "ui/TextIds.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/SmallBehaviours.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr Vec2 kScreen{5.4f, 9.6f};

// A piece of a room; its art is "<room art>/<name>".
struct Furniture {
    // Serves as the child's object name, the last part of its art path and the key Part looks up,
    // so renaming a piece touches all three.
    const char* name;
    // Relative to the room's root at z 5: the pillow's -0.1 puts it at 4.9, against the bed's 5.
    Vec3 pos;
    Vec2 size;
};

// Makes the room's root inactive, then hangs the background and the furniture under it, so
// switching the root shows or hides them together.
GameObject* Room(Engine& e, const std::string& name, const std::string& art, const std::vector<Furniture>& items) {
    GameObject* room = Object(e, name, {0, 0, 5});
    room->SetActive(false);
    Sprite(Object(e, "Background", {0, 0, 0.5f}, room), art, kScreen, Color::White(), 0);
    // Each piece draws over those listed before it, so the list order matters: the living room's
    // six take orders 2 to 7, with the rug lowest. Order 1 stays free above the background's 0.
    int order = 2;
    for (const Furniture& f : items)
        Sprite(Object(e, f.name, f.pos, room), art + "/" + f.name, f.size, Color::White(), order++);
    return room;
}

// Finds a piece by its Furniture name and gives null when no child has it. BuildRooms uses the
// results unchecked, so the names it asks for must match its list exactly.
GameObject* Part(GameObject* room, const char* name) {
    Transform* t = room->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// A panel or dialog: a backdrop that takes every tap under it, a title, and an X.
GameObject* Screen(Engine& e, const std::string& name, const std::string& title, bool dialog, ScreenFrame::Kind kind) {
    const float z = dialog ? -4.0f : -2.0f;
    // First of a small band of draw orders: a panel uses 40 to 44 and a dialog 60 to 64, so a
    // dialog opened over a panel covers even the panel's X. The loader starts above both, at 80.
    const int order = dialog ? 60 : 40;
    GameObject* root = Object(e, name, {0, 0, z});
    root->SetActive(false);
    // The hit area is the full screen even for a dialog, whose visible box is only 4.4 by 3.2;
    // taps beside the box land here too.
    Hit(root, kScreen);
    if (dialog) {
        Sprite(Object(e, "Dim", {0, 0, 0.1f}, root), "Ui/dim", kScreen, {0, 0, 0, 0.45f}, order);
        Sprite(Object(e, "Box", {0, 0.2f, 0.05f}, root), "Ui/panel_frame", {4.4f, 3.2f}, Color::White(), order + 1);
    } else {
        Sprite(Object(e, "Backdrop", {0, 0, 0.1f}, root), "Ui/panel_backdrop", kScreen, Color::White(), order);
    }
    const float titleY = dialog ? 1.3f : 3.9f;
    GameObject* titleObj = Object(e, "Title", {0, titleY, 0}, root);
    Text(titleObj, title, dialog ? 30 : 40, kInk, order + 3);
    // Between the X and the back button (a panel's) or clear of the X (a dialog's).
    auto* fit = titleObj->AddComponent<FitText>();
    // Centred, a panel's title reaches x 1.85 at most, while its X begins at 2.25 - 0.3 = 1.95.
    fit->maxWidth = dialog ? 3.2f : 3.7f;
    fit->maxHeight = dialog ? 0.75f : 0.6f;
    fit->maxLines = 2;
    // A dialog's X has to stay inside its box, which ends at x 2.2 and y 1.8; with a half size of
    // 0.3 the X reaches 2.15 and 1.75. A panel's X sits near the screen's corner instead.
    const Vec3 xPos = dialog ? Vec3{1.85f, 1.45f, -0.05f} : Vec3{2.25f, 4.35f, -0.05f};
    GameObject* x = Object(e, "X", xPos, root);
    Sprite(x, "Ui/button_close", {0.6f, 0.6f}, Color::White(), order + 4);
    Hit(x, {0.6f, 0.6f});
    auto* frame = root->AddComponent<ScreenFrame>();
    frame->kind = kind;
    frame->closeButton = x;
    return root;
}

}  // namespace

// Room numbers are shared: index 0 to 3 means living room, kitchen, bathroom and bedroom in both
// out.rooms and out.roomInterfaces.
void BuildRooms(Engine& e, HouseRefs& out) {
    GameObject* living = Room(e, "0LivingRoom", "Rooms/living",
                              {{"Rug", {0, -3.0f, 0}, {3.6f, 0.8f}},
                               {"Sofa", {0, -0.55f, 0}, {3.6f, 1.3f}},
                               {"Lamp", {-2.2f, -0.1f, 0}, {0.5f, 2.2f}},
                               {"GameConsole", {-1.75f, -2.35f, 0}, {1.2f, 0.8f}},
                               {"DentistConsole", {1.75f, -2.35f, 0}, {1.2f, 0.8f}},
                               {"Kovceg", {1.8f, -0.9f, -0.2f}, {0.9f, 0.7f}}});
    auto* lr = living->AddComponent<LivingRoomMain>();
    GameObject* console = Part(living, "GameConsole");
    GameObject* dentist = Part(living, "DentistConsole");
    GameObject* chest = Part(living, "Kovceg");
    // These tap areas repeat the sprite sizes from the furniture list above; resize a piece in
    // both places.
    Hit(console, {1.2f, 0.8f});
    Hit(dentist, {1.2f, 0.8f});
    Hit(chest, {0.9f, 0.7f});
    // The chest alone is hidden inside its room, so showing the living room does not show it; it
    // must be activated on its own.
    chest->SetActive(false);
    lr->gameConsoleButtons = {&console->transform()};
    lr->dentistConsoleButtons = {&dentist->transform()};
    lr->Kovceg = chest;
    out.livingRoom = lr;

    out.rooms[0] = living;
    out.rooms[1] = Room(e, "1 Kitchen", "Rooms/kitchen",
                        {{"Counter", {0, -0.25f, 0}, {5.4f, 1.1f}},
                         {"Fridge", {-2.0f, 0.7f, 0}, {1.2f, 3.0f}},
                         {"Table", {0, -2.6f, 0}, {3.4f, 0.9f}}});
    out.rooms[2] = Room(e, "2 BathRoom", "Rooms/bathroom",
                        {{"Bathtub", {1.2f, -2.1f, 0}, {2.8f, 1.4f}}});
    out.rooms[3] = Room(e, "3 BedRoom", "Rooms/bedroom",
                        {{"Wardrobe", {-2.1f, 0.2f, 0}, {1.0f, 2.6f}},
                         {"Bed", {0, -1.9f, 0}, {4.2f, 1.8f}},
                         {"Pillow", {-1.4f, -1.2f, -0.1f}, {1.1f, 0.5f}}});
    // Their care objects: the carousel, the toilet and the bath, the lamp and the night.
    BuildCareRooms(e, out);

    // The living room's accessories show with the room and its decoration editor only.
    out.accessoriesLivingRoom = Object(e, "AccessoriesLivingRoom", {0, 0, 4.5f});
    // Its art lies in the living room's folder, but the plant hangs under a separate root, so it
    // can appear without the room and has to be switched separately.
    Sprite(Object(e, "Plant", {2.2f, -1.4f, 0}, out.accessoriesLivingRoom), "Rooms/living/Plant", {0.6f, 1.3f},
           Color::White(), 6);
    out.accessoriesLivingRoom->SetActive(false);

    const char* interfaces[] = {"LivingRoomInterface", "KitchenInterface", "BathRoomInterface", "BedRoomInterface"};
    for (int i = 0; i < 4; ++i) {
        // Empty roots of their own, not children of the rooms: activating a room does not bring up
        // its interface.
        out.roomInterfaces[std::size_t(i)] = Object(e, interfaces[i], {0, 0, 0});
        out.roomInterfaces[std::size_t(i)]->SetActive(false);
    }

    // A short flash each time a room switch starts.
    GameObject* flash = Object(e, "RoomsTransitionEffect", {0, 0, -1});
    flash->SetActive(false);
    // Order 39 lies over the furniture and one below a panel's backdrop at 40, so the flash tints
    // the room but not an open panel.
    Sprite(flash, "Rooms/flash", kScreen, {1, 1, 1, 0.35f}, 39);
    flash->AddComponent<TurnOffObjectAfter>()->time = 0.3f;
    out.transitionEffect = flash;
}

void BuildScreens(Engine& e, HouseRefs& out) {
    using K = ScreenFrame::Kind;
    struct Named {
        // Index into out.panels or out.dialogs, not the position in the list. The number in the
        // name repeats it and has to be kept in step by hand.
        int slot;
        const char* name;
        const char* title;
        K kind;
    };
    const Named panels[] = {
        {0, "Full Screen (0) - Settings", "Settings", K::Panel},
        {1, "Full Screen (1) - How To Play", "How to play", K::Panel},
        {2, "Full Screen (2) - Level Up", "Level up!", K::LevelUpPanel},
        {3, "Full Screen (3) - Level Info", "Levels", K::Panel},
        {4, "Full Screen (4) - Mini Games", "Mini games", K::Panel},
        {5, "Full Screen (5) - Legal Support", "Legal and support", K::Panel},
        {6, "Full Screen (6) - Coins Shop", "Shop", K::Panel},
        {7, "Full Screen (7) - Share Image", "Photos", K::Panel},
        {8, "Full Screen (8) - Language", "Language", K::Panel},
        {9, "Full Screen (9) - Food Shop", "Food shop", K::Panel},
        {10, "Full Screen (10) - Privacy", "Privacy", K::Panel},
        {11, "Full Screen (11) - Credits", "Credits", K::Panel},
        {12, "Full Screen (12) - Level up above Max level", "Level up!", K::LevelUpPanel},
        {13, "Full Screen (13) - Load Game", "Load game", K::Panel},
        {14, "Full Screen (14) - Save Game", "Save game", K::Panel},
        {16, "Full Screen (16) - Level Up Grow", "Growing up!", K::LevelUpPanel},
        {17, "Full Screen (17) - Subscribe", "Newsletter", K::Panel},
        {19, "Full Screen (19) - Wheel Of Fortune", "Wheel of fortune", K::Panel},
    };
    // Panels 15 and 18 are not listed, so their slots are left as they were. The highest slot, 19,
    // needs an array of at least 20.
    for (const Named& p : panels) out.panels[std::size_t(p.slot)] = Screen(e, p.name, p.title, false, p.kind);

    const Named dialogs[] = {
        {0, "Dialog (0) - Rate", "Do you like the game?", K::Dialog},
        {1, "Dialog (1) - Rate 2", "Rate the game?", K::Dialog},
        {2, "Dialog (2) - Too Tired", "Too tired to play", K::Dialog},
        {3, "Dialog (3) - Not Enough Coins", "Not enough coins", K::Dialog},
        {4, "Dialog (4) - Locked Until Level", "Locked", K::Dialog},
        {5, "Dialog (5) - Watch Video For Coins", "Watch a video for coins?", K::Dialog},
        {6, "Dialog (6) - Reward", "Your reward", K::Dialog},
        {8, "Dialog (8) - Volume", "Turn the sound up", K::Dialog},
        {9, "Dialog (9) - Microphone", "Microphone", K::Dialog},
        {10, "Dialog (10) - Try These", "Try these games", K::Dialog},
        {12, "Dialog (12) - Overwrite", "Overwrite the save?", K::Dialog},
        {13, "Dialog (13) - Are You Sure To Load", "Load this game?", K::Dialog},
        {14, "Dialog (14) - Error Saving Game", "The game was not saved", K::Dialog},
        {15, "Dialog (15) - Check Internet Connection", "Check your connection", K::Dialog},
        {16, "Dialog (16) - Successful Save", "Game saved", K::Dialog},
        {17, "Dialog (17) - Notification Permission", "Allow reminders?", K::Dialog},
        {18, "Dialog (18) - Too Sick", "Too sick to play", K::Dialog},
        {19, "Dialog (19) - Carrot", "A carrot!", K::Dialog},
        {20, "Dialog (20) - Watch Video After Shower", "Watch a video?", K::Dialog},
        {21, "Dialog (21) - Microphone Denied", "Microphone denied", K::Dialog},
    };
    // Dialogs 7 and 11 are likewise left out, and slot 21 needs at least 22 entries.
    for (const Named& d : dialogs) out.dialogs[std::size_t(d.slot)] = Screen(e, d.name, d.title, true, d.kind);
}

// The entry scene calls this too, with a HouseRefs in which nothing else is filled, so it must not
// read other fields of `out`.
void BuildHouseLoader(Engine& e, HouseRefs& out) {
    GameObject* root = Object(e, "LoaderGoogleGlavna", {0, 0, -6});
    root->SetActive(false);
    Hit(root, kScreen);
    Sprite(Object(e, "Backdrop", {0, 0, 0.1f}, root), "Ui/loader_backdrop", kScreen, Color::White(), 80);
    GameObject* title = Object(e, "Title", {0, 0.6f, 0}, root);
    Text(title, "", 40, kInk, 83);
    title->AddComponent<FitText>()->maxWidth = 4.4f;
    AddPanelText(root, title, TextIds::kLoading, "loading");
    // The bar grows from its left end; scale 4 is the full width of its frame.
    GameObject* frame = Object(e, "BarFrame", {0, -0.3f, 0}, root);
    Sprite(frame, "Ui/loader_frame", {4.1f, 0.32f}, Color::White(), 81);
    GameObject* pivot = Object(e, "LoaderBar", {-2.0f, 0, -0.01f}, frame);
    // Zero width hides the fill at the start; only the x scale is meant to grow.
    pivot->transform().SetLocalScale({0, 1, 1});
    // The fill is one unit wide and shifted by half of it, which puts its left edge on the pivot.
    // At scale 2 it covers x -2 to 0 of the frame, at scale 4 it covers -2 to 2, just inside the
    // 4.1 wide frame.
    Sprite(Object(e, "Fill", {0.5f, 0, 0}, pivot), "Ui/loader_fill", {1.0f, 0.22f}, Color::White(), 82);
    auto* loader = root->AddComponent<Loader>();
    loader->loader_bar = &pivot->transform();
    out.loader = root;
}

// Screen makes the frames without knowing the controllers, so this fills them in afterwards. Call
// it once BuildScreens has run: a screen put into a slot later is not reached. Null slots and
// objects without a ScreenFrame are skipped, and the frames keep plain pointers, so both
// controllers must outlive their use.
void WireScreens(const HouseRefs& house, ControlFlow* flow, DialogController* dialogs) {
    for (GameObject* p : house.panels)
        if (p)
            if (auto* f = p->GetComponent<ScreenFrame>()) {
                f->controlFlow = flow;
                f->dialogController = dialogs;
            }
    for (GameObject* d : house.dialogs)
        if (d)
            if (auto* f = d->GetComponent<ScreenFrame>()) {
                f->controlFlow = flow;
                f->dialogController = dialogs;
            }
}

}  // namespace scenes
