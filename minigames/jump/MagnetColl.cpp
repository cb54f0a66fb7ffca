/*
 * Forwards each collider entering the trigger to pudla, if one is set.
 */
#include "minigames/jump/MagnetColl.hpp"

#include "minigames/jump/Pudla.hpp"

void MagnetColl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (pudla) pudla->MagnetDodir(other);
}
