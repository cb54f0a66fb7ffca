#pragma once
// Scenes by build index: a table of builders that create a scene's objects.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

struct SceneInfo {
    std::string name;
    SceneBuilder build;
};

class SceneTable {
public:
    void Register(int buildIndex, std::string name, SceneBuilder build);
    const SceneInfo* Get(int buildIndex) const;
    bool Has(int buildIndex) const { return Get(buildIndex) != nullptr; }
    const std::map<int, SceneInfo>& All() const { return scenes_; }

private:
    std::map<int, SceneInfo> scenes_;
};

// A scene loading in the background.
struct AsyncOperation {
    float progress = 0;  // 0..0.9 while loading, 1 once the scene is active
    bool isDone = false;
    // While false the load stops at 0.9 and the scene is not switched to.
    bool allowSceneActivation = true;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

// Static access for game code.
struct SceneManager {
    static void LoadScene(int buildIndex);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex);
    static int ActiveSceneIndex();
    static std::string ActiveSceneName();
};

}  // namespace engine
