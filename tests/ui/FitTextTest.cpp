/*
 * Checks that FitText keeps a text inside its width, height and line limits, by measuring the text
 * after a frame has run. Each test uses one Label for several texts in a row, because a fit must
 * start from the full size again and not from the last result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/TextMeasure.hpp"
#include "engine/TextMesh.hpp"
#include "ui/FitText.hpp"
#include "ui/Localization.hpp"

namespace {

// The engine owns both components, so the pointers are good for as long as the Label lives.
struct Label {
    engine::Engine e;
    engine::TextMesh* text;
    FitText* fit;
    Label() {
        engine::GameObject* g = e.CreateObject("Label");
        text = g->AddComponent<engine::TextMesh>();
        text->fontSize = 30;
        text->characterSize = 0.1f;
        fit = g->AddComponent<FitText>();
    }
    // Runs one frame so that FitText can act, then measures what is left on the label, not the
    // text that was passed in.
    engine::TextExtent Set(const std::string& s, const std::string& language = "Engleski") {
        text->text = s;
        text->language = language;
        e.Frame(1.0 / 60);
        return engine::MeasureText(*text);
    }
};

TEST(FitText, ShrinksAShapedTextToItsWidthAndHeightAndGrowsBackForAShortOne) {
    Label l;
    l.fit->maxWidth = 2.0f;
    l.fit->maxHeight = 0.5f;
    const engine::TextExtent wide = l.Set("Tu as atteint un nouveau niveau !", "Francuski");
    EXPECT_NEAR(wide.width, 2.0f, 1e-3f) << "as wide as its place, no narrower";
    EXPECT_LT(l.text->characterSize, 0.1f);
    const engine::TextExtent small = l.Set("OK");
    EXPECT_FLOAT_EQ(l.text->characterSize, 0.1f) << "a text that fits keeps its size";
    EXPECT_LE(small.height, 0.5f + 1e-4f);
    // Narrow letters fit where as many wide ones do not: the shaped width decides.
    l.Set("iiiiiiiiii");
    const float narrow = l.text->characterSize;
    l.Set("WWWWWWWWWW");
    // Both texts have ten letters, so a fit that went by the number of letters would give them the
    // same size.
    EXPECT_LT(l.text->characterSize, narrow);
}

TEST(FitText, BreaksIntoLinesBeforeShrinkingAndRefitsFromEachNewText) {
    Label l;
    l.fit->maxWidth = 2.4f;
    l.fit->maxHeight = 1.0f;
    l.fit->maxLines = 2;
    const std::string sentence = "Take your pet to the dentist to get better";
    // With two lines allowed, exactly one break is expected, and the broken text must meet both
    // limits.
    const engine::TextExtent e = l.Set(sentence);
    EXPECT_EQ(std::count(l.text->text.begin(), l.text->text.end(), '\n'), 1) << l.text->text;
    EXPECT_LE(e.width, 2.4f + 1e-3f);
    EXPECT_LE(e.height, 1.0f + 1e-3f);
    // The next frame leaves the fitted text alone; a new text is fitted from itself.
    l.e.Frame(1.0 / 60);
    EXPECT_NE(l.text->text.find('\n'), std::string::npos);
    // Neither the line break nor a smaller size may be left over from the sentence before.
    l.Set("Short");
    EXPECT_EQ(l.text->text, "Short");
    EXPECT_FLOAT_EQ(l.text->characterSize, 0.1f);
    // Text already in display order (shaped Arabic) is not broken again, only shrunk.
    Localization::ShowOn(*l.text, "خذ الحيوان إلى طبيب الأسنان ليتعافى بسرعة كبيرة جدا", "Arapski");
    l.e.Frame(1.0 / 60);
    EXPECT_EQ(l.text->text.find('\n'), std::string::npos);
    // With no break allowed the width limit still holds, so the size has to give way.
    EXPECT_LE(engine::MeasureText(*l.text).width, 2.4f + 1e-3f);
}

}  // namespace
