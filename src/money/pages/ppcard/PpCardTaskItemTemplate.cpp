/*
 * Shows one condition as a text, a mark and a red frame that can flash. The owner sets the text
 * and the status and calls Flash; a tween then fades the frame's alpha, and its completion hides
 * the frame and runs TipsEndCallback. The tween handle in m_flash is shared: Start looks at it,
 * while OnDestroy and a repeated Flash stop it.
 */
#include "money/pages/ppcard/PpCardTaskItemTemplate.h"

#include "canvas/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "tween/Tween.h"

namespace Mm::Scripts::UI::PpCard {

void PpCardTaskItemTemplate::ApplyTemplateFields(const Engine::TemplateFields& fields) {
    m_parts.Read(fields, {"redFrame", "statusImg", "descText"});
}

void PpCardTaskItemTemplate::Awake() {
    redFrame = m_parts.Get<Canvas::Image>(*this, "redFrame");
    statusImg = m_parts.Object(*this, "statusImg");
    descText = m_parts.Get<Canvas::Text>(*this, "descText");
}

void PpCardTaskItemTemplate::Start() {
    // Flash may have been called before Start runs; hiding the frame then would make that flash
    // invisible.
    if (!m_flash.IsActive()) {
        if (Canvas::Image* frame = redFrame.Get()) {
            frame->GetSceneObject()->SetActive(false);
        }
    }
}

void PpCardTaskItemTemplate::OnDestroy() {
    // A flash still running must not outlive the row.
    m_flash.Kill();
}

void PpCardTaskItemTemplate::SetText(const std::string& text) {
    if (Canvas::Text* label = descText.Get()) {
        label->text = text;
    }
}

void PpCardTaskItemTemplate::SetCompleteStatus(bool complete) {
    // Stored even when the mark is missing, because the task page reads this flag to decide on the
    // cash-out.
    completeStatus = complete;
    if (Engine::SceneObject* mark = statusImg.Get()) {
        mark->SetActive(complete);
    }
}

// Four fades back and forth end where the frame's alpha started.
void PpCardTaskItemTemplate::Flash() {
    Canvas::Image* frame = redFrame.Get();
    if (frame == nullptr) {
        // With no frame to fade, the end step runs at once, so the owner still gets its callback.
        EndFlash();
        return;
    }
    // A call during a flash stops the earlier tween, so that two of them do not write the same
    // alpha.
    m_flash.Kill();
    frame->GetSceneObject()->SetActive(true);
    Engine::Ref<Canvas::Image> target(frame);
    Engine::Ref<PpCardTaskItemTemplate> self(this);
    // Each step lasts 0.2 s and Yoyo reverses every second one: alpha goes to 0, back, to 0 and
    // back, 0.8 s in all.
    m_flash = Tween::ToAlpha(
                  [target] {
                      const Canvas::Image* image = target.Get();
                      // White is returned only when the image is gone, and the setter below then
                      // writes nothing.
                      return image != nullptr ? image->color : Engine::Color::White();
                  },
                  [target](Engine::Color color) {
                      if (Canvas::Image* image = target.Get()) {
                          image->color = color;
                      }
                  },
                  0.0f, FlashStepSeconds)
                  .SetLoops(FlashSteps, Tween::LoopType::Yoyo)
                  .SetLink(GetSceneObject())
                  .OnComplete([self] {
                      if (PpCardTaskItemTemplate* row = self.Get()) {
                          // Cleared first, so a callback run by EndFlash does not find the
                          // finished tween in m_flash.
                          row->m_flash = Tween::Tweener();
                          row->EndFlash();
                      }
                  });
}

void PpCardTaskItemTemplate::EndFlash() {
    if (Canvas::Image* frame = redFrame.Get()) {
        frame->GetSceneObject()->SetActive(false);
    }
    // Calling an empty std::function would throw, so an owner may leave the callback unset.
    if (TipsEndCallback) {
        TipsEndCallback();
    }
}

}  // namespace Mm::Scripts::UI::PpCard
