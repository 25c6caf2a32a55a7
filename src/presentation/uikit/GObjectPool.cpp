/*
 * Hands out clones of one template and takes them back for reuse. The objects it holds sit in
 * m_objects, and the released flag tells a waiting one from one in use; m_countAll and
 * m_countInactive shadow that vector, so a change to an entry must adjust them too. Init has to
 * supply a template before Get can clone, while the callbacks are optional and survive a new Init.
 */
#include "presentation/uikit/GObjectPool.h"

#include <utility>

#include "engine/storage/Resources.h"
#include "presentation/resources/DynamicAssetLoader.h"
#include "util/log/LogUtil.h"
#include "util/scene/EngineUtil.h"

namespace QuorelCore {

void GObjectPool::Init(DynamicAssetLoader& loader, std::string_view templatePath,
                       Engine::SceneObject* releaseRoot, Engine::SceneObject* getRoot) {
    Init(loader.SyncLoadTemplate(templatePath), releaseRoot, getRoot);
    if (!m_template) {
        LogUtil::LogWarningFormat("[GObjectPool]Init No Template {0}", templatePath);
    }
}

void GObjectPool::Init(std::shared_ptr<const Engine::ObjectTemplate> objectTemplate,
                       Engine::SceneObject* releaseRoot, Engine::SceneObject* getRoot) {
    // Old entries are dropped, not destroyed, so call Clear first if their objects should leave
    // the scene.
    m_objects.clear();
    m_countAll = 0;
    m_countInactive = 0;
    m_template = std::move(objectTemplate);
    m_releaseRoot = releaseRoot;
    m_getRoot = getRoot;
}

void GObjectPool::InitCallBack(GObjectFunc onNew, GObjectFunc onGet, GObjectFunc onRelease) {
    m_onNew = std::move(onNew);
    m_onGet = std::move(onGet);
    m_onRelease = std::move(onRelease);
}

void GObjectPool::Forget(std::size_t index) {
    if (m_objects[index].released) {
        --m_countInactive;
    }
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    --m_countAll;
}

Engine::SceneObject* GObjectPool::MakeNew() {
    if (!m_template) {
        return nullptr;
    }
    Engine::SceneObject* clone = Engine::Resources::Instantiate(*m_template);
    m_objects.push_back(Entry{clone, false});
    ++m_countAll;
    if (m_onNew) {
        m_onNew(clone);
    }
    return clone;
}

Engine::SceneObject* GObjectPool::Get() {
    Engine::SceneObject* taken = nullptr;
    // Going backwards keeps i valid when Forget erases an entry, since only entries already
    // visited shift. With a released, a destroyed and a taken entry in that order, the taken one
    // is passed, the destroyed one erased, and the first reused.
    for (std::size_t i = m_objects.size(); i-- > 0;) {
        Entry& entry = m_objects[i];
        if (entry.object.IsNull()) {
            Forget(i);
        } else if (entry.released) {
            entry.released = false;
            --m_countInactive;
            taken = entry.object.Get();
            break;
        }
    }
    if (taken == nullptr && (taken = MakeNew()) == nullptr) {
        return nullptr;
    }
    if (Engine::SceneObject* root = m_getRoot.Get(); root != nullptr) {
        taken->SetParent(root, false);
    }
    // The callback runs before activation, so a reused object is set up while still inactive.
    if (m_onGet) {
        m_onGet(taken);
    }
    taken->SetActive(true);
    return taken;
}

// Callers must have checked that the entry is taken and its object still exists, because the
// pointer is used without a test.
void GObjectPool::ReleaseEntry(Entry& entry) {
    Engine::SceneObject* object = entry.object.Get();
    if (Engine::SceneObject* root = m_releaseRoot.Get(); root != nullptr) {
        object->SetParent(root, false);
    }
    object->SetActive(false);
    entry.released = true;
    ++m_countInactive;
    if (m_onRelease) {
        m_onRelease(object);
    }
}

void GObjectPool::Release(Engine::SceneObject* object) {
    // A null argument would otherwise match an entry whose object was destroyed, as its reference
    // also yields null.
    if (object == nullptr) {
        return;
    }
    for (Entry& entry : m_objects) {
        if (entry.object.Get() == object) {
            // A second release of the same taking would count it twice.
            if (!entry.released) {
                ReleaseEntry(entry);
            }
            return;
        }
    }
}

bool GObjectPool::Contains(const Engine::SceneObject* object) const {
    if (object == nullptr) {
        return false;
    }
    for (const Entry& entry : m_objects) {
        if (entry.object.Get() == object) {
            return true;
        }
    }
    return false;
}

void GObjectPool::ReleaseAll() {
    for (std::size_t i = m_objects.size(); i-- > 0;) {
        if (m_objects[i].object.IsNull()) {
            Forget(i);
        } else if (!m_objects[i].released) {
            ReleaseEntry(m_objects[i]);
        }
    }
}

void GObjectPool::ClearNotActive() {
    for (std::size_t i = m_objects.size(); i-- > 0;) {
        if (m_objects[i].released) {
            EngineUtil::Destroy(m_objects[i].object.Get());
            // Forget also lowers m_countInactive, since the entry is still marked released.
            Forget(i);
        }
    }
}

void GObjectPool::DestroyObj(Engine::SceneObject* object) {
    EngineUtil::Destroy(object);
}

void GObjectPool::Clear() {
    for (Entry& entry : m_objects) {
        EngineUtil::Destroy(entry.object.Get());
    }
    m_objects.clear();
    m_countAll = 0;
    m_countInactive = 0;
}

void GObjectPool::Dispose() {
    Clear();
    m_objects.shrink_to_fit();
    // Get returns null from here on until another Init supplies a template.
    m_template.reset();
}

}  // namespace QuorelCore
