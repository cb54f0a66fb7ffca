/*
 * Fills the totals of both boards from the stored preferences each time the screen is enabled, so
 * results saved since the last visit appear.
 */
#include "minigames/tictactoe/IksOksStatistika.hpp"

#include <string>

#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"

void IksOksStatistika::OnEnable() {
    // Both key lists and both text arrays share one order: X wins, O wins, draws.
    static constexpr const char* kJedan[3] = {"brojPobedaX", "brojPobedaO", "brojNereseno"};
    static constexpr const char* kDva[3] = {"brojPobedaXMulti", "brojPobedaOMulti", "brojNeresenoMulti"};
    for (std::size_t i = 0; i < 3; ++i) {
        if (protivKompjutera[i]) protivKompjutera[i]->text = std::to_string(engine::PlayerPrefs::GetInt(kJedan[i]));
        if (dvaIgraca[i]) dvaIgraca[i]->text = std::to_string(engine::PlayerPrefs::GetInt(kDva[i]));
    }
}
