/*
 * Records one-time facts as preference keys: marking writes a text, testing checks existence,
 * clearing deletes the key.
 */
#include "core/PresenceFlags.hpp"

#include "engine/Prefs.hpp"

void PresenceFlags::Mark(std::string_view key, std::string_view text) { engine::PlayerPrefs::SetString(key, text); }

bool PresenceFlags::Has(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }

void PresenceFlags::Clear(std::string_view key) { engine::PlayerPrefs::DeleteKey(key); }
