/*
 * Turns authored catalogue content into scene objects for the wardrobe and the four rooms, then
 * hands the filled categories to the dressing components through Create. BuildRoomLooks dresses
 * the care rooms and stops there; BuildCatalogues also builds the editors' rooms, dresses three
 * pets, checks how unlocks are spread and hangs the badges. A room category takes one of three
 * paths: a texture on a shared material, a design the care room already works with, or plain
 * layered sprites. Element i of a category belongs to art i of the same category. The house's
 * rooms must exist first, because holders and models are looked up among their children.
 */
#include "scenes/DecorBuilder.hpp"

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "dressup/CatalogueContent.hpp"
#include "dressup/DressBathRoom.hpp"
#include "dressup/DressBedRoom.hpp"
#include "dressup/DressCharacter.hpp"
#include "dressup/DressKitchen.hpp"
#include "dressup/DressLiving.hpp"
#include "dressup/EyeColourFollower.hpp"
#include "dressup/SurfaceRenderer.hpp"
#include "engine/Animator.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Resources.hpp"
#include "rooms/BathRoomMain.hpp"
#include "rooms/PetParts.hpp"
#include "rooms/RoomFrame.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/HudBuilder.hpp"
#include "scenes/PetBuilder.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/ControlRooms.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

// Read here just for its number of entries, which goes to CatalogueContent::RulesFor as the count
// of item names.
constexpr const char* kNames = "Lokalizacija/ImenaItema/Engleski.xml";
// An editor room's background is stretched to this size; the wall and floor surfaces in DressRooms
// together cover the same area.
constexpr Vec2 kScreen{5.4f, 9.6f};

// A missing file, one that fails to parse and a root without elements all give 0, and
// CheckedItemNames logs that one value as an error.
int ItemNameCount() {
    auto text = Resources::LoadText(kNames);
    if (!text) return 0;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) return 0;
    int n = 0;
    // Elements alone are counted, since text inside the root is a child node too and would raise
    // the number.
    for (pugi::xml_node c : doc.document_element().children())
        if (c.type() == pugi::node_element) ++n;
    return n;
}

// Problems found by Validate are logged and the content is returned all the same, so a faulty
// catalogue still gets built. The name has to be one that RulesFor knows, because its result is
// dereferenced directly.
CatalogueContent LoadChecked(const char* name, int names) {
    CatalogueContent c = CatalogueContent::Load(CatalogueContent::ResourceOf(name));
    for (const std::string& line : c.Validate(*CatalogueContent::RulesFor(name, names)))
        Log::Error("catalogue content: ", line);
    return c;
}

// An item's display: one child sprite per layer, hidden until the catalogue shows it.
GameObject* Layered(Engine& e, const std::string& name, GameObject* parent, const std::vector<CatalogueLayer>& layers) {
    // The item sits at its parent's origin, so layer positions are relative to the holder: under a
    // holder at (-1.75, -2.35), a layer at (0, 0.5) shows at (-1.75, -1.85).
    GameObject* g = Object(e, name, {}, parent);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const CatalogueLayer& l = layers[i];
        Sprite(Object(e, "Layer" + std::to_string(i), {l.position.x, l.position.y, 0}, g), l.art, l.size,
               Color::White(), l.order);
    }
    g->SetActive(false);
    return g;
}

// The eye-colour overlay: two sides, each pupil (0), shine (1) and the tinted iris (2).
GameObject* EyeOverlay(Engine& e, GameObject* rig) {
    GameObject* g = Object(e, "EyeColor", {}, rig);
    for (const char* side : {"Left", "Right"}) {
        GameObject* s = Object(e, side, {}, g);
        // Creation order fixes the child indices, while the sorting order decides what covers
        // what: the iris at 13 lies under the pupil at 14, and the shine at 15 is on top. Moving
        // one of these lines changes the indices but not the drawing.
        Sprite(Object(e, "Pupil", {}, s), "Dress/EyeColor/pupil", {0.42f, 0.5f}, Color::White(), 14);
        Sprite(Object(e, "Shine", {}, s), "Dress/EyeColor/shine", {0.42f, 0.5f}, Color::White(), 15);
        Sprite(Object(e, "Iris", {}, s), "Dress/EyeColor/iris", {0.42f, 0.5f}, Color::White(), 13);
    }
    auto* f = g->AddComponent<EyeColourFollower>();
    // An eye the rig does not have is simply not linked; the follower then keeps its default for
    // that side.
    if (Transform* t = rig->transform().Find("EyeL")) f->eyeL = t;
    if (Transform* t = rig->transform().Find("EyeR")) f->eyeR = t;
    g->SetActive(false);
    return g;
}

// One pet as the wardrobe builder sees it. Holders sets all three pointers or none, so a null rig
// is enough to tell that nothing can be built on this pet.
struct Dressable {
    GameObject* rig = nullptr;
    GameObject* costumes = nullptr;
    GameObject* pieces = nullptr;
};

Dressable Holders(Engine& e, GameObject* character) {
    Dressable d;
    Transform* rig = character ? character->transform().Find("Rig") : nullptr;
    if (!rig) {
        Log::Warning("wardrobe: a pet without its rig; nothing can be worn on it");
        return d;
    }
    d.rig = &rig->gameObject();
    // Both holders hang under the rig at its origin, so whatever is worn moves and scales with the
    // pet, including the copies StillPet shrinks or enlarges.
    d.costumes = Object(e, "Costumes", {}, d.rig);
    d.pieces = Object(e, "AllButCostumes", {}, d.rig);
    return d;
}

// A still copy of the pet, for the dressing room and its mirror.
GameObject* StillPet(Engine& e, const std::string& name, GameObject* parent, Vec3 pos, float scale) {
    PetPartsLayout layout = PetPartsLayout::Load("Pet/pet_parts.xml");
    GameObject* pet = Object(e, name, pos, parent);
    // Depth is not scaled, so the parts keep their spacing along z at either size.
    pet->transform().SetLocalScale({scale, scale, 1});
    GameObject* rig = PetParts::Build(e, pet, layout);
    // Only the pet of the house reacts to touch.
    for (const auto& area : layout.areas)
        if (Transform* t = rig->transform().Find(area.name)) t->gameObject().SetActive(false);
    // The stage is read from ConstSet::size once, while building; nothing here applies it again if
    // the value changes later.
    auto* parts = pet->AddComponent<PetParts>();
    parts->layout = layout;
    parts->ApplyStage(ConstSet::size);
    return pet;
}

// Starts hidden and showing "0". The label is returned through count, so the caller can give the
// badge and its text to the catalogue separately.
GameObject* Badge(Engine& e, GameObject* parent, Vec3 pos, TextMesh** count) {
    GameObject* b = Object(e, "NewItemsBadge", pos, parent);
    Sprite(b, "Dress/badge", {0.42f, 0.42f}, Color::White(), 34);
    *count = Text(Object(e, "Count", {0, 0, -0.01f}, b), "0", 20, Color::White(), 35);
    b->SetActive(false);
    return b;
}

DressCharacter* BuildWardrobe(Engine& e, const PetRefs& pet, GameObject* dressingRoom, int names, DecorRefs& out) {
    CatalogueContent content = LoadChecked("DressCharacter", names);
    GameObject* dressPet = StillPet(e, "DressUpCharacter", dressingRoom, {-0.45f, -1.25f, 0}, 1.3f);
    GameObject* mirrorPet = StillPet(e, "MirrorCharacter", dressingRoom, {1.55f, 1.45f, 0.1f}, 0.5f);
    out.dressingPet = dressPet;
    // The index into this array decides which field of an element is filled: 0, the pet of the
    // house, becomes Object1; 1, the dressing room's pet, Object2; 2, the mirror's, Object3.
    const Dressable pets[3] = {Holders(e, pet.character), Holders(e, dressPet), Holders(e, mirrorPet)};

    auto* wardrobe = Object(e, "DressCharacter", {})->AddComponent<DressCharacter>();
    // A pet without a rig adds nothing here, so these lists can hold fewer than three entries.
    for (const Dressable& d : pets) {
        if (d.costumes) wardrobe->costumesParent.push_back(d.costumes);
        if (d.pieces) wardrobe->allButCostumesParent.push_back(d.pieces);
    }
    // The last category is the eye colour, which is built differently from the rest. With no
    // categories this is -1 and the loop below does not run.
    const int eye = int(content.categories.size()) - 1;
    for (std::size_t c = 0; c < content.categories.size(); ++c) {
        auto& cat = content.categories[c];
        GameObject* holders[3] = {};
        for (int p = 0; p < 3; ++p) {
            // Eye overlays go straight onto the rig and need no holder of their own.
            if (!pets[p].rig || int(c) == eye) continue;
            // Category 0 is the costumes and gets the Costumes holder; the categories after it
            // share AllButCostumes. The two can therefore be switched apart from each other.
            holders[p] = Object(e, cat.categoryName, {}, c == 0 ? pets[p].costumes : pets[p].pieces);
        }
        for (std::size_t i = 0; i < cat.elements.size(); ++i) {
            GameObject* made[3] = {};
            for (int p = 0; p < 3; ++p) {
                if (!pets[p].rig) continue;
                // Each eye colour gets its own overlay on each pet, with fixed art instead of the
                // catalogue's layers. A pet without a rig leaves its entry in made null.
                made[p] = int(c) == eye ? EyeOverlay(e, pets[p].rig)
                                        : Layered(e, cat.categoryName + std::to_string(i), holders[p], content.art[c][i]);
            }
            cat.elements[i].Object1 = made[0];
            cat.elements[i].Object2 = made[1];
            cat.elements[i].Object3 = made[2];
        }
    }
    // The categories are moved out of content here, so the objects must already be in their
    // elements and content.categories must not be read afterwards.
    wardrobe->Create(std::move(content.categories));
    return wardrobe;
}

// Where a category's objects stand in a room: an object of the room that the
// items replace in looks (the consoles stay tap targets), or the room itself.
struct Anchor {
    int category;
    const char* object;
    Vec3 fallback;
};
// Where a textured category is painted. The same centre, size and sorting order serve the care
// room and the editor's copy.
struct Surface {
    int category;
    Vec3 center;
    Vec2 area;
    int order;
};
// Categories whose items are the designs the care room already works with: the
// toilets, towels and lamps the room finds under its holder. The room's own first
// design is item 0; the others are built the same way, with the catalogue's art.
enum class DesignKind { Toilet, Towel, Lamp };
struct Designs {
    int category;
    const char* holder;
    DesignKind kind;
};
// What BuildRoomCatalogue needs to know about one room. The category numbers in the lists are
// indices into the named catalogue, so reordering categories in the content means changing them
// here too.
struct RoomPlan {
    const char* catalogue;
    int room;
    const char* editor;
    const char* art;
    std::vector<Anchor> anchors;
    std::vector<Surface> surfaces;
    std::vector<const char*> replaced;  // first-form furniture the catalogue now draws
    std::vector<Designs> designs = {};
};

// A null room and a missing child both give null, and HidePlaceholder accepts null, so the two can
// be nested without a check between them.
GameObject* Child(GameObject* room, const char* name) {
    Transform* t = room ? room->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// The catalogue's items are now what the room shows in this place; the object
// itself stays (a tap target, a holder other parts of the room look for).
void HidePlaceholder(GameObject* g) {
    if (!g) return;
    // Just the object's own renderer is turned off. Deactivating the object would also hide the
    // items that get built beneath it and end its use as a tap target.
    if (auto* s = g->GetComponent<SpriteRenderer>()) s->SetEnabled(false);
}

// The look of a design the room built itself: its own sprite or its folded one.
SpriteRenderer* LookOf(GameObject* design) {
    if (!design) return nullptr;
    if (auto* s = design->GetComponent<SpriteRenderer>()) return s;
    // A towel has no sprite of its own: its look is on the first child, as Design builds it with
    // Folded at 0 and InUse at 1.
    if (design->transform().childCount() > 0)
        return design->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
    return nullptr;
}

// Each toilet design stands where the pet sits on it: the carried pet's seat moves by
// design (the bathroom's table), so the design moves with it from the first one's place.
Vec3 ToiletShift(int design) {
    const auto& spots = BathRoomMain::kToiletSpots;
    // Designs past the end of the table share the last seat: with four spots, design 6 would use
    // spot 3. Design 0 gives a shift of zero, so the room's own toilet defines the reference
    // place.
    const engine::Vec2 seat = spots[std::size_t(std::clamp(design, 0, int(spots.size()) - 1))];
    return {seat.x - spots[0].x, seat.y - spots[0].y, 0};
}

GameObject* Design(Engine& e, DesignKind kind, GameObject* holder, GameObject* model, int i,
                   const std::vector<CatalogueLayer>& layers) {
    // A design is drawn from its first layer alone, and an item without layers gets a default one.
    // The layer's position is not used; the model's place counts, or the holder's origin when
    // there is no model.
    const CatalogueLayer look = layers.empty() ? CatalogueLayer{} : layers.front();
    const Vec3 at = model ? model->transform().localPosition() : Vec3{};
    switch (kind) {
        case DesignKind::Toilet: {
            GameObject* d = Object(e, "Toilet" + std::to_string(i), at + ToiletShift(i), holder);
            Sprite(d, look.art, look.size, Color::White(), look.order);
            Hit(d, look.size);
            d->AddComponent<Animator>();
            // The room shows what was left in the toilet as the design's last child.
            GameObject* leftover = Object(e, "Leftover", {0, 0.55f, -0.05f}, d);
            auto* ps = Object(e, "Stink", {0, 0.1f, 0}, leftover)->AddComponent<ParticleSystem>();
            // The particle settings are copied from the room's own toilet so that the designs look
            // alike. If a step of the path is missing, the new system keeps its defaults.
            if (model && model->transform().childCount() > 0) {
                Transform* theirs = model->transform().GetChild(model->transform().childCount() - 1);
                if (theirs->childCount() > 0)
                    if (auto* m = theirs->GetChild(0)->gameObject().GetComponent<ParticleSystem>()) {
                        ps->sprite = m->sprite;
                        ps->startColor = m->startColor;
                        ps->startSpeed = m->startSpeed;
                        ps->startLifetime = m->startLifetime;
                        ps->startSize = m->startSize;
                        ps->emissionRate = m->emissionRate;
                        ps->sortingOrder = m->sortingOrder;
                    }
            }
            leftover->SetActive(false);
            d->SetActive(false);
            return d;
        }
        case DesignKind::Towel: {
            GameObject* d = Object(e, "Towel" + std::to_string(i), at, holder);
            Sprite(Object(e, "Folded", {}, d), look.art, look.size, Color::White(), look.order);
            // Folded must stay child 0, where LookOf searches, so the open towel comes second. It
            // is 1.4 times as wide and one order higher: a folded towel 1.0 wide opens to 1.4 and
            // is drawn in front.
            GameObject* open = Object(e, "InUse", {}, d);
            Sprite(open, look.art, {look.size.x * 1.4f, look.size.y}, Color::White(), look.order + 1);
            open->SetActive(false);
            Hit(d, look.size);
            d->SetActive(false);
            return d;
        }
        case DesignKind::Lamp: {
            GameObject* d = Object(e, "Lamp" + std::to_string(i), at, holder);
            Sprite(d, look.art, look.size, Color::White(), look.order);
            Hit(d, look.size);
            d->SetActive(false);
            return d;
        }
    }
    // Each enumerator returns above; this answers a value outside the enum.
    return nullptr;
}

// Fills the elements of one room's catalogue. Object1 is what the care room shows and Object2 its
// twin in the editor's room; with a null editor no twins are made. Textured categories get a
// material in el.mat instead of objects.
void BuildRoomCatalogue(Engine& e, RoomCatalogue* cat, const RoomPlan& plan, GameObject* care, GameObject* editor,
                        int names) {
    CatalogueContent content = LoadChecked(plan.catalogue, names);
    const auto rules = *CatalogueContent::RulesFor(plan.catalogue, names);
    for (const char* r : plan.replaced) HidePlaceholder(Child(care, r));
    for (std::size_t c = 0; c < content.categories.size(); ++c) {
        auto& category = content.categories[c];
        // The list of folders may be shorter than the list of categories, so the index is checked
        // before it is used.
        const bool texture = c < rules.textureFolders.size() && !rules.textureFolders[c].empty();
        if (texture) {
            // Both rooms' renderers and all elements of the category hold this one material, so a
            // change to it shows in the care room and in the editor together.
            auto mat = std::make_shared<SurfaceMaterial>();
            // A textured category that the plan does not place falls back to a 1 by 1 patch at the
            // room's origin.
            Surface s{int(c), {0, 0, 0}, {1, 1}, 1};
            for (const Surface& x : plan.surfaces)
                if (x.category == int(c)) s = x;
            for (GameObject* room : {care, editor}) {
                if (!room) continue;
                auto* r = Object(e, category.categoryName + "Surface", s.center, room)->AddComponent<SurfaceRenderer>();
                r->material = mat;
                r->area = s.area;
                r->sortingOrder = s.order;
            }
            for (auto& el : category.elements) el.mat = mat;
            continue;
        }
        const Designs* designs = nullptr;
        for (const Designs& d : plan.designs)
            if (d.category == int(c)) designs = &d;
        if (designs) {
            GameObject* holder = Child(care, designs->holder);
            // The holder's first child is the design the room built itself. It becomes item 0 and
            // the pattern for the others, which are added after it.
            GameObject* model = holder && holder->transform().childCount() > 0
                                    ? &holder->transform().GetChild(0)->gameObject()
                                    : nullptr;
            if (!holder) {
                Log::Warning(plan.catalogue, ": the room has no ", designs->holder, "; its items stand apart");
                holder = Object(e, designs->holder, {}, care);
            }
            // Placed like the care room's holder, so that equal local positions in the two rooms
            // line up.
            GameObject* editorHolder =
                editor ? Object(e, category.categoryName, holder->transform().localPosition(), editor) : nullptr;
            for (std::size_t i = 0; i < category.elements.size(); ++i) {
                // A copy for the editor's twin; the call to Design further down still gets the
                // catalogue's own layers. For item 0 the copy takes the sprite and size of the
                // room's own design, so the editor shows what the room shows.
                auto layers = content.art[c][i];
                if (i == 0 && model)
                    if (SpriteRenderer* look = LookOf(model); look && !layers.empty()) {
                        layers.front().art = look->sprite;
                        layers.front().size = look->size;
                    }
                // Design places its object at the model, but Layered places by layer, so the
                // model's position has to be written into the layers. Without it the editor's
                // items would stand elsewhere than the room's.
                for (auto& l : layers) l.position = model ? Vec2{model->transform().localPosition().x,
                                                                 model->transform().localPosition().y}
                                                          : l.position;
                // The same shift that Design adds, so that a toilet stands at its own seat in the
                // editor too.
                if (designs->kind == DesignKind::Toilet)
                    for (auto& l : layers) l.position = l.position + ToiletShift(int(i)).xy();
                // Item 0 is the room's existing object, not a rebuilt one, so whatever already
                // points to it stays valid. Without a model, item 0 is built like the others.
                category.elements[i].Object1 = i == 0 && model ? model : Design(e, designs->kind, holder, model, int(i),
                                                                                  content.art[c][i]);
                if (editorHolder)
                    category.elements[i].Object2 =
                        Layered(e, category.categoryName + std::to_string(i), editorHolder, layers);
            }
            continue;
        }
        GameObject* careHolder = nullptr;
        Vec3 at{};
        for (const Anchor& a : plan.anchors)
            if (a.category == int(c)) {
                careHolder = Child(care, a.object);
                // The object's actual place is preferred, so the editor follows it if the room is
                // rearranged. The fallback, such as (-1.75, -2.35) for GameConsole, serves a room
                // that lacks the object.
                at = careHolder ? careHolder->transform().localPosition() : a.fallback;
                HidePlaceholder(careHolder);
            }
        // Reached when no anchor names the category or its object was not found. Without an
        // anchor, at is still zero and the items stand relative to the room's origin.
        if (!careHolder) careHolder = Object(e, category.categoryName, at, care);
        GameObject* editorHolder = editor ? Object(e, category.categoryName, at, editor) : nullptr;
        for (std::size_t i = 0; i < category.elements.size(); ++i) {
            const std::string name = category.categoryName + std::to_string(i);
            category.elements[i].Object1 = Layered(e, name, careHolder, content.art[c][i]);
            if (editorHolder) category.elements[i].Object2 = Layered(e, name, editorHolder, content.art[c][i]);
        }
    }
    cat->palette = content.palettes;
    cat->Create(std::move(content.categories));
}

GameObject* EditorRoom(Engine& e, const std::string& name, const std::string& art) {
    // The background lies at order 0, just under the wall and floor surfaces at order 1, which
    // cover it.
    GameObject* room = Object(e, name, {0, 0, 5});
    room->SetActive(false);
    Sprite(Object(e, "Background", {0, 0, 0.5f}, room), art, kScreen, Color::White(), 0);
    return room;
}

// The four rooms dressed from their catalogues; with `editors` each also gets its
// decoration editor's copy of the room (rooms 4 to 7 of the navigator).
RoomCatalogues DressRooms(Engine& e, HouseRefs& house, int names, bool editors) {
    RoomCatalogues out;

    // The wall reaches from 1.3 - 3.5 = -2.2 up to 4.8 and the floor from -4.8 up to -2.2, so they
    // meet without a gap and fill the height of 9.6. Category 0 is a placeholder that the lambda
    // below replaces for each room.
    const Surface wall{0, {0, 1.3f, 0}, {5.4f, 7.0f}, 1};
    const Surface floor{0, {0, -3.5f, 0}, {5.4f, 2.6f}, 1};
    auto at = [](Surface s, int c) {
        s.category = c;
        return s;
    };
    const RoomPlan plans[4] = {
        {"DressLiving", 0, "4 DecorLiving", "Rooms/living",
         {{0, "GameConsole", {-1.75f, -2.35f, 0}}, {1, "DentistConsole", {1.75f, -2.35f, 0}}},
         {at(floor, 3), at(wall, 4)},
         {"Rug"}},
        {"DressKitchen", 1, "5 DecorKitchen", "Rooms/kitchen", {},
         {at(floor, 2), at(wall, 3), {4, {0, -2.6f, 0}, {3.4f, 0.9f}, 7}},
         {"Fridge"}},
        {"DressBathRoom", 2, "6 DecorBathRoom", "Rooms/bathroom", {},
         {at(floor, 3), at(wall, 4)},
         {},
         {{0, "Toilet", DesignKind::Toilet}, {1, "TowelHolder", DesignKind::Towel}}},
        {"DressBedRoom", 3, "7 DecorBedRoom", "Rooms/bedroom",
         {{0, "Bed", {0, -1.9f, 0}}},
         {at(floor, 3), at(wall, 4), {5, {0.6f, -2.2f, 0}, {2.6f, 0.6f}, 5}},
         {"Pillow"},
         {{1, "Lamps", DesignKind::Lamp}}},
    };
    out.living = Object(e, "DressLiving", {})->AddComponent<DressLiving>();
    out.kitchen = Object(e, "DressKitchen", {})->AddComponent<DressKitchen>();
    out.bathroom = Object(e, "DressBathRoom", {})->AddComponent<DressBathRoom>();
    out.bedroom = Object(e, "DressBedRoom", {})->AddComponent<DressBedRoom>();
    // The same index r picks the plan, the component, the care room and the editor's room, so
    // these four arrays must keep one order: living, kitchen, bathroom, bedroom.
    RoomCatalogue* cats[4] = {out.living, out.kitchen, out.bathroom, out.bedroom};
    for (int r = 0; r < 4; ++r) {
        GameObject* editor = editors ? EditorRoom(e, plans[r].editor, plans[r].art) : nullptr;
        out.editorRooms[std::size_t(r)] = editor;
        BuildRoomCatalogue(e, cats[r], plans[r], house.rooms[std::size_t(r)], editor, names);
    }
    return out;
}

// A count of 0 is logged but does not stop the build; it is passed on to the rules as it is.
int CheckedItemNames() {
    const int names = ItemNameCount();
    if (names == 0) Log::Error("catalogue content: ", kNames, " is missing; items have no names");
    return names;
}

}  // namespace

RoomCatalogues BuildRoomLooks(Engine& e, HouseRefs& house) { return DressRooms(e, house, CheckedItemNames(), false); }

DecorRefs BuildCatalogues(Engine& e, HouseRefs& house, const PetRefs& pet, const HudRefs& hud) {
    DecorRefs out;
    const int names = CheckedItemNames();
    const RoomCatalogues rooms = DressRooms(e, house, names, true);
    out.living = rooms.living;
    out.kitchen = rooms.kitchen;
    out.bathroom = rooms.bathroom;
    out.bedroom = rooms.bedroom;
    for (int r = 0; r < 4; ++r) out.editorRooms[std::size_t(r)] = rooms.editorRooms[std::size_t(r)];
    RoomCatalogue* cats[4] = {out.living, out.kitchen, out.bathroom, out.bedroom};
    std::vector<const CatalogueContent*> all;
    // The dressing room fills the fifth slot and must exist before BuildWardrobe, which puts the
    // still pet and the mirror's pet inside it.
    out.editorRooms[4] = EditorRoom(e, "8 DressUp", "Dress/room");
    out.wardrobe = BuildWardrobe(e, pet, out.editorRooms[4], names, out);

    // Levels must bring their new items evenly; checked on the authored content.
    std::vector<CatalogueContent> loaded;
    // The content is loaded a second time because the first copies gave their categories away to
    // Create.
    for (const char* n : {"DressCharacter", "DressLiving", "DressKitchen", "DressBathRoom", "DressBedRoom"})
        loaded.push_back(CatalogueContent::Load(CatalogueContent::ResourceOf(n)));
    // Pointers are taken after the vector is complete, since a push_back that reallocates would
    // leave earlier ones dangling.
    for (const auto& c : loaded) all.push_back(&c);
    for (const std::string& line : CatalogueContent::ValidateUnlockSpread(all)) Log::Error("catalogue content: ", line);

    // The badges: the wardrobe's on the HUD, each room's with its room's own controls.
    TextMesh* count = nullptr;
    // One variable receives the label of each badge in turn, so it has to be handed on before the
    // next call to Badge overwrites it.
    out.wardrobeBadge = Badge(e, hud.root, {2.45f, -3.95f, -0.1f}, &count);
    out.wardrobe->MainDressUpBadge = out.wardrobeBadge;
    out.wardrobe->newElementsCountBadge = count;
    for (int r = 0; r < 4; ++r) {
        GameObject* controls = house.roomInterfaces[std::size_t(r)];
        out.roomBadges[std::size_t(r)] = Badge(e, controls, {1.55f, -3.95f, -0.1f}, &count);
        cats[r]->MainDressUpBadge = out.roomBadges[std::size_t(r)];
        cats[r]->newElementsCountBadge = count;
        // The room's frame gets the transform of its catalogue. Rooms that are missing or have no
        // frame are passed over.
        if (GameObject* room = house.rooms[std::size_t(r)])
            if (auto* frame = room->GetComponent<RoomFrame>()) frame->ControlRoomDecor = &cats[r]->transform();
    }
    return out;
}

// Editor room i goes to entry 4 + i, so the dressing room at i = 4 lands on 8; entries 0 to 3,
// below the editors' range, are left alone.
void WireEditorRooms(const DecorRefs& decor, ControlRooms* rooms) {
    if (!rooms) return;
    for (std::size_t i = 0; i < decor.editorRooms.size(); ++i) rooms->rooms3D[4 + i] = decor.editorRooms[i];
}

}  // namespace scenes
