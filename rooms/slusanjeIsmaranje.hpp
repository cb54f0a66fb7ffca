#pragma once
// The listening cycle on the listening object: it starts when the object is shown, asks the
// microphone side to listen, and when something was heard holds the pet in its listening
// pose, lets the microphone record and then talks back, the mouth opening with the low
// bands of what the game plays.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Task.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class MicControlC;

class slusanjeIsmaranje : public engine::Component {
public:
    static constexpr int kListeningAnim = 23;
    static constexpr int kSpectrumSize = 1024;
    static constexpr int kBands = 8;

    engine::Animator* AvatarAnimator = nullptr;
    MicControlC* MikrofonSkripta = nullptr;
    bool Prica = false;
    std::vector<float> samples = std::vector<float>(kSpectrumSize, 0.0f);
    std::array<float, kBands> curValues{};
    float OtvaranjeUsta = 10;
    float drugipom = 0;
    int brojac = 0;

    slusanjeIsmaranje();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ProverioSlushanje(bool cuo);
    engine::Task CekajGovor(float time);
    void Pushtam(float time);
    void PrekiniSlushanje();

    // Band k of a spectrum covers 2^(k+1) bins from where band k-1 ended: 10 times the
    // sum of bin value * (bin index + 1), over (index of the band's last bin + 1).
    static std::array<float, kBands> Bands(const float* spectrum, int count);
    // One frame of the mouth from band values: the smoothed opening and the value the
    // animator gets (nothing for 14 of every 31 frames).
    void MouthStep(const std::array<float, kBands>& bands);

private:
    engine::Animator* LiveAnimator();
    engine::Task Pocni();
    void EndCycle();
    engine::GameObject* animatorObject_ = nullptr;
    std::uint64_t animatorObjectId_ = 0;
};
