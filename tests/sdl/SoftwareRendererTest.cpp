#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

namespace {

using namespace engine;

// Libraries of an OpenGL stack: the loader, EGL/GLX, or a driver (software or not).
std::string OpenGlLibrariesLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line, found;
    for (const char* lib : {"libGL", "libEGL", "libGLX", "libGLES", "_dri.so", "libgallium", "libglapi"}) {
        maps.clear();
        maps.seekg(0);
        while (std::getline(maps, line))
            if (line.find(lib) != std::string::npos) {
                found += line.substr(line.rfind(' ') + 1) + "\n";
                break;
            }
    }
    return found;
}

// Drawing offscreen is done by the CPU into the window's own pixels: no OpenGL
// stack may be loaded underneath to present them.
TEST(SoftwareRenderer, OffscreenFramesLoadNoOpenGl) {
    Log::SetEcho(false);
    Engine e;
    sdl::SdlOptions options;
    options.offscreen = true;
    sdl::SdlBackend backend(options);
    ASSERT_TRUE(backend.Open()) << backend.error();
    backend.Attach(e);
    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    camObj->AddComponent<Camera>();
    e.CreateObject("Sun")->AddComponent<SpriteRenderer>()->sprite = "TestScene/sun";
    for (int i = 0; i < 3; ++i) RunFrame(e, backend);
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    ASSERT_TRUE(backend.ReadPixels(px, w, h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(OpenGlLibrariesLoaded(), "");
}

}  // namespace
