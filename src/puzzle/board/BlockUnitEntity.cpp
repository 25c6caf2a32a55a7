/*
 * Draws one block of the board and turns its clicks and its removal into game messages. The
 * constructor takes a scene object from the template, finds its parts, sets the color and listens
 * for clicks. Color picks the sprites and type picks the overlay that shows, so the two can be set
 * independently. EliminateSelf hides the block, then asks for the effect, plays the sound and, if
 * wanted, reports the pop. Moves act on the block's own object and the pulse on its background
 * child, so the two do not write the same transform.
 */
#include "puzzle/board/BlockUnitEntity.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/bus/GameDispatcher.h"
#include "engine/time/Time.h"
#include "presentation/input/ClickListener.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/resources/AssetLoader.h"
#include "presentation/resources/UAssetType.h"
#include "puzzle/board/BoardAssets.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/PlayEffectData.h"
#include "puzzle/board/ScoreSystem.h"
#include "tween/Sequence.h"
#include "tween/Shortcuts.h"
#include "tween/Tween.h"

namespace ProjectApp {

namespace {

// One pulse shrinks the background to 0.85 in 0.6 and grows it back in another 0.6, a cycle of
// 1.2.
constexpr float PulseScale = 0.85f;
constexpr float PulseDuration = 0.6f;

void SetPartActive(const Engine::Ref<Engine::SceneObject>& part, bool active) {
    if (part) {
        part->SetActive(active);
    }
}

// Switches the whole scene object that carries the component. For SceneObject references overload
// resolution prefers the plain function above.
template <class T>
void SetPartActive(const Engine::Ref<T>& part, bool active) {
    if (part) {
        part->GetSceneObject()->SetActive(active);
    }
}

}  // namespace

BlockUnitEntity::BlockUnitEntity(uint8_t color, LevelEntity* level) : mLevel(level) {
    Engine::SceneObject* go = BoardAssets::Loader().GetCacheSceneObject(TemplatePath);
    if (go == nullptr) {
        // Without its template the block still takes part in the board, undrawn.
        go = Engine::SceneObject::Create("Block");
    }
    blockGo = go;
    // FindParts comes first because SetColor writes to the renderers it finds.
    FindParts();
    SetColor(color);
    mClickListener = QuorelCore::ClickListener::GetForm2D(go, true);
    if (mClickListener) {
        mClickListener->onClickDown += [this](Engine::PointerEventData& data) { OnClick(data); };
    }
}

BlockUnitEntity::~BlockUnitEntity() {
    mMoveTween.Kill();
    mScalingTween.Kill();
}

// The first child is the background, and the other parts are looked up under it by name. Without
// children the parts stay unset, and the methods that use them skip them.
void BlockUnitEntity::FindParts() {
    if (blockGo->ChildCount() == 0) {
        return;
    }
    Engine::SceneObject* bg = blockGo->GetChild(0);
    mBg = bg;
    mBgRender = bg->GetComponent<Engine::SpriteRenderer>();
    auto render = [bg](std::string_view name) -> Engine::SpriteRenderer* {
        Engine::SceneObject* part = bg->FindChild(name);
        return part != nullptr ? part->GetComponent<Engine::SpriteRenderer>() : nullptr;
    };
    mStarRender = render("star");
    mGoldRender = render("gold");
    mPpkRender = render("PPK");
    mHighlightGo = bg->FindChild("highlight");
    mChestGo = bg->FindChild("chest");
}

void BlockUnitEntity::SetColor(uint8_t value) {
    if (value == mColor) {
        return;
    }
    mColor = value;
    if (value == 0) {
        // A later nonzero color loads sprites but does not reactivate the object; that takes
        // Show(true).
        blockGo->SetActive(false);
        return;
    }
    const std::string number = std::to_string(value);
    QuorelCore::AssetLoader& loader = BoardAssets::Loader();
    if (mBgRender) {
        mBgRender->sprite =
            loader.GetCache<Engine::Sprite>(BgSpritePath + number, QuorelCore::UAssetType::Sprite);
        mBgRender->color = Engine::Color::White();
    }
    // Star and gold get the same sprite, for color 3 the path ending in 3; SetType decides which
    // of them is visible.
    Engine::SpritePtr star =
        loader.GetCache<Engine::Sprite>(StarSpritePath + number, QuorelCore::UAssetType::Sprite);
    if (mStarRender) {
        mStarRender->sprite = star;
    }
    if (mGoldRender) {
        mGoldRender->sprite = star;
    }
}

// Star, gold and chest exclude each other, so a change of type also hides the previous overlay;
// Chest and PPK share the chest part.
void BlockUnitEntity::SetType(Data::BlockType value) {
    mBlockType = value;
    SetPartActive(mStarRender, value == Data::BlockType::Normal);
    SetPartActive(mGoldRender, value == Data::BlockType::Gold);
    SetPartActive(mChestGo, value == Data::BlockType::Chest || value == Data::BlockType::PPK);
}

bool BlockUnitEntity::IsShown() const {
    return blockGo && blockGo->ActiveSelf();
}

void BlockUnitEntity::Show(bool shown) {
    if (blockGo) {
        blockGo->SetActive(shown);
    }
}

void BlockUnitEntity::OnClick(Engine::PointerEventData& /*data*/) {
    // coord is read at the click, so it has to be kept up to date when the block changes its cell.
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::BlockClick,
                                                     QuorelCore::Payload(coord));
}

void BlockUnitEntity::EliminateSelf(int32_t index, bool sendMessages) {
    const int32_t score = ScoreSystem::CalculateScoreSingle(index);
    Show(false);
    PlayEffectData effect;
    effect.templatePath = EffectPath + std::to_string(mColor);
    // The effect's place comes from coord, not from the transform, so a block caught mid-move
    // still pops at its cell.
    effect.pos = LevelEntity::CoordinateToPos(coord.x, coord.y);
    effect.duration = EffectDuration;
    QuorelCore::GameDispatcher::Instance()->Dispatch(GamePlayMsg::PlayEffect,
                                                     QuorelCore::Payload(std::move(effect)));
    PlayEliminateSfx(index);
    if (sendMessages) {
        DispatchPop(score);
    }
}

void BlockUnitEntity::DispatchPop(int32_t score) const {
    const QuorelCore::Payload config(EliminateConfig(coord, score, mColor));
    QuorelCore::GameDispatcher* bus = QuorelCore::GameDispatcher::Instance();
    // EliminateEach goes out first for every type; a Gold block then sends EliminateGoldBlock with
    // the same record, a Normal block nothing more.
    bus->Dispatch(GamePlayMsg::EliminateEach, config);
    switch (mBlockType) {
        case Data::BlockType::Gold:
            bus->Dispatch(GamePlayMsg::EliminateGoldBlock, config);
            break;
        case Data::BlockType::Chest:
            bus->Dispatch(GamePlayMsg::EliminateChestBlock, config);
            break;
        case Data::BlockType::PPK:
            bus->Dispatch(GamePlayMsg::EliminatePPKBlock, config);
            break;
        case Data::BlockType::Normal:
            break;
    }
}

void BlockUnitEntity::PlayEliminateSfx(int32_t index) {
    const int64_t frame = Engine::Time::FrameCount();
    // A call that finds the current frame already recorded stays silent.
    if (mLastSfxFrame == frame) {
        return;
    }
    mLastSfxFrame = frame;
    // The names are made once: a pop's sound costs no text of its own.
    static const std::array<std::string, EffectSoundCount> names = [] {
        std::array<std::string, EffectSoundCount> made;
        for (int32_t i = 0; i < EffectSoundCount; ++i) {
            made[static_cast<std::size_t>(i)] = EffectSound + std::to_string(i + 1);
        }
        return made;
    }();
    // An index of 0 or below gives the first sound, one past EffectSoundCount the last. File
    // numbers start at 1, so sound 1 is names[0].
    const int32_t sound = std::clamp(index, 1, EffectSoundCount);
    QuorelCore::AudioMgr::Instance()->PlayDynamicEffect(names[static_cast<std::size_t>(sound - 1)],
                                                        0, false);
}

void BlockUnitEntity::Highlight(bool on) {
    SetPartActive(mHighlightGo, on);
}

bool BlockUnitEntity::IsHighlighted() const {
    return mHighlightGo && mHighlightGo->ActiveSelf();
}

void BlockUnitEntity::PlayScaleAni(bool on) {
    if (!mBg) {
        return;
    }
    Engine::Transform& bg = mBg->GetTransform();
    // The IsActive test keeps a repeated on from stacking a second endless pulse.
    if (on && !mScalingTween.IsActive()) {
        mScalingTween = Tween::Scale(bg, PulseScale, PulseDuration)
                            .SetEase(Tween::Ease::InOutSine)
                            .SetLoops(-1, Tween::LoopType::Yoyo);
    } else if (!on && mScalingTween.IsActive()) {
        mScalingTween.Kill();
        // Kill leaves the scale wherever the pulse was, so it is put back to one.
        bg.SetLocalScale(Engine::Vector3::One());
    }
}

// Stops a running move first, so that one tween at a time drives the position. With y at 2 and
// hopHeight 0.5, the block rises to 2.5, returns to 2 and then travels, taking twice hopDuration
// plus duration. Without a hop, hopDuration is ignored.
Tween::AnyTween BlockUnitEntity::MoveTo(Engine::Vector3 target, float duration, float hopHeight,
                                        float hopDuration) {
    mMoveTween.Kill();
    Engine::Transform& transform = blockGo->GetTransform();
    if (hopHeight <= 0) {
        mMoveTween = Tween::Move(transform, target, duration);
        return mMoveTween;
    }
    const float y = transform.Position().y;
    Tween::Sequence sequence = Tween::CreateSequence();
    sequence
        .Append(Tween::MoveY(transform, y + hopHeight, hopDuration).SetEase(Tween::Ease::InSine))
        .Append(Tween::MoveY(transform, y, hopDuration).SetEase(Tween::Ease::InSine))
        .Append(Tween::Move(transform, target, duration));
    mMoveTween = sequence;
    return mMoveTween;
}

void BlockUnitEntity::CompleteMove() {
    // Passing true puts the block at the move's end, where the plain Kill in MoveTo stops it
    // midway.
    mMoveTween.Kill(true);
}

}  // namespace ProjectApp
