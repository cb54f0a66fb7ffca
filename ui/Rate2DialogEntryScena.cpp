/*
 * Swaps the base dialog's closing step for switching its own object off.
 */
#include "ui/Rate2DialogEntryScena.hpp"

#include "engine/GameObject.hpp"

void Rate2DialogEntryScena::Close() { gameObject().SetActive(false); }
