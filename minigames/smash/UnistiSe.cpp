/*
 * Asks the engine at start for a destroy delayed by vreme, so no Update is needed.
 */
#include "minigames/smash/UnistiSe.hpp"

#include "engine/Engine.hpp"

void UnistiSe::Start() { engine().Destroy(&gameObject(), vreme); }
