/*
 * Shows timed effects from one set of pools shared by the whole program. The first construction or
 * the first PlayEffect call makes the pools and registers the bus listener. From then on a message
 * or a direct call takes an object, places it and starts a timer on it, and that timer gives it
 * back.
 */
#include "puzzle/board/EffectSystem.h"

#include <any>
#include <functional>
#include <set>
#include <string>

#include "core/bus/GameDispatcher.h"
#include "core/timer/Action.h"
#include "core/timer/SimpleTimer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/resources/DynamicAssetLoader.h"
#include "presentation/uikit/GObjectsPool.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/PlayEffectData.h"
#include "util/log/LogUtil.h"

namespace ProjectApp {

namespace {

// Members are destroyed in reverse order, so the pools go before the loader they hold a plain
// pointer to.
struct EffectPools {
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::SceneObject> getRoot;
    Engine::Ref<Engine::SceneObject> releaseRoot;
    std::unique_ptr<QuorelCore::DynamicAssetLoader> loader;
    std::unique_ptr<QuorelCore::GObjectsPool> pools;
    std::set<std::string, std::less<>> missing;
};

EffectPools& State() {
    static EffectPools state;
    return state;
}

}  // namespace

EffectSystem::EffectSystem() {
    EnsureMade();
}

EffectSystem::~EffectSystem() = default;

void EffectSystem::EnsureMade() {
    EffectPools& state = State();
    // Also keeps the listener single: a second registration would play each effect message twice.
    if (state.pools != nullptr) {
        return;
    }
    Engine::SceneObject* root = Engine::SceneObject::Create("Pools");
    Engine::SceneObject* getRoot = Engine::SceneObject::Create("GetRoot");
    Engine::SceneObject* releaseRoot = Engine::SceneObject::Create("ReleaseRoot");
    getRoot->SetParent(root);
    releaseRoot->SetParent(root);
    state.root = root;
    state.getRoot = getRoot;
    state.releaseRoot = releaseRoot;
    state.pools = std::make_unique<QuorelCore::GObjectsPool>();
    state.pools->InitRoot(releaseRoot, getRoot);
    state.loader = std::make_unique<QuorelCore::DynamicAssetLoader>();
    state.pools->InitLoader(state.loader.get());
    QuorelCore::GameDispatcher::Instance()->AddListener(
        GamePlayMsg::PlayEffect,
        QuorelCore::GameDispatcher::ListenerType::Of<&EffectSystem::OnPlayEffect>());
}

QuorelCore::GObjectsPool* EffectSystem::Pools() {
    return State().pools.get();
}

Engine::SceneObject* EffectSystem::Root() {
    return State().root.Get();
}

void EffectSystem::OnPlayEffect(const QuorelCore::Payload& payload) {
    // The payload may hold the data by value or by shared pointer; an empty shared pointer is
    // ignored like a foreign type.
    const PlayEffectData* data = std::any_cast<PlayEffectData>(&payload);
    if (data == nullptr) {
        if (const auto* shared = std::any_cast<std::shared_ptr<PlayEffectData>>(&payload)) {
            data = shared->get();
        }
    }
    if (data == nullptr) {
        return;
    }
    PlayEffect(data->templatePath, data->pos, data->duration, data->onRelease, data->onGoAction);
}

Engine::SceneObject* EffectSystem::PlayEffect(
    std::string_view path, Engine::Vector3 pos, float seconds, std::function<void()> onRelease,
    std::function<void(Engine::SceneObject*)> onGoAction) {
    // Lets a direct call work before any EffectSystem has been constructed.
    EnsureMade();
    QuorelCore::GObjectsPool* pools = Pools();
    Engine::SceneObject* effect = pools->Get(path);
    if (effect == nullptr) {
        // Said once per path: a missing asset must not cost a log line on every pop.
        std::set<std::string, std::less<>>& missing = State().missing;
        if (!missing.contains(path)) {
            missing.emplace(path);
            LogUtil::LogWarning("[EffectSystem] effect template not found: " + std::string(path));
        }
        return nullptr;
    }
    effect->GetTransform().SetPosition(pos);
    auto* timer = effect->GetComponent<QuorelCore::SimpleTimer>();
    if (timer == nullptr) {
        timer = effect->AddComponent<QuorelCore::SimpleTimer>();
    }
    // A pooled object can come back with its timer component, and a timer left from its last use
    // would end this effect too early.
    timer->ClearAll();
    // The timer's action checks this handle after `release` has run, so an effect destroyed in the
    // meantime, even by that callback, is not handed to the pool.
    Engine::Ref<Engine::SceneObject> held(effect);
    timer->AddTimer(seconds,
                    QuorelCore::Action::FromFunction([held, release = std::move(onRelease)] {
                        if (release) {
                            release();
                        }
                        if (held) {
                            Pools()->Release(held.Get());
                        }
                    }));
    // Runs before the caller gets the object back, with the position set and the timer already
    // started.
    if (onGoAction) {
        onGoAction(effect);
    }
    return effect;
}

}  // namespace ProjectApp
