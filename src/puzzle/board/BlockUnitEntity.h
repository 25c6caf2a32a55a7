#pragma once

#include <cstdint>

#include "core/entity/BaseEntity.h"
#include "data/player/BlockType.h"
#include "engine/render/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/Vector2Int.h"
#include "tween/AnyTween.h"

namespace Engine {
class PointerEventData;
}  // namespace Engine

namespace QuorelCore {
class ClickListener;
}  // namespace QuorelCore

namespace ProjectApp {

class LevelEntity;

// One block of the board: its scene object (background, star, gold, chest, highlight parts), its
// cell, colour and type. Blocks are made once with the board and re-used; none is destroyed.
class BlockUnitEntity : public QuorelCore::BaseEntity {
  public:
    // The record of one popped block.
    struct EliminateConfig {
        Vector2Int coord;
        uint8_t color = 0;
        int32_t score = 0;

        EliminateConfig(Vector2Int coord_, int32_t score_, uint8_t color_)
            : coord(coord_), color(color_), score(score_) {}
        EliminateConfig(Vector2Int coord_, int32_t score_) : coord(coord_), score(score_) {}
    };

    static constexpr const char* TemplatePath = "Prefab/Block";
    static constexpr const char* BgSpritePath = "Sprite/Block/icon_star_";
    static constexpr const char* StarSpritePath = "Sprite/Block/star_";
    static constexpr const char* EffectPath = "Prefab/EliminateEffect/EliminateEffect";
    static constexpr const char* EffectSound = "EliminateEffect";
    static constexpr int32_t EffectSoundCount = 14;
    static constexpr float EffectDuration = 3;

    // Debug drawing switch of the generator's debug mode; off in play.
    static inline bool UseDebugSprite = false;

    BlockUnitEntity(uint8_t color, LevelEntity* level);
    ~BlockUnitEntity() override;

    Engine::Ref<Engine::SceneObject> blockGo;
    Vector2Int coord;
    bool waitEliminate = false;

    uint8_t color() const { return mColor; }
    // Redraws the parts for a colour 1 to 5; 0 hides the block. Never shows a hidden block.
    void SetColor(uint8_t value);
    Data::BlockType type() const { return mBlockType; }
    void SetType(Data::BlockType value);

    // Shown and in the grid.
    bool IsShown() const;
    void Show(bool shown);

    void OnClick(Engine::PointerEventData& data);
    // Pops the block: hides it, its effect and sound, and with `sendMessages` its reports.
    void EliminateSelf(int32_t index, bool sendMessages);
    void PlayEliminateSfx(int32_t index);
    void Highlight(bool on);
    bool IsHighlighted() const;
    void PlayScaleAni(bool on);
    bool IsPulsing() const { return mScalingTween.IsActive(); }

    // Moves the object to `target` over `duration`, first hopping by `hopHeight` when it is
    // positive; any move still running is killed first, so a block always ends at the cell of
    // its latest move. Gives the whole time of the move.
    Tween::AnyTween MoveTo(Engine::Vector3 target, float duration, float hopHeight,
                           float hopDuration);
    // Ends a running move at once, at its target.
    void CompleteMove();
    bool IsMoving() const { return mMoveTween.IsActive(); }

  private:
    void FindParts();
    void DispatchPop(int32_t score) const;

    // The background object; its transform is what the hint pulse scales.
    Engine::Ref<Engine::SceneObject> mBg;
    Engine::Ref<Engine::SceneObject> mChestGo;
    Engine::Ref<Engine::SceneObject> mHighlightGo;
    Engine::Ref<Engine::SpriteRenderer> mBgRender;
    Engine::Ref<Engine::SpriteRenderer> mStarRender;
    Engine::Ref<Engine::SpriteRenderer> mGoldRender;
    Engine::Ref<Engine::SpriteRenderer> mPpkRender;
    Engine::Ref<QuorelCore::ClickListener> mClickListener;
    LevelEntity* mLevel = nullptr;
    Tween::AnyTween mScalingTween;
    Tween::AnyTween mMoveTween;
    Data::BlockType mBlockType = Data::BlockType::Normal;
    int64_t mLastSfxFrame = -1;
    uint8_t mColor = 0;
};

}  // namespace ProjectApp
