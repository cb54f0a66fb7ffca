/*
 * Hides or destroys its object after a delay counted from each enabling.
 */
#include "minigames/monkeys/unisti.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

unisti::unisti() { Expose("Ukloni", &unisti::Ukloni); }

void unisti::OnEnable() {
    if (UnistiUgasi) {
        engine().Destroy(&gameObject(), vreme);
        return;
    }
    // A pending hide from an earlier showing would cut this one short.
    CancelInvoke("Ukloni");
    Invoke("Ukloni", vreme);
}

void unisti::Ukloni() { gameObject().SetActive(false); }
