#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace QuorelCore {

// The layer a screen is drawn in; each layer is one toolkit window whose sorting order is the
// layer number, so a higher layer is always drawn over a lower one.
enum class UILayerType : int32_t {
    None = -1,
    Background = 0,
    Bottom = 1,
    Normal = 2,
    Top = 3,
    Popup = 4,
    FullScreen = 5,
    Highest = 6,
    Animation = 7,
    Tips = 8,
    Loading = 9,
    System = 10,
};

// The layer windows' names, in layer order.
struct UILayerConst {
    static constexpr int32_t LayerCount = 11;
    static constexpr std::array<std::string_view, LayerCount> AllUILayer = {
        "Background", "Bottom",    "Normal", "Top",     "Popup", "FullScreen",
        "Highest",    "Animation", "Tips",   "Loading", "System"};
};

enum class UIGComType : int32_t { GComponent = 0, Window = 1 };
enum class UIType : int32_t { NormalUI = 0, FullScreenUI = 1, ConfirmationUI = 2 };

struct UIInfoConst {
    static constexpr Engine::Color BuiltInUIMaskColor{0, 0, 0, 0.65f};
    // The mask colour a screen takes unless it gives its own; the game sets its own at start.
    static inline Engine::Color DefaultUIMaskColor = BuiltInUIMaskColor;
};

// The settings of one screen, filled by the screen's SetUIInfo; the screen manager only reads
// them.
struct UIInfo {
    std::string packageName;
    std::string assetName;
    UILayerType layerType = UILayerType::Normal;
    UIGComType gComType = UIGComType::GComponent;
    UIType uiType = UIType::NormalUI;
    // Ids that reopen or close a screen of the Normal stack; 0 is none.
    uint32_t openUIMsgId = 0;
    uint32_t closeUIMsgId = 0;
    bool isCache = false;
    bool isSwitchSceneCloseUI = false;
    bool isTickUpdate = false;
    // While the screen is open, taps on world objects are blocked.
    bool isClosetWorldRaycast = false;
    bool isNeedOpenAnim = false;
    bool isNeedCloseAnim = false;
    bool isNeedUIMask = false;
    bool isNeedUIMaskCloseEvent = false;
    Engine::Color uiMaskCustomColor = UIInfoConst::DefaultUIMaskColor;
};

}  // namespace QuorelCore
