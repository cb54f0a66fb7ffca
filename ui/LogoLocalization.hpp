#pragma once
// The logo in the player's language: the first child shows "Logo/<language>" for
// the languages with a logo of their own and the common logo for the rest.
#include <string>
#include <string_view>

#include "engine/Component.hpp"

class LogoLocalization : public engine::Component {
public:
    static constexpr std::string_view kCommonLogo = "Logo/Engleski";

    LogoLocalization();
    void OnEnable() override;
    // Shows the logo of `language` on the first child; nothing without a child.
    void CheckLanguage(std::string language);
    static std::string SpriteFor(std::string_view language);
};
