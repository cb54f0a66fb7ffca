/*
 * Adds nothing to GranicaMajmuna beyond a distinct type for one side.
 */
#pragma once
#include "minigames/monkeys/GranicaMajmuna.hpp"

class GranicaDesno : public GranicaMajmuna {};
