/*
 * Runs the generator's pools and keeps one list of objects for each kind, matched to the pool by
 * index. Start seeds the draws and lays the first platforms. After that the slots change through
 * climbs, through releases or when a fade ends, and Sync carries the result to the objects. Update
 * moves and times the active objects first, then releases what lies below the camera, and syncs
 * last. Calls that come in with a scene object go through Find, which uses the JumpClan tag to get
 * back to the kind and index.
 */
#include "minigames/jump/KontrolaPlatformiNaSceni.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "minigames/jump/JumpClan.hpp"
#include "minigames/jump/Pudla.hpp"

using V = KontrolaPlatformiNaSceni::Vrsta;

// gen_ keeps a reference to random_, so random_ must stay declared before it.
KontrolaPlatformiNaSceni::KontrolaPlatformiNaSceni() : gen_(random_), holders_(static_cast<std::size_t>(V::Count)) {}

PlatformPool& KontrolaPlatformiNaSceni::Pool(Vrsta v) {
    GenerishiPomociIMonstere& p = gen_.PomociIMonsteriHolder;
    switch (v) {
        case V::LevoDesno: return gen_.LevoDesno;
        case V::LevoDesno2: return gen_.LevoDesno2;
        case V::Lazna: return gen_.Lazne;
        case V::Lazna2: return gen_.Lazne2;
        case V::GoreDole: return gen_.GoreDole;
        case V::Nestajuca: return gen_.Nestajajuce;
        case V::Prekidac: return gen_.Prekidaci;
        case V::Tutorijal: return gen_.Tutorijal;
        case V::Feder: return p.FederiSve;
        case V::Trampolina: return p.TrampolineSve;
        case V::Elisa: return p.EliseSve;
        case V::Raketa: return p.RaketeSve;
        case V::Monster: return p.MonsteriSve;
        case V::Koska: return p.KoskeSve;
        default: return gen_.Obicne;
    }
}

// The index stored in JumpClan is the object's place in members and also its slot number, so
// objects must be added in slot order. The object starts switched off, which makes the next Sync
// run Placed for it if its slot is active. Adding can move the whole vector, so no Stanje
// reference may be kept across this call.
void KontrolaPlatformiNaSceni::Dodaj(Vrsta v, engine::GameObject* object) {
    if (!object) return;
    Holder& h = H(v);
    Stanje s;
    s.object = object;
    s.picture = object->GetComponentInChildren<engine::SpriteRenderer>(true);
    s.surface = object->GetComponentInChildren<engine::Collider2D>(true);
    // Neighbouring switch platforms run their three places in opposite orders.
    s.prekidac.Kontra = h.members.size() % 2 == 1;
    auto* clan = object->AddComponent<JumpClan>();
    clan->vrsta = static_cast<int>(v);
    clan->index = static_cast<int>(h.members.size());
    h.members.push_back(s);
    object->SetActive(false);
}

engine::GameObject* KontrolaPlatformiNaSceni::ObjectOf(Vrsta v, int index) const {
    const Holder& h = holders_[static_cast<std::size_t>(v)];
    if (index < 0 || index >= static_cast<int>(h.members.size())) return nullptr;
    return h.members[static_cast<std::size_t>(index)].object;
}

void KontrolaPlatformiNaSceni::Start() {
    for (int v = 0; v < static_cast<int>(V::Count); ++v) {
        const int want = Pool(static_cast<V>(v)).size();
        const int have = static_cast<int>(holders_[static_cast<std::size_t>(v)].members.size());
        // A mismatch is only logged: Sync makes missing objects through Napravi, and the loops
        // stop at the shorter of the two lists.
        if (have != want)
            engine::Log::Warning("jump: pool ", Pool(static_cast<V>(v)).name(), " has ", have, " objects for ", want,
                                 " places");
    }
    const std::uint32_t s = seed ? *seed : static_cast<std::uint32_t>(engine().clock().UnixSeconds());
    // Assigned in place, so the generator's reference now draws from the new seed. This has to
    // come before gen_.Start, which lays the first platforms.
    random_ = SeededJumpRandom(s);
    tutorijal_ = gen_.Start(engine::PlayerPrefs::HasKey("Tutorijal"));
    if (tutorijal_) engine::PlayerPrefs::SetString("Tutorijal", "aaa");
    if (Objashnjenje) Objashnjenje->SetActive(tutorijal_);
    if (engine::Camera* cam = engine::Camera::main()) pocetnaKamera_ = cam->gameObject().transform().position().y;
    started_ = true;
    Sync();
}

void KontrolaPlatformiNaSceni::Presao5Metra(float height, bool flying) {
    gen_.Presao5Metra(height, engine().time().time, flying);
    Sync();
}

// Clears all that the object's last use left behind: fade, fall, stretch, transparency and a
// disabled collider. The sign of slot.speed gives only the starting direction, as Move takes its
// size: -1.2 starts to the left at 1.4 * 1.2 = 1.68 units per second. The prekidac member is left
// alone, so Kontra keeps the value Dodaj gave it.
void KontrolaPlatformiNaSceni::Placed(Vrsta v, Stanje& s, const PoolSlot& slot) {
    s.x = slot.x;
    s.y = slot.y;
    s.placed = slot.placed;
    s.dir = slot.speed < 0 ? -1.0f : 1.0f;
    s.umireOd = -1;
    s.pada = false;
    s.vidjen = false;
    s.skocioDo = -1;
    s.nestajanje = NestajanjeSprite{};
    if (v == V::Nestajuca && slot.UgasiSe) s.nestajanje.PotvrdiGashenje();
    s.object->transform().SetPosition({slot.x, slot.y, 0});
    s.object->transform().SetLocalScale({1, 1, 1});
    if (s.picture) s.picture->color.a = 1;
    if (s.surface) s.surface->SetEnabled(true);
    // What the platform carries comes back with it.
    for (engine::GameObject* child : s.object->children()) child->SetActive(true);
}

// A pool that took one more slot gets its object now, before anything looks at the slot.
void KontrolaPlatformiNaSceni::Dopuni() {
    for (int v = 0; v < static_cast<int>(V::Count); ++v) {
        const V kind = static_cast<V>(v);
        Holder& h = H(kind);
        // Each pass adds one object, so the loop ends once the list is as long as the pool.
        // Without Napravi, or when it returns null, the kind is left short and tried again at the
        // next Sync, with one warning for the whole run.
        while (static_cast<int>(h.members.size()) < Pool(kind).size()) {
            engine::GameObject* g = Napravi ? Napravi(kind, static_cast<int>(h.members.size())) : nullptr;
            if (!g) {
                if (!bezObjekta_)
                    engine::Log::Warning("jump: pool ", Pool(kind).name(), " took a slot that no object stands for");
                bezObjekta_ = true;
                break;
            }
            Dodaj(kind, g);
        }
    }
}

void KontrolaPlatformiNaSceni::Sync() {
    Dopuni();
    for (int v = 0; v < static_cast<int>(V::Count); ++v) {
        PlatformPool& pool = Pool(static_cast<V>(v));
        Holder& h = holders_[static_cast<std::size_t>(v)];
        const int n = std::min(pool.size(), static_cast<int>(h.members.size()));
        for (int i = 0; i < n; ++i) {
            const PoolSlot& slot = pool.slot(i);
            Stanje& s = h.members[static_cast<std::size_t>(i)];
            // A slot can be freed and taken again between two syncs, so both sides look active
            // although the place is new; the differing placed value reveals that. Placed runs
            // before the object is switched on, so it never shows at its old position.
            if (slot.active && (!s.object->activeSelf() || slot.placed != s.placed)) Placed(static_cast<V>(v), s, slot);
            if (s.object->activeSelf() != slot.active) s.object->SetActive(slot.active);
        }
    }
}

void KontrolaPlatformiNaSceni::Move(Vrsta v, Stanje& s, PoolSlot& slot, double dt) {
    const float step = static_cast<float>(dt);
    engine::Transform& t = s.object->transform();
    engine::Vec3 p = t.position();
    switch (v) {
        case V::LevoDesno:
        case V::LevoDesno2:
        case V::Lazna2: {
            const float speed = kLevoDesnoBrzina * std::fabs(slot.speed);
            p.x += s.dir * speed * step;
            // Clamping before turning keeps a long frame from leaving the platform outside the
            // limit, where it could flip back and forth: 2.35 becomes 2.3 and the next step goes
            // left.
            if (p.x > kLevoDesnoGranica) {
                p.x = kLevoDesnoGranica;
                s.dir = -1;
            } else if (p.x < -kLevoDesnoGranica) {
                p.x = -kLevoDesnoGranica;
                s.dir = 1;
            }
            break;
        }
        case V::GoreDole:
            p.y += s.dir * kGoreDoleBrzina * step;
            // The travel is measured from the placed height s.y, not from the current one, so it
            // can't drift: a platform placed at 10 moves between 9.3 and 10.7.
            if (p.y > s.y + kGoreDoleHod) {
                p.y = s.y + kGoreDoleHod;
                s.dir = -1;
            } else if (p.y < s.y - kGoreDoleHod) {
                p.y = s.y - kGoreDoleHod;
                s.dir = 1;
            }
            break;
        case V::Prekidac:
            p.x = s.prekidac.Step(p.x, HolderPrekidaciPlatforme::StanjePrekidaci, step);
            break;
        default: break;
    }
    // Comes on top of the kind's own movement, so a sideways fake keeps sliding as it drops, about
    // 2.1 units over the 0.35 s break.
    if (s.pada) p.y -= 6.0f * step;
    t.SetPosition(p);
}

void KontrolaPlatformiNaSceni::Update() {
    if (!started_) return;
    const double now = engine().time().time;
    const double dt = engine().time().deltaTime;
    engine::Camera* cam = engine::Camera::main();
    const float camY = cam ? cam->gameObject().transform().position().y : 0.0f;
    const float half = cam ? cam->orthographicSize : 4.8f;
    for (int vi = 0; vi < static_cast<int>(V::Count); ++vi) {
        const V v = static_cast<V>(vi);
        PlatformPool& pool = Pool(v);
        Holder& h = holders_[static_cast<std::size_t>(vi)];
        const int n = std::min(pool.size(), static_cast<int>(h.members.size()));
        for (int i = 0; i < n; ++i) {
            Stanje& s = h.members[static_cast<std::size_t>(i)];
            PoolSlot& slot = pool.slot(i);
            if (!slot.active || !s.object->activeSelf()) continue;
            if (dt > 0) Move(v, s, slot, dt);
            if (v == V::Nestajuca) {
                const float y = s.object->transform().position().y;
                // Tested once per placement, since vidjen stays set until Placed clears it. With
                // the camera at 20 and half at 4.8, the platform counts as seen between 15.2 and
                // 24.8. Nestani then stays false unless the platform was armed.
                if (!s.vidjen && y < camY + half && y > camY - half) {
                    s.vidjen = true;
                    s.nestajanje.PostaoVidljiv(now, random_);
                }
                if (s.nestajanje.Nestani(now)) UgasiSe(*s.object);
            }
            if (s.skocioDo >= 0 && now >= s.skocioDo) {
                s.skocioDo = -1;
                s.object->transform().SetLocalScale({1, 1, 1});
            }
            if (s.umireOd >= 0) {
                // Runs from 0 to 1 over kPucanje: 0.175 s after the start t is 0.5 and the picture
                // half transparent. At 1 the slot is freed, and the Sync at the end of Update
                // hides the object.
                const double t = (now - s.umireOd) / kPucanje;
                if (s.picture) s.picture->color.a = static_cast<float>(std::max(0.0, 1.0 - t));
                if (t >= 1) {
                    // The animation's closing call: the platform is free again.
                    pool.SwitchOff(i);
                    s.umireOd = -1;
                }
            }
        }
    }
    // The first game's hints make way once the climb has begun.
    if (Objashnjenje && Objashnjenje->activeSelf() && camY > pocetnaKamera_ + 0.5f) Objashnjenje->SetActive(false);
    // The margin of 0.6 lets a platform sink out of view before it is taken: camera at 20 and half
    // at 4.8 release below 14.6. Nothing is released while Mrtav is set.
    if (!Pudla::Mrtav) gen_.ReleaseBelow(camY - half - 0.6f);
    Sync();
}

// Climbs from the object through its parents and stops at the nearest JumpClan, so a child
// collider leads to its pooled owner. The outputs are written only when it returns true.
bool KontrolaPlatformiNaSceni::Find(const engine::GameObject& g, Vrsta* v, int* index) const {
    for (const engine::GameObject* o = &g; o; o = o->parent())
        if (auto* clan = o->GetComponent<JumpClan>()) {
            *v = static_cast<V>(clan->vrsta);
            *index = clan->index;
            return true;
        }
    return false;
}

bool KontrolaPlatformiNaSceni::SwitchOff(engine::GameObject& g) {
    V v;
    int i;
    if (!Find(g, &v, &i)) return false;
    // A pick-up carried by a platform is the platform's, not a slot of its own.
    const engine::GameObject* member = ObjectOf(v, i);
    if (member != &g) {
        // Only the carried piece is hidden and the platform's slot stays taken; Placed switches
        // the piece on again when the platform is next used.
        g.SetActive(false);
        return true;
    }
    Pool(v).SwitchOff(i);
    Sync();
    return true;
}

void KontrolaPlatformiNaSceni::PromeniStanje() { gen_.PrekidaciStanje.PromeniStanje(); }

void KontrolaPlatformiNaSceni::UgasiSe(engine::GameObject& platform) {
    V v;
    int i;
    if (!Find(platform, &v, &i)) return;
    Stanje& s = H(v).members[static_cast<std::size_t>(i)];
    // A fade already running is kept, as a new start time would hold the platform back from its
    // pool. The collider goes off at once, while Update finishes the fade.
    if (s.umireOd >= 0) return;
    s.umireOd = engine().time().time;
    if (s.surface) s.surface->SetEnabled(false);
}

// Uses the same clock as UgasiSe, so Update ends both alike; pada adds the fall. The squashed
// shape lasts until Placed restores the scale.
void KontrolaPlatformiNaSceni::Pukni(engine::GameObject& platform) {
    V v;
    int i;
    if (!Find(platform, &v, &i)) return;
    Stanje& s = H(v).members[static_cast<std::size_t>(i)];
    if (s.umireOd >= 0) return;
    s.umireOd = engine().time().time;
    s.pada = true;
    if (s.surface) s.surface->SetEnabled(false);
    s.object->transform().SetLocalScale({1.1f, 0.8f, 1});
}

void KontrolaPlatformiNaSceni::Skocio(engine::GameObject& thrower) {
    V v;
    int i;
    if (!Find(thrower, &v, &i)) return;
    Stanje& s = H(v).members[static_cast<std::size_t>(i)];
    // Update restores the scale once this time has passed; another jump within the 0.25 s extends
    // the stretch.
    s.skocioDo = engine().time().time + 0.25;
    s.object->transform().SetLocalScale({1.0f, 1.35f, 1});
}
