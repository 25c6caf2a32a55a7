#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "skeleton/SkeletonData.h"

namespace Skeleton {

// The posable state of one skeleton: flip (a negative x-scale), tint,
// skin and the attachment shown in each slot.
class SkeletonPose {
  public:
    explicit SkeletonPose(const SkeletonData* data = nullptr);
    void SetData(const SkeletonData* data);

    float scaleX = 1;
    float scaleY = 1;
    Engine::Color color = Engine::Color::White();

    const std::string& Skin() const { return skin_; }
    // False, with a warning, for a skin the data does not have.
    bool SetSkin(std::string_view name);
    // Null for an unknown slot; "" when the slot shows nothing.
    const std::string* Attachment(std::string_view slot) const;
    // False, with a warning, for an unknown slot.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // Every slot back to its setup attachment.
    void SetSlotsToSetupPose();
    // Slots (bones hold no state here) back to the setup pose.
    void SetToSetupPose() { SetSlotsToSetupPose(); }

  private:
    void Warn(const std::string& what) const;

    const SkeletonData* data_ = nullptr;
    std::string skin_ = "default";
    std::map<std::string, std::string, std::less<>> attachments_;
};

}  // namespace Skeleton
