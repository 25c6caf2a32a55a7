/*
 * Runs one drag at a time by putting a picture on the root and having it monitor the dragging
 * touch. The picture passes between two owners: ownedAgent_ holds it while idle, the root holds it
 * as a child during a drag, and agent_ points at it in both states. StartDrag hands it to the
 * root, touch events arrive through HandleMove and HandleEnd, and Drop or Cancel takes it back
 * through TakeAgentBack. The root may be replaced in between, so agentRoot_ records which one
 * received the picture.
 */
#include "toolkit/DragDropManager.h"

#include "toolkit/Loader.h"
#include "toolkit/Root.h"

namespace Toolkit {

namespace {

std::unique_ptr<DragDropManager>& Slot() {
    static std::unique_ptr<DragDropManager> manager;
    return manager;
}

// The first object from `hit` up its parents that takes drops.
Object* DropTarget(Object* hit) {
    for (Object* o = hit; o != nullptr; o = o->Parent()) {
        if (!o->OnDrop().IsEmpty()) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace

DragDropManager& DragDropManager::Instance() {
    if (!Slot()) {
        Slot().reset(new DragDropManager());
    }
    return *Slot();
}

void DragDropManager::Reset() {
    if (Slot()) {
        // Cancel first, so a picture still on the root comes back and is destroyed with the
        // manager instead of staying on the stage.
        Slot()->Cancel();
    }
    Slot().reset();
}

void DragDropManager::EnsureAgent() {
    // An agent held in ownedAgent_ outlives a change of root, so only one that was handed out is
    // checked against the current root.
    if (agent_ != nullptr && !ownedAgent_ && Root::Instance() != agentRoot_) {
        agent_ = nullptr;  // freed with the root it was on
    }
    if (agent_ != nullptr) {
        return;
    }
    auto agent = std::make_unique<Loader>();
    agent->name = "DragAgent";
    agent->SetSize(kAgentSize, kAgentSize);
    agent->SetPivot(0.5f, 0.5f, true);
    agent->SetFill(LoaderFill::Scale);
    agent->SetAlign(TextAlign::Center);
    agent->SetVerticalAlign(TextAlign::Center);
    // Not touchable: the release must find what lies under the agent.
    agent->SetTouchable(false);
    agent->SetSortingOrder(kAgentSortingOrder);
    agent->OnTouchMove().Add(EventHandler::Of<&DragDropManager::HandleMove>(this));
    agent->OnTouchEnd().Add(EventHandler::Of<&DragDropManager::HandleEnd>(this));
    agent_ = agent.get();
    ownedAgent_ = std::move(agent);
}

void DragDropManager::StartDrag(Object* source, std::string iconUrl, std::any data, int touchId,
                                Engine::Vector2 at) {
    Root* root = Root::Instance();
    if (root == nullptr) {
        return;
    }
    if (dragging_) {
        Cancel();
    }
    EnsureAgent();
    agent_->SetUrl(std::move(iconUrl));
    source_ = source;
    data_ = std::move(data);
    touchId_ = touchId;
    dragging_ = true;
    agentRoot_ = root;
    // From here ownedAgent_ is empty, and agent_ is valid only as long as the root keeps the
    // child.
    root->AddChild(std::move(ownedAgent_));
    Follow(at);
    // The agent hears this touch's moves and release wherever they happen.
    root->AddTouchMonitor(touchId, agent_);
}

void DragDropManager::Follow(Engine::Vector2 rootPoint) {
    agent_->SetPosition(rootPoint);
}

void DragDropManager::HandleMove(EventContext& context) {
    if (dragging_ && context.touchId == touchId_) {
        Follow(context.position);
    }
}

void DragDropManager::HandleEnd(EventContext& context) {
    if (dragging_ && context.touchId == touchId_) {
        Drop(context.position);
    }
}

void DragDropManager::Drop(Engine::Vector2 rootPoint) {
    // TakeAgentBack runs before the hit test and the dispatch, so a Drop handler finds Dragging()
    // false and may start another drag. The data is taken out first because such a drag would
    // overwrite data_.
    std::any data = std::move(data_);
    TakeAgentBack();
    Root* root = Root::Instance();
    Object* target = root != nullptr ? DropTarget(root->HitTest(rootPoint)) : nullptr;
    if (target == nullptr) {
        return;
    }
    EventContext context;
    context.type = EventType::Drop;
    context.initiator = target;
    context.position = rootPoint;
    context.touchId = touchId_;
    context.data = std::move(data);
    target->DispatchHere(context);
}

void DragDropManager::Cancel() {
    if (dragging_) {
        data_.reset();
        TakeAgentBack();
    }
}

void DragDropManager::TakeAgentBack() {
    dragging_ = false;
    source_ = nullptr;
    Root* root = Root::Instance();
    if (root == nullptr || root != agentRoot_) {
        agent_ = nullptr;  // it went with the root
        return;
    }
    root->RemoveTouchMonitor(agent_);
    if (agent_->Parent() == root) {
        ownedAgent_ = root->RemoveChild(agent_);
    }
}

}  // namespace Toolkit
