// Scene 0, the start-up gate. Its network, age and consent checks belong to the
// platform services; until they are here the gate passes straight on to the entry
// scene, on the main thread, as it does once the checks have passed.
#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/SceneList.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

class GatePassed : public Component {
public:
    static constexpr int kEntryScene = 13;
    void Start() override { SceneManager::LoadScene(kEntryScene); }
};

}  // namespace

void BuildGateScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    GameObject* camObj = Object(e, "Main Camera", {0, 0, -10});
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 4.8f;
    cam->backgroundColor = {0.99f, 0.86f, 0.55f, 1};
    Object(e, "StartGate", {})->AddComponent<GatePassed>();
}

}  // namespace scenes
