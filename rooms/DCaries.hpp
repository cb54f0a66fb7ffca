#pragma once
// A place in the dentist's office that one tool treats: a caries spot (the drill
// fades it out), a plaque (the scaler scrapes it off), the body colour (the brush
// whitens it) or a water drop (the suction shrinks it). While the finger holds a
// tool on it, the spot advances its own treatment each frame and reports every
// finished spot to the office's controller, which counts them.
#include "engine/Component.hpp"
#include "engine/Task.hpp"

class DentistController;

class DCaries : public engine::Component {
public:
    enum class CariesType { type0 = 0, type1 = 1, type2 = 2, type3 = 3 };
    static constexpr const char* kTag = "caries";
    static constexpr int kScrapeSound = 44;

    DCaries();

    // ---- scene data ----
    CariesType Ctype = CariesType::type0;
    DentistController* dentistController = nullptr;
    float lerpColorFloat1 = 0.033f;  // drill fade per frame
    float lerpColorFloat3 = 0.01f;   // brush whitening per frame

    // ---- state ----
    bool bool1 = false, bool2 = false, bool3 = false, bool4 = false;  // worked by a tool of type 0..3
    bool sentFixed1 = false;
    bool fixedCorStarted = false;
    bool fixed4 = false;

    // A tool of type `index` touches the spot, or stops touching it.
    void CollisionD(int index);
    void ExitCollisionD(int index);
    void StartCaries1() { bool1 = true; }
    void StartCaries2();
    void StartCaries3() { bool3 = true; }
    void StartCaries4() { bool4 = true; }
    void EndCaries1() { bool1 = false; }
    void EndCaries2() { bool2 = false; }
    void EndCaries3() { bool3 = false; }
    void EndCaries4() { bool4 = false; }

    void Fixed1();
    void Fixed2();
    void Fixed3();
    void Fixed4();

    void Update() override;
    void OnDisable() override;

private:
    // Moves every child's colour toward `to`; stops at the first child for which
    // `done` holds and returns true then.
    template <class Done> bool Fade(float amount, float toAlpha, Done&& done);
    void SetChildColours(float alpha);
    engine::Task Shrink();
    void ReportDrop();
};
