#include "services/ReklamaNaPocetku.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "services/Comunication.hpp"

using engine::PlayerPrefs;

ReklamaNaPocetku::ReklamaNaPocetku() {
    Expose("ImaReklame", &ReklamaNaPocetku::ImaReklame);
    Expose("NemaReklame", &ReklamaNaPocetku::NemaReklame);
    Expose("ContinueButtonClicked", &ReklamaNaPocetku::ContinueButtonClicked);
}

void ReklamaNaPocetku::OnEnable() {
    if (PlayerPrefs::HasKey("firstTimeUser")) return;
    ConstSet::firstTimeUser = true;
    PlayerPrefs::SetString("firstTimeUser", "sadinikadvise");
    if (Comunication::cs) Comunication::cs->LogujPrviPut("ftu1_2_loading_screen_imp");
}

void ReklamaNaPocetku::Start() { NemaReklame(); }

void ReklamaNaPocetku::ImaReklame() { NemaReklame(); }

void ReklamaNaPocetku::NemaReklame() {
    if (Comunication::cs) Comunication::cs->UvodnaReklamaKraj("trlala");
    gameObject().SetActive(false);
}

void ReklamaNaPocetku::ContinueButtonClicked() {
    if (Comunication::cs) Comunication::cs->LogujPrviPut("ftu1_4_continue_click");
    NemaReklame();
}
