#pragma once
// The text loader every mini-game scene shares: the listed entries of the
// language's "Lokalizacija/MiniIgrice/" file go onto the scene's texts, each at
// the scale its entry gives. A missing file or entry stops the loading there;
// texts not reached keep what the scene gave them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/TextMesh.hpp"

class MiniGameTexts : public engine::Component {
public:
    static constexpr std::string_view kFolder = "Lokalizacija/MiniIgrice/";

    std::vector<engine::TextMesh*> Tekstovi;
    std::vector<int> brojkeZaTekstove;
    std::string ObicanFont, taiFont;
    bool setsScale = true;  // the snake's loader leaves the scale alone
    // Loads again each time its object is shown, not only when it is created.
    bool eachShowing = false;

    MiniGameTexts();
    void Start() override;
    void OnEnable() override;
    void PromeniJezik();
    void PromeniFontZaTai();
    void VartiObicanFont();
    // How many texts the last loading set.
    int loaded() const { return loaded_; }

private:
    int loaded_ = 0;
    bool started_ = false;
};
