#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// The clocks that rules and routines read. Game time is scaled by the time scale (0 pauses a fight); real time is
/// not. Both advance in whole steps of 1/60 s, whatever the display does.
struct GameTime {
    static constexpr float kStep = 1.0f / 60.0f;

    float timeScale = 1;
    float deltaTime = 0;
    float realDeltaTime = 0;
    double gameTime = 0;
    double realTime = 0;
    std::int64_t frameCount = 0;
};

/// A scene being loaded in the background. Its progress holds at 0.9 until activation is allowed; the scene then
/// replaces the current one at the end of that frame.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The running game: the loaded scene, the objects kept across scenes, the clocks, and the frame step that calls
/// every behaviour. There is one, reached through `world()`.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Time
    const GameTime& time() const { return time_; }
    float timeScale() const { return time_.timeScale; }
    void setTimeScale(float scale);

    /// One step of the game: starts, frame steps, routines, delayed calls, late steps; then, at the end of the frame,
    /// destructions, a pending scene load and the end-of-frame hooks. `realSeconds` is the real time that passed.
    void step(float realSeconds = GameTime::kStep);

    /// Called at the end of every frame, after destructions and loads (the preference store commits here).
    void addEndOfFrameHook(std::function<void()> hook);

    // --- Scenes
    Scene& scene() { return *scene_; }
    /// Objects kept across scene loads live here.
    Scene& keptScene() { return *kept_; }
    /// Replaces the current scene at the end of the frame.
    void loadScene(std::string_view name);
    /// Loads a scene behind a loading bar: the load reports 0.9 from the next frame on (building the scene is its
    /// activation), and the scene replaces the current one at the end of the first frame after that on which
    /// activation is allowed.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    /// Loads a scene at once; for the start of the game and for tests. Answers false for an unknown name.
    bool loadSceneNow(std::string_view name);
    /// Builds an unnamed empty scene at once; for tests.
    Scene& startEmptyScene(std::string name = "test", Orientation orientation = Orientation::Portrait);
    /// Called with each scene just built, before its objects are created.
    void setSceneLoadedHook(std::function<void(Scene&)> hook) { sceneLoaded_ = std::move(hook); }

    // --- Objects
    /// A new empty object, under `parent` or at the root of the current scene.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// A copy of the template at `path`, named "<template>(Clone)", at the root unless a parent is given. A missing
    /// template is a fault and gives an empty handle.
    Ref<GameObject> instantiate(std::string_view path, GameObject* parent = nullptr);
    Ref<GameObject> instantiate(std::string_view path, glm::vec3 position, GameObject* parent = nullptr);
    /// Moves a root object into the kept scene, so that it survives scene loads.
    void keepAcrossScenes(GameObject& object);

    /// The first shown object with that name, or path "a/b", among the roots of the loaded scenes.
    GameObject* find(std::string_view path);
    GameObject* findWithTag(std::string_view tag);
    std::vector<GameObject*> findAllWithTag(std::string_view tag);
    /// Every behaviour of the type on a shown object, in creation order.
    template <class T>
    std::vector<T*> findAll()
    {
        std::vector<T*> found;
        for (Behaviour* behaviour : live_)
            if (auto* typed = dynamic_cast<T*>(behaviour); typed && behaviour->isActiveAndEnabled())
                found.push_back(typed);
        return found;
    }
    template <class T>
    T* findFirst()
    {
        for (Behaviour* behaviour : live_)
            if (auto* typed = dynamic_cast<T*>(behaviour); typed && behaviour->isActiveAndEnabled())
                return typed;
        return nullptr;
    }

    /// Runs `build` with creation held back, then creates what it made, in order: the way a scene or template is
    /// made, so that the values it sets are in place before any behaviour's creation step.
    void buildThenCreate(const std::function<void()>& build);

    /// Empties the world: both scenes, routines, delayed calls and clocks. For tests.
    void clear();

private:
    friend class GameObject;
    friend class Behaviour;

    struct RunningRoutine {
        const Behaviour* owner;
        Ref<Behaviour> ownerRef;
        Routine routine;
        bool stopped = false;
    };
    struct DelayedCall {
        double due;
        std::uint64_t order;
        Ref<GameObject> object;
        Ref<Behaviour> owner;
        std::function<void()> call;
    };

    void activate(Behaviour& behaviour);
    void deactivate(Behaviour& behaviour);
    void create(Behaviour& behaviour);
    void enable(Behaviour& behaviour);
    void disable(Behaviour& behaviour);
    void unregister(Behaviour& behaviour);
    void startRoutine(Behaviour& owner, Routine routine);
    void stopRoutines(const Behaviour& owner);
    void addDelayedCall(Behaviour& owner, float delay, std::function<void()> call);
    void markDestroyed(GameObject& object);
    void markDestroyed(Behaviour& behaviour);

    Ref<GameObject> instantiateAt(std::string_view path, std::optional<glm::vec3> position, GameObject* parent);
    void runStarts();
    void runFrames();
    void runRoutines();
    void runDelayedCalls();
    void runLateFrames();
    void endFrame();
    void destroyPending();
    void tearDown(GameObject& object);
    void advanceLoads();
    void replaceScene(const std::string& name);
    void compactLive();

    GameTime time_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> kept_;
    std::vector<Behaviour*> live_;
    std::vector<Behaviour*> deferredCreations_;
    int buildDepth_ = 0;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<DelayedCall> delayedCalls_;
    std::uint64_t delayedCallOrder_ = 0;
    std::vector<Ref<GameObject>> destroyedObjects_;
    std::vector<Ref<Behaviour>> destroyedBehaviours_;
    std::optional<std::string> pendingLoad_;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
    std::vector<std::function<void()>> endOfFrameHooks_;
    std::function<void(Scene&)> sceneLoaded_;
    bool liveHasHoles_ = false;
};

World& world();

} // namespace zorvak
