#pragma once

#include <string>
#include <string_view>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "engine/scene/Ref.h"
#include "money/pages/PageParts.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace ProjectApp {

class BalanceCtrl;

// The gift balance dialog: one row per gift record the server lists.
class GiftBalanceTemplate : public QuorelCore::BaseDialog {
  public:
    static constexpr std::string_view BadGiftRecords = "[GiftBalanceTemplate] no gift records";
    static constexpr std::string_view DefaultItem = "Prefab/Settings/Balance/GiftBalanceItemPrefab";

    Engine::Ref<Canvas::Button> okBtn;
    // The parent of the rows.
    Engine::Ref<Engine::SceneObject> listContent;
    // The resource path of a row.
    std::string itemTemplate;
    BalanceCtrl* balanceCtrl = nullptr;

    void OnUpdateUI_GiftBalance(const QuorelCore::Payload& payload);

    // "closeBtn", "okBtn", "listContent" (paths below the dialog's object) and "itemTemplate".
    void ApplyTemplateFields(const Engine::TemplateFields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    PageParts m_parts;
    QuorelCore::ListenerSet m_listeners;
};

}  // namespace ProjectApp
