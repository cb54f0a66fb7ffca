/*
 * Moves one pooled zombie and answers its taps. OnEnable prepares a fresh walk and OnDisable parks
 * the object, so the same zombie is used again by switching it off and on. During the walk
 * FixedUpdate chooses speed and angle by the kind flags and steps along the object's own up axis;
 * the wall triggers just raise turn flags, which Turn uses up at its next call. The kind flags
 * have to be set before the object is enabled.
 */
#include "minigames/smash/kretanjeZombija.hpp"

#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "minigames/smash/PustajZombije.hpp"
#include "minigames/smash/glavnaKontrola.hpp"
#include "engine/SpriteRenderer.hpp"
#include "minigames/smash/KretanjeZvezdica.hpp"
#include "minigames/smash/UnistiSe.hpp"

kretanjeZombija::kretanjeZombija() {
    Expose("KlikNaZombija", &kretanjeZombija::KlikNaZombija);
    Expose("PodesiNaPocetnoMesto", &kretanjeZombija::PodesiNaPocetnoMesto);
    Expose("SkreniLevo", &kretanjeZombija::SkreniLevo);
    Expose("SkreniDesno", &kretanjeZombija::SkreniDesno);
    Expose("Ukloni", &kretanjeZombija::Remove);
    Expose("Ubrzaj", &kretanjeZombija::Ubrzaj);
}

void kretanjeZombija::OnEnable() {
    jednomSkren1 = jednomSkren2 = jednomSkren3 = true;
    ugao = 0;
    promeniSmerLevo = promeniSmerDesno = false;
    flekaDuploJaci = false;
    // Speeds are negative, so subtracting this makes them faster: on lap two a fast zombie starts
    // at -3 - 1.25 = -4.25.
    ubrzanje = PustajZombije::drugiKrug ? 1.25f : PustajZombije::treciKrug ? 1.5f : 0.0f;
    // A pass-through zombie hid its figure when tapped; a new walk shows it again.
    for (int i = 0; i < transform().childCount() && i < 2; ++i) {
        engine::GameObject& c = transform().GetChild(i)->gameObject();
        c.SetActive(true);
        if (auto* a = c.GetComponent<engine::Animator>()) {
            a->SetEnabled(true);
            a->Play("hod");
        }
    }
    // With the flag raised, the first Turn sets the angle at once instead of waiting for a wall.
    if (cikCakLeviodZida) {
        promeniSmerLevo = true;
    } else if (cikCakDesniodZida) {
        promeniSmerDesno = true;
    } else if (DuploJaci) {
        brojacDuploJaci = 0;
        brzinaZombija = -3 - ubrzanje;
    } else if (ObicniBrzi) {
        brzinaZombija = -3 - ubrzanje;
    } else if (MenjajuPravac) {
        brzinaZombija = -3.5f - ubrzanje;
    }
}

// A delayed Ukloni or Ubrzaj left pending would strike the zombie's next walk, so both are
// cancelled here.
void kretanjeZombija::OnDisable() {
    CancelInvoke();
    transform().SetPosition(kParking);
    transform().SetRotation(engine::Quat::Identity());
}

void kretanjeZombija::PodesiNaPocetnoMesto() { gameObject().SetActive(false); }

// Uses up one flag per call, the left one first, and writes ugao even when none is raised, so the
// last angle holds between walls.
void kretanjeZombija::Turn() {
    if (promeniSmerLevo) {
        ugao = -40;
        promeniSmerLevo = false;
    } else if (promeniSmerDesno) {
        ugao = 40;
        promeniSmerDesno = false;
    }
    transform().SetEulerAngles({0, 0, ugao});
}

void kretanjeZombija::FixedUpdate() {
    const float y = transform().position().y;
    if (cikCakLeviodZida) {
        brzinaZombija = -3 - ubrzanje;
        Turn();
    } else if (cikCakDesniodZida) {
        brzinaZombija = -3.5f - ubrzanje;
        Turn();
    } else if (UbrazavaOdPola) {
        // Below y = 0, lap three gives -5 - 1.5 = -6.5.
        if (y < 0) brzinaZombija = -5 - ubrzanje;
    } else if (Propusti) {
        brzinaZombija = -3 - ubrzanje;
    } else if (MenjajuPravac) {
        // Three height bands, each used once per walk: left above 2, right between -2 and 2, left
        // again below. The one-shot flags matter, since a turn raised on every step would override
        // the walls.
        if (jednomSkren1 && y > 2 && y < 4.65f) {
            jednomSkren1 = false;
            brzinaZombija = -3.5f - ubrzanje;
            promeniSmerLevo = true;
        } else if (jednomSkren2 && y > -2 && y < 2) {
            jednomSkren2 = false;
            brzinaZombija = -5 - ubrzanje;
            promeniSmerDesno = true;
        } else if (jednomSkren3 && y < -2) {
            jednomSkren3 = false;
            brzinaZombija = -3.5f - ubrzanje;
            promeniSmerLevo = true;
        }
        Turn();
    }
    if (glavnaKontrola::upaljenaPauza) return;
    // The negative speed makes the step run against the up axis: at -3 and a fixed step of 0.02 s
    // it is -0.06 units, straight down at angle 0 and slanted at 40 or -40.
    const float step = brzinaZombija * float(engine().time().fixedDeltaTime);
    transform().SetPosition(transform().position() + transform().up() * step);
}

void kretanjeZombija::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& n = other.gameObject().name();
    if (n == "LevoKolajder") {
        promeniSmerDesno = true;
    } else if (n == "DesnoKolajder") {
        promeniSmerLevo = true;
    } else if (n == "BlokadaDole") {
        // Coin and pass-through zombies may leave untapped; any other one counts as a miss.
        if (!Propusti && !Novcic) {
            engine().SendMessageTo("GlavnaKontrola", "PodesiBrojPromasaja");
        }
        gameObject().SetActive(false);
    }
}

// Picks a template by name, but the stars come first for any coin zombie. Only the components
// handled below reach the copy, so a new one on a template needs its own lines here.
void kretanjeZombija::Splat(const std::string& name) {
    engine::GameObject* t = nullptr;
    if (Novcic) t = Zvezdice;
    else if (name.find("ZombiObican") != std::string::npos) t = fleka1;
    else if (name.find("ZombiCikCak") != std::string::npos) t = fleka2;
    else if (name.find("ZombiPropus") != std::string::npos) {
        if (flekaPropusti) t = fleka3;
        flekaPropusti = false;
    } else if (name.find("ZombiUbrzav") != std::string::npos) t = fleka4;
    else if (name.find("ZombiDuploJ") != std::string::npos && flekaDuploJaci) t = fleka5;
    if (!t) return;
    // A copy of the template where the zombie died, named as copies are.
    engine::GameObject* copy = engine().CreateObject(t->name() + "(Clone)");
    engine::Vec3 at = transform().position();
    at.z = t->transform().position().z;
    copy->transform().SetPosition(at);
    copy->transform().SetLocalScale(t->transform().localScale());
    if (auto* s = t->GetComponent<engine::SpriteRenderer>()) {
        auto* c = copy->AddComponent<engine::SpriteRenderer>();
        c->sprite = s->sprite;
        c->size = s->size;
        c->color = s->color;
        c->sortingOrder = s->sortingOrder;
    }
    if (auto* u = t->GetComponent<UnistiSe>()) copy->AddComponent<UnistiSe>()->vreme = u->vreme;
    if (auto* z = t->GetComponent<KretanjeZvezdica>()) {
        auto* c = copy->AddComponent<KretanjeZvezdica>();
        c->target = z->target;
        c->speed = z->speed;
    }
}

void kretanjeZombija::Ubrzaj() { brzinaZombija = -3 - ubrzanje; }

void kretanjeZombija::Remove() { gameObject().SetActive(false); }

// A first tap on a two-tap zombie only slows it to -1 for 0.3 s; the second splats it. A
// pass-through zombie loses its figure but stays active, while the others are switched off 0.05 s
// after the tap.
void kretanjeZombija::KlikNaZombija(std::string name) {
    if (DuploJaci) {
        if (brojacDuploJaci == 0) {
            brojacDuploJaci = 1;
            brzinaZombija = -1;
            Invoke("Ubrzaj", 0.3);
            return;
        }
        brojacDuploJaci = 0;
        flekaDuploJaci = true;
        Splat(name);
        Invoke("Ukloni", 0.05);
        return;
    }
    if (Propusti) {
        for (int i = 0; i < transform().childCount() && i < 2; ++i) {
            engine::GameObject& c = transform().GetChild(i)->gameObject();
            if (auto* a = c.GetComponent<engine::Animator>()) a->SetEnabled(false);
            c.SetActive(false);
        }
        Splat(name);
        return;
    }
    Splat(name);
    Invoke("Ukloni", 0.05);
}
