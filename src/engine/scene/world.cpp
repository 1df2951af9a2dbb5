/*
 * Builds scene objects from registered recipes and templates, drives their behaviours' callbacks
 * frame by frame, and tears them down. A behaviour passes through activate to onCreate and
 * onEnable, gets onStart at the beginning of a step, and then takes part in the frame passes,
 * which step runs in a fixed order. Marked objects and the loads asked for through loadScene and
 * loadSceneAsync wait for endFrame, while loadSceneNow, startEmptyScene and clear act at once.
 * Callbacks may change the world while it walks its lists, so the frame passes go by index and
 * mark entries instead of erasing them midway.
 */
#include "engine/scene/world.h"

#include "engine/scene/fault.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace zorvak {
namespace {

/// Where an asynchronous load waits for its activation. A scene is a recipe in the program: there is nothing to
/// read ahead of building it, and building it is the activation, so a load is that far on the frame after it was
/// asked for.
constexpr float kAsyncHeldProgress = 0.9f;
constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

std::string_view lastSegment(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

World& world()
{
    static World instance;
    return instance;
}

// Both scenes exist from the start and are replaced rather than emptied, so the other methods
// follow the pointers without a check.
World::World()
    : scene_(std::make_unique<Scene>("", Orientation::Portrait)),
      kept_(std::make_unique<Scene>(kKeptSceneName, Orientation::Portrait))
{
}

World::~World()
{
    // Done while the members still exist, because the last callbacks may call back into the world.
    clear();
}

void World::setTimeScale(float scale)
{
    time_.timeScale = std::max(0.0f, scale);
}

// --- Life cycle of behaviours

void World::activate(Behaviour& behaviour)
{
    if (behaviour.destroyPending_)
        return;
    if (!behaviour.created_) {
        // During a build, creation is put off, so onCreate sees the finished object tree and not a
        // half-built one.
        if (buildDepth_ > 0) {
            deferredCreations_.push_back(&behaviour);
            return;
        }
        create(behaviour);
    }
    // Read after create, since onCreate may have changed enabled_ or the object's activity.
    // callbacksEnabled_ keeps onEnable and onDisable in pairs.
    if (behaviour.enabled_ && !behaviour.callbacksEnabled_ && behaviour.object_->activeInHierarchy())
        enable(behaviour);
}

void World::deactivate(Behaviour& behaviour)
{
    if (behaviour.callbacksEnabled_)
        disable(behaviour);
    stopRoutines(behaviour);
}

void World::create(Behaviour& behaviour)
{
    // Set before the callback, so that an activate from within onCreate doesn't create it twice.
    behaviour.created_ = true;
    behaviour.slot_ = static_cast<int>(live_.size());
    live_.push_back(&behaviour);
    pendingStarts_.emplace_back(&behaviour);
    guarded(behaviour.typeName(), [&] { behaviour.onCreate(); });
}

void World::enable(Behaviour& behaviour)
{
    behaviour.callbacksEnabled_ = true;
    guarded(behaviour.typeName(), [&] { behaviour.onEnable(); });
}

void World::disable(Behaviour& behaviour)
{
    behaviour.callbacksEnabled_ = false;
    guarded(behaviour.typeName(), [&] { behaviour.onDisable(); });
}

void World::unregister(Behaviour& behaviour)
{
    const auto slot = static_cast<std::size_t>(behaviour.slot_);
    if (behaviour.slot_ >= 0 && slot < live_.size() && live_[slot] == &behaviour) {
        // Leaves a hole rather than shifting the list, because a frame pass may be going through
        // it by index; compactLive closes it later.
        live_[slot] = nullptr;
        liveHasHoles_ = true;
    }
    behaviour.slot_ = -1;
    std::erase(deferredCreations_, &behaviour);
}

void World::compactLive()
{
    if (!liveHasHoles_)
        return;
    // Closing holes moves the later entries: in [A, null, C], C goes from slot 2 to slot 1.
    // unregister needs the stored slot to match.
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i)
        live_[i]->slot_ = static_cast<int>(i);
    liveHasHoles_ = false;
}

void World::buildThenCreate(const std::function<void()>& build)
{
    // Builds nest when a recipe or template instantiates another; only the outermost one, back at
    // depth 0, brings the waiting behaviours to life. guarded has to return for the count to come
    // down again.
    ++buildDepth_;
    guarded("building", build);
    --buildDepth_;
    if (buildDepth_ > 0)
        return;
    std::vector<Behaviour*> waiting;
    // Taken out first, because activating runs callbacks that may start builds of their own and
    // refill the list.
    waiting.swap(deferredCreations_);
    for (Behaviour* behaviour : waiting)
        if (behaviour->object_->activeInHierarchy())
            activate(*behaviour);
}

// --- Routines and delayed calls

void World::startRoutine(Behaviour& owner, Routine routine)
{
    if (routine.done())
        return;
    // A disabled behaviour may still start a routine as long as its object is active. The first
    // step comes in runRoutines, not here.
    if (owner.hasObject() && !owner.isActiveAndEnabled() && !owner.object().activeInHierarchy())
        return;
    routines_.push_back(
        std::make_unique<RunningRoutine>(RunningRoutine{&owner, Ref<Behaviour>(owner), std::move(routine)}));
}

void World::stopRoutines(const Behaviour& owner)
{
    // Only flagged, since the routine being stopped may be the one now running its step;
    // runRoutines erases it after the pass.
    for (auto& running : routines_)
        if (running->owner == &owner)
            running->stopped = true;
}

void World::runRoutines()
{
    // Routines started by a step lie past this count and wait for the next frame. Entries are held
    // by pointer, so running stays valid when the list grows.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (running.stopped)
            continue;
        Behaviour* owner = running.ownerRef.get();
        // An inactive object ends its routines for good; they don't resume when it is activated
        // again.
        if (!owner || (owner->hasObject() && !owner->object().activeInHierarchy())) {
            running.stopped = true;
            continue;
        }
        bool goesOn = false;
        guarded(owner->typeName(), [&] { goesOn = running.routine.step(); });
        if (!goesOn)
            running.stopped = true;
    }
    std::erase_if(routines_, [](const auto& running) { return running->stopped; });
}

void World::addDelayedCall(Behaviour& owner, float delay, std::function<void()> call)
{
    Ref<GameObject> object = owner.hasObject() ? Ref<GameObject>(owner.object()) : Ref<GameObject>();
    // The due time is in game time, so at a time scale of 0.5 the same delay takes about twice as
    // many frames.
    delayedCalls_.push_back(
        {time_.gameTime + delay, delayedCallOrder_++, object, Ref<Behaviour>(owner), std::move(call)});
}

void World::runDelayedCalls()
{
    // Due calls are moved out before the first one runs, so a call that adds another with no delay
    // sees it run next frame, not in this pass.
    std::vector<DelayedCall> due;
    for (auto it = delayedCalls_.begin(); it != delayedCalls_.end();) {
        if (it->due <= time_.gameTime) {
            due.push_back(std::move(*it));
            it = delayedCalls_.erase(it);
        } else {
            ++it;
        }
    }
    // The order number breaks ties, so calls due at the same moment run in the order they were
    // added.
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return std::tie(a.due, a.order) < std::tie(b.due, b.order);
    });
    for (DelayedCall& call : due) {
        Behaviour* owner = call.owner.get();
        // Unlike a routine, a call still runs when its owner is disabled or its object inactive; a
        // destroyed owner or object cancels it.
        if (!owner || (owner->hasObject() && !call.object))
            continue;
        guarded(owner->typeName(), call.call);
    }
}

// --- The frame

void World::step(float realSeconds)
{
    ++time_.frameCount;
    time_.deltaTime = GameTime::kStep * time_.timeScale;
    time_.realDeltaTime = realSeconds;
    time_.gameTime += time_.deltaTime;
    time_.realTime += realSeconds;

    runStarts();
    runDelayedCalls();
    runFrames();
    runRoutines();
    runLateFrames();
    endFrame();
}

void World::runStarts()
{
    // Starts may create behaviours that start in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* behaviour = pendingStarts_[i].get();
        if (!behaviour || behaviour->started_ || !behaviour->isActiveAndEnabled())
            continue;
        behaviour->started_ = true;
        guarded(behaviour->typeName(), [&] { behaviour->onStart(); });
    }
    // A behaviour that is disabled or inactive stays listed and starts in a later step that finds
    // it active and enabled.
    std::erase_if(pendingStarts_, [](const Ref<Behaviour>& waiting) { return !waiting || waiting->started_; });
}

void World::runFrames()
{
    // Behaviours created during this pass haven't started yet; their first onFrame comes in a
    // later step, once runStarts has called onStart.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = live_[i];
        if (behaviour && behaviour->started_ && behaviour->isActiveAndEnabled())
            guarded(behaviour->typeName(), [&] { behaviour->onFrame(); });
    }
}

void World::runLateFrames()
{
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = live_[i];
        if (behaviour && behaviour->started_ && behaviour->isActiveAndEnabled())
            guarded(behaviour->typeName(), [&] { behaviour->onLateFrame(); });
    }
}

void World::endFrame()
{
    destroyPending();
    if (pendingLoad_) {
        // Emptied before the load runs, so that a loadScene called while the new scene is being
        // built is kept for the next frame.
        const std::string name = *std::exchange(pendingLoad_, std::nullopt);
        replaceScene(name);
        // A scene loaded directly ends the loads behind a bar: the screen that was waiting for them is gone.
        asyncLoads_.clear();
    }
    advanceLoads();
    compactLive();
    for (auto& hook : endOfFrameHooks_)
        guarded("end of frame", hook);
}

void World::addEndOfFrameHook(std::function<void()> hook)
{
    endOfFrameHooks_.push_back(std::move(hook));
}

// --- Destruction

void World::markDestroyed(GameObject& object)
{
    destroyedObjects_.emplace_back(object);
}

void World::markDestroyed(Behaviour& behaviour)
{
    destroyedBehaviours_.emplace_back(behaviour);
}

void World::tearDown(GameObject& object)
{
    // An object can be marked itself and also be a child of a doomed parent; it still gets its
    // last callbacks once.
    if (object.tornDown_)
        return;
    object.tornDown_ = true;
    object.destroyPending_ = true;
    for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
        Behaviour& behaviour = *object.behaviours_[i];
        deactivate(behaviour);
        if (behaviour.created_)
            guarded(behaviour.typeName(), [&] { behaviour.onDestroy(); });
        behaviour.destroyPending_ = true;
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        tearDown(*object.children_[i]);
}

void World::destroyPending()
{
    // Destroying may destroy more, so go round until nothing is left.
    while (!destroyedObjects_.empty() || !destroyedBehaviours_.empty()) {
        std::vector<Ref<Behaviour>> behaviours;
        // Swapped out, so that whatever the callbacks doom lands in the emptied list and gets
        // another round.
        behaviours.swap(destroyedBehaviours_);
        for (Ref<Behaviour>& doomed : behaviours) {
            Behaviour* behaviour = doomed.get();
            if (!behaviour)
                continue;
            deactivate(*behaviour);
            if (behaviour->created_)
                guarded(behaviour->typeName(), [&] { behaviour->onDestroy(); });
            if (GameObject* owner = behaviour->object_)
                std::erase_if(owner->behaviours_, [&](const auto& owned) { return owned.get() == behaviour; });
        }
        // Every doomed object has its last callbacks before any is freed: a scene's objects go together, and a
        // panel's farewell may still call into the screen's controller on another root.
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyedObjects_);
        for (Ref<GameObject>& doomed : objects)
            if (GameObject* object = doomed.get())
                tearDown(*object);
        for (Ref<GameObject>& doomed : objects)
            if (GameObject* object = doomed.get())
                object->detach();
    }
}

// --- Scenes

void World::replaceScene(const std::string& name)
{
    // Looked up before anything is destroyed: with an unknown name the current scene stays as it
    // is.
    const SceneRecipe* recipe = findSceneRecipe(name);
    if (!recipe) {
        reportFault("no scene named \"{}\"", name);
        return;
    }
    scene_->destroyAll();
    destroyPending();
    compactLive();
    scene_ = std::make_unique<Scene>(recipe->name, recipe->orientation);
    // sceneLoaded_ runs within the build, so it sees the filled scene before the new behaviours
    // have had onCreate.
    buildThenCreate([&] {
        recipe->build(*scene_);
        if (sceneLoaded_)
            sceneLoaded_(*scene_);
    });
}

void World::loadScene(std::string_view name)
{
    pendingLoad_ = std::string(name);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name)
{
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = std::string(name);
    asyncLoads_.push_back(load);
    return load;
}

void World::advanceLoads()
{
    for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
        // Held by a copy, because building the scene may ask for another load and move the list's
        // storage.
        std::shared_ptr<SceneLoad> load = asyncLoads_[i];
        load->progress = kAsyncHeldProgress;
        if (!load->allowActivation)
            continue;
        replaceScene(load->sceneName);
        load->progress = 1;
        load->isDone = true;
    }
    std::erase_if(asyncLoads_, [](const auto& load) { return load->isDone; });
}

bool World::loadSceneNow(std::string_view name)
{
    if (!findSceneRecipe(name))
        return false;
    replaceScene(std::string(name));
    return true;
}

Scene& World::startEmptyScene(std::string name, Orientation orientation)
{
    scene_->destroyAll();
    destroyPending();
    compactLive();
    scene_ = std::make_unique<Scene>(std::move(name), orientation);
    return *scene_;
}

// --- Objects

GameObject& World::createObject(std::string name, GameObject* parent)
{
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& created = *object;
    // A child goes into its parent's scene, which may be the kept one, while a root goes into the
    // current scene.
    if (parent) {
        created.parent_ = parent;
        created.setSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(object));
        created.refreshActivity(parent->activeInHierarchy());
    } else {
        scene_->adopt(std::move(object));
        created.refreshActivity(true);
    }
    return created;
}

Ref<GameObject> World::instantiate(std::string_view path, GameObject* parent)
{
    return instantiateAt(path, std::nullopt, parent);
}

Ref<GameObject> World::instantiate(std::string_view path, glm::vec3 position, GameObject* parent)
{
    return instantiateAt(path, position, parent);
}

Ref<GameObject> World::instantiateAt(std::string_view path, std::optional<glm::vec3> position, GameObject* parent)
{
    const TemplateBuildFunction* build = findTemplate(path);
    if (!build) {
        reportFault("no template \"{}\"", path);
        return {};
    }
    GameObject* root = nullptr;
    buildThenCreate([&] {
        root = &createObject(std::string(lastSegment(path)) + "(Clone)", parent);
        // Placed before the template runs, so what it builds can already read the position. This
        // is a world position, converted through the parent.
        if (position)
            root->transform().setPosition(*position);
        (*build)(*root);
    });
    return Ref<GameObject>(root);
}

void World::keepAcrossScenes(GameObject& object)
{
    // release searches the roots only, so a child has to become a root first.
    if (object.parent())
        object.setParent(nullptr);
    if (object.scene() == kept_.get())
        return;
    if (std::unique_ptr<GameObject> released = scene_->release(object))
        kept_->adopt(std::move(released));
}

namespace {

GameObject* findAmongRoots(const Scene& scene, std::string_view path)
{
    // "Canvas/Panel/Button" splits into the root name "Canvas" and the rest, "Panel/Button". When
    // one root lacks the rest, another root of the same name is still tried.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : scene.roots()) {
        if (root->name() != first || !root->activeInHierarchy() || root->isDestroyPending())
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        if (GameObject* found = root->find(path.substr(slash + 1)); found && found->activeInHierarchy())
            return found;
    }
    return nullptr;
}

void collectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& found)
{
    if (!object.activeInHierarchy())
        return;
    if (object.compareTag(tag))
        found.push_back(&object);
    for (const auto& child : object.children())
        collectTagged(*child, tag, found);
}

} // namespace

GameObject* World::find(std::string_view path)
{
    if (GameObject* found = findAmongRoots(*scene_, path))
        return found;
    return findAmongRoots(*kept_, path);
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    // The current scene comes first, so findWithTag prefers it to the kept one.
    for (Scene* scene : {scene_.get(), kept_.get()})
        for (const auto& root : scene->roots())
            collectTagged(*root, tag, found);
    return found;
}

GameObject* World::findWithTag(std::string_view tag)
{
    const std::vector<GameObject*> found = findAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

void World::clear()
{
    for (Scene* scene : {scene_.get(), kept_.get()})
        scene->destroyAll();
    // The last callbacks may queue new routines, calls or loads, so the lists are emptied after
    // this and not before.
    destroyPending();
    routines_.clear();
    delayedCalls_.clear();
    pendingStarts_.clear();
    deferredCreations_.clear();
    asyncLoads_.clear();
    pendingLoad_.reset();
    compactLive();
    scene_ = std::make_unique<Scene>("", Orientation::Portrait);
    kept_ = std::make_unique<Scene>(kKeptSceneName, Orientation::Portrait);
    // The clock goes back to its defaults, time scale included; the end-of-frame hooks and
    // sceneLoaded_ stay in place.
    time_ = {};
}

} // namespace zorvak
