/*
 * Fills a scene's texts from one language file by walking two parallel lists: position i pairs a
 * text with the number of its entry. Start, OnEnable and the two exposed messages all end in
 * PromeniJezik, which sets the font, loads the file and then applies the pairs in order until one
 * fails.
 */
#include "minigames/frame/MiniGameTexts.hpp"
#include "engine/Engine.hpp"

#include <pugixml.hpp>

#include "core/Languages.hpp"
#include "engine/Transform.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "ui/Localization.hpp"

MiniGameTexts::MiniGameTexts() {
    Expose("PromeniJezik", &MiniGameTexts::PromeniJezik);
    Expose("PodesiJezik", &MiniGameTexts::PromeniJezik);
}

void MiniGameTexts::Start() {
    started_ = true;
    PromeniJezik();
}

void MiniGameTexts::OnEnable() {
    // The first showing is the creation: Start loads then, once the scene has
    // listed its texts.
    if (eachShowing && started_) PromeniJezik();
}

void MiniGameTexts::PromeniFontZaTai() {
    // Stops at the shorter list, the same pairs PromeniJezik fills, so a text without an entry
    // number keeps its font.
    for (std::size_t i = 0; i < Tekstovi.size() && i < brojkeZaTekstove.size(); ++i)
        if (Tekstovi[i]) Tekstovi[i]->font = taiFont;
}

void MiniGameTexts::VartiObicanFont() {
    for (std::size_t i = 0; i < Tekstovi.size() && i < brojkeZaTekstove.size(); ++i)
        if (Tekstovi[i]) Tekstovi[i]->font = ObicanFont;
}

void MiniGameTexts::PromeniJezik() {
    // Reset ahead of every early return, so loaded() gives 0 after a failed file and 2 when the
    // third pair stops the loading.
    loaded_ = 0;
    // Only one of the game's language names ever reaches the path.
    const std::string language = Languages::Current();
    // The font changes before the file is opened, so it stays changed even when the file turns out
    // to be missing.
    if (language == "Tajlandski") PromeniFontZaTai();
    else VartiObicanFont();
    const std::string path = std::string(kFolder) + language + ".xml";
    auto text = engine::Resources::LoadText(path);
    if (!text || text->size() > Localization::kMaxFileBytes) {
        engine::Log::Warning("mini-game texts: ", path, " is missing or too large; the scene's own texts stay");
        return;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) {
        engine::Log::Warning("mini-game texts: ", path, " is not well-formed; the scene's own texts stay");
        return;
    }
    pugi::xml_node root = doc.first_child();
    std::vector<pugi::xml_node> entries;
    // Counts elements alone, so other nodes between the entries do not shift the numbers in
    // brojkeZaTekstove.
    for (pugi::xml_node n : root.children())
        if (n.type() == pugi::node_element && entries.size() < Localization::kMaxEntries) entries.push_back(n);
    for (std::size_t i = 0; i < brojkeZaTekstove.size() && i < Tekstovi.size(); ++i) {
        const int k = brojkeZaTekstove[i];
        if (k < 0 || std::size_t(k) >= entries.size()) {
            engine::Log::Warning("mini-game texts: ", path, " has no entry ", k);
            return;
        }
        const pugi::xml_node n = entries[std::size_t(k)];
        float scale = 1;
        if (setsScale) {
            // Takes the first attribute whatever its name. A missing or unreadable scale ends the
            // loading before this text is touched, so a text does not get new words with an old
            // scale.
            const auto s = n.first_attribute() ? Localization::ParseScale(n.first_attribute().value()) : std::nullopt;
            if (!s) {
                engine::Log::Warning("mini-game texts: entry ", k, " of ", path, " has no usable scale");
                return;
            }
            scale = *s;
        }
        std::string value = n.child_value();
        if (engine::TextMesh* t = Tekstovi[i]) {
            Localization::ShowOn(*t, value, language);
            if (setsScale) t->transform().SetLocalScale({scale, scale, scale});
        }
        // The pair counts even when its text slot is null, since its entry was found.
        ++loaded_;
    }
}
