#pragma once
// Developer aid (debug builds only): releasing S writes the frame into the folder
// "Screen" inside the data folder, named by the time of day. One instance lives for
// the whole process; a later copy removes itself.
#ifndef NDEBUG
#include <string>

#include "engine/Component.hpp"

class ScreenShot : public engine::Component {
public:
    static constexpr const char* kFolder = "Screen";
    static ScreenShot* scrsh;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The file a shot taken at that time of day goes to, inside the data folder.
    static std::string FileFor(int hour, int minute, int second);
};
#endif
