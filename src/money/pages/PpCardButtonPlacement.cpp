/*
 * Keeps two buttons on the money canvas in step with the screens that the dispatcher reports
 * opening and closing. Install subscribes two handlers that both end in Follow, which updates one
 * shared record of open screens and calls Refresh to derive each button's presence from it. The
 * record and the button references are function-local statics, so they last beyond any single
 * screen.
 */
#include "money/pages/PpCardButtonPlacement.h"

#include <algorithm>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "presentation/BaseUI.h"
#include "presentation/screens/pages/MmCanvas.h"

namespace Mm::Scripts::UI {

namespace {

Engine::Ref<Engine::SceneObject>& EntryButton() {
    static Engine::Ref<Engine::SceneObject> button;
    return button;
}

Engine::Ref<Engine::SceneObject>& BoardButton() {
    static Engine::Ref<Engine::SceneObject> button;
    return button;
}

struct Shown {
    bool lobby = false;
    bool board = false;
    // The open screens with a mask, by identity; only compared, never used.
    std::vector<const QuorelCore::BaseUI*> dialogs;
};

Shown& State() {
    static Shown state;
    return state;
}

// Keeps `screen` in the list of open dialogs while it is open.
void Track(const QuorelCore::BaseUI* screen, bool open) {
    std::vector<const QuorelCore::BaseUI*>& dialogs = State().dialogs;
    const auto found = std::find(dialogs.begin(), dialogs.end(), screen);
    // A screen is added only when absent, so it stands in the list at most once and one close
    // clears it even after repeated opens. A close for an unlisted screen changes nothing.
    if (open && found == dialogs.end()) {
        dialogs.push_back(screen);
    } else if (!open && found != dialogs.end()) {
        dialogs.erase(found);
    }
}

// Shown: made once under the money canvas, first among its children so that the pages draw
// over it; hidden: destroyed.
void Show(Engine::Ref<Engine::SceneObject>& slot, std::string_view prefab, bool shown) {
    if (!shown) {
        if (Engine::SceneObject* button = slot.Get()) {
            Engine::Object::Destroy(button);
        }
        // Emptying the slot at once lets a later showing make a new button instead of finding the
        // destroyed one.
        slot = nullptr;
        return;
    }
    QuorelCore::MmCanvas* canvas = QuorelCore::MmCanvas::Instance();
    // Refresh runs after each followed event, so a button that already exists is kept and not
    // doubled. Without a canvas nothing is made, and a later Refresh tries again.
    if (slot.Get() != nullptr || canvas == nullptr) {
        return;
    }
    slot = Engine::Resources::Instantiate(prefab, canvas->GetSceneObject());
    if (Engine::SceneObject* button = slot.Get()) {
        button->SetAsFirstSibling();
    }
}

}  // namespace

void PpCardButtonPlacement::Install() {
    static bool installed = false;
    QuorelCore::AppDispatcher* bus = QuorelCore::AppDispatcher::Instance();
    // The flag is set only after the dispatcher is found, so a call that came too early can be
    // repeated.
    if (installed || bus == nullptr) {
        return;
    }
    installed = true;
    using Listener = QuorelCore::AppDispatcher::ListenerType;
    bus->AddListener(QuorelCore::AppMsg::UIEvent_UIOpen, Listener::FromFunction(&OnUIOpen));
    bus->AddListener(QuorelCore::AppMsg::UIEvent_UIClose, Listener::FromFunction(&OnUIClose));
}

void PpCardButtonPlacement::Follow(const QuorelCore::Payload& payload, bool open) {
    // any_cast matches the exact type: the payload must hold a BaseUI*, and a pointer stored as a
    // derived screen type is ignored.
    const auto* ui = std::any_cast<QuorelCore::BaseUI*>(&payload);
    if (ui == nullptr || *ui == nullptr) {
        return;
    }
    const std::string& name = (*ui)->uiName;
    // Both names are tested before the mask flag, so these two screens never count as dialogs
    // covering their own buttons.
    if (name == LobbyUIName) {
        State().lobby = open;
    } else if (name == BoardUIName) {
        State().board = open;
    } else if ((*ui)->uiInfo.isNeedUIMask) {
        Track(*ui, open);
    }
    Refresh();
}

void PpCardButtonPlacement::Refresh() {
    const Shown& state = State();
    // With the lobby and two dialogs open, closing one dialog leaves one in the list and the entry
    // button stays away; closing the second empties the list and brings the button back.
    const bool covered = !state.dialogs.empty();
    Show(EntryButton(), EntryButtonPrefab, state.lobby && !covered);
    Show(BoardButton(), BoardButtonPrefab, state.board && !covered);
}

}  // namespace Mm::Scripts::UI
