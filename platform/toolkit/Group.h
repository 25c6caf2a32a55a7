#pragma once

#include <cstdint>

#include "toolkit/Component.h"

namespace Toolkit {

enum class GroupLayout : std::uint8_t { None, Horizontal, Vertical };

// Objects that move, hide and fade together. The members are the group's
// children, so the group's place, visibility and alpha apply to all of them;
// a horizontal or vertical group lines them up with `gap` between them and
// takes the size of their bounds. A group is not hit itself: touches go to
// its members.
class Group : public Component {
  public:
    GroupLayout Layout() const { return layout_; }
    void SetLayout(GroupLayout layout);
    float Gap() const { return gap_; }
    void SetGap(float gap);

    // Moves an object of another container into the group where it is seen now.
    Object* AddMember(Object* member);
    // Hands a member back to `container` (default: the group's parent) where it is seen now.
    Object* RemoveMember(Object* member, Component* container = nullptr);
    // Lines the members up again (after a member changed size).
    void Relayout();

    void OnConstructed() override;

  private:
    GroupLayout layout_ = GroupLayout::None;
    float gap_ = 0;
};

}  // namespace Toolkit
