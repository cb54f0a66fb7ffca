#pragma once
// The reader each panel with texts carries: puts the interface entries of the
// stored language on the panel's listed texts, with the font of the language's
// script, when the panel is created and whenever it is shown in a language other
// than the one last applied.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class xmlParserUIText : public engine::Component {
public:
    struct Texts {
        std::string description;                      // scene label only
        engine::GameObject* textTransform = nullptr;  // carries the engine::TextMesh
        int xmlIndex = 0;
        bool lokalizujText = true;  // the text is set from the file
        bool flatTheText = false;   // "/n" in the entry shows as a blank
        int wrapColumns = 0;        // above 0: lines broken to this many columns
    };

    enum class FontKind { Special, Standard, Thai };
    static FontKind FontKindFor(std::string_view language);

    xmlParserUIText();

    // ---- scene data ----
    std::vector<Texts> texts;
    std::string specijalniFont = "Special";
    std::string StandardFont = "Standard";
    std::string thaiFont = "Thai";

    // ---- state ----
    std::string trenutniJezik;  // the language last applied
    bool prviPut = false;        // applied once at creation
    bool proveriLokalizaciju = false;

    void Awake() override;
    void OnEnable() override;
    // What showing the panel does: applies the stored language when it is not
    // the one last applied (screens that change the language call it at once).
    void ApplyIfLanguageChanged();

    // Whether the stored language's interface texts can be shown: its own file,
    // or the English one standing in for it.
    void ProveriLokalizaciju();
    virtual void PromeniJezik();
    // False for the scripts the decorative font cannot draw.
    static bool ProveriJezikZaFont(std::string_view language);
    void PromeniFontZaTai();
    void VratiSpecijalniFont();
    void VartiObicanFont();
    void SrediArapskiObicni();
    std::string VratiMiTekst(int i);
    std::string VratiMiTekst2(int i);
    // Entry i's display scale, 1 when it has none.
    float VratiVelicinu(int i);

protected:
    void PutFont(const std::string& font);
    const std::string& FontFor(std::string_view language) const;
};

// The too-tired dialog's reader: its first listed text shows the four sentences
// of the dialog in one piece.
class xmlParserUIText_too_tired : public xmlParserUIText {
public:
    void PromeniJezik() override;
    // The four sentences as the dialog shows them in that language.
    static std::string Sentences(const std::vector<std::string>& entries, std::string_view language);
};
