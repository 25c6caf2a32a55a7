/*
 * Holds what each slot shows in a map filled from the data's slots, so the map's keys also decide
 * which slot names are known. A setter given an unknown name logs a warning and changes nothing.
 */
#include "skeleton/SkeletonPose.h"

#include "engine/app/LogConsole.h"

namespace Skeleton {

SkeletonPose::SkeletonPose(const SkeletonData* data) {
    SetData(data);
}

void SkeletonPose::SetData(const SkeletonData* data) {
    data_ = data;
    SetSlotsToSetupPose();
}

void SkeletonPose::Warn(const std::string& what) const {
    const std::string source = data_ != nullptr ? data_->path : std::string("(no data)");
    Engine::LogConsole::Write(Engine::LogType::Warning, "[Skeleton]" + source + ": " + what);
}

bool SkeletonPose::SetSkin(std::string_view name) {
    if (data_ == nullptr || !data_->HasSkin(name)) {
        Warn("no skin " + std::string(name));
        return false;
    }
    skin_ = name;
    return true;
}

const std::string* SkeletonPose::Attachment(std::string_view slot) const {
    // The returned pointer refers to the map's own string and dies when SetSlotsToSetupPose clears
    // the map.
    auto found = attachments_.find(slot);
    return found != attachments_.end() ? &found->second : nullptr;
}

bool SkeletonPose::SetAttachment(std::string_view slot, std::string_view attachment) {
    auto found = attachments_.find(slot);
    if (found == attachments_.end()) {
        Warn("no slot " + std::string(slot));
        return false;
    }
    // Only the slot is checked; any attachment name is stored as given.
    found->second = attachment;
    return true;
}

void SkeletonPose::SetSlotsToSetupPose() {
    // Clearing first drops slots of earlier data that the current data lacks. With null data the
    // map stays empty, so no slot is known.
    attachments_.clear();
    if (data_ != nullptr) {
        for (const auto& [slot, attachment] : data_->slots) {
            attachments_[slot] = attachment;
        }
    }
}

}  // namespace Skeleton
