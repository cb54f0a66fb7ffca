#pragma once
// One pooled zombie: how it walks, turns and answers a tap, by its kind flags.
#include <string>

#include "engine/Component.hpp"
#include "engine/Physics.hpp"

class kretanjeZombija : public engine::Component {
public:
    bool cikCakLeviodZida = false, cikCakDesniodZida = false, UbrazavaOdPola = false, Propusti = false,
         MenjajuPravac = false, DuploJaci = false, ObicniBrzi = false, Novcic = false;
    float brzinaZombija = -3;
    float ubrzanje = 0;
    float ugao = 0;
    bool promeniSmerLevo = false, promeniSmerDesno = false;
    bool jednomSkren1 = true, jednomSkren2 = true, jednomSkren3 = true;
    int brojacDuploJaci = 0;
    bool flekaDuploJaci = false;
    bool flekaPropusti = true;
    // Splat templates 1 to 5 and the coin stars; copies are placed where it dies.
    engine::GameObject* fleka1 = nullptr;
    engine::GameObject* fleka2 = nullptr;
    engine::GameObject* fleka3 = nullptr;
    engine::GameObject* fleka4 = nullptr;
    engine::GameObject* fleka5 = nullptr;
    engine::GameObject* Zvezdice = nullptr;

    static constexpr engine::Vec3 kParking{0, 6, -5};

    kretanjeZombija();
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void KlikNaZombija(std::string name);
    void PodesiNaPocetnoMesto();
    void SkreniLevo() { promeniSmerLevo = true; }
    void SkreniDesno() { promeniSmerDesno = true; }

private:
    void Remove();
    void Ubrzaj();
    void Splat(const std::string& name);
    void Turn();
};
