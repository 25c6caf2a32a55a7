/*
 * Keeps members as child objects and, for a horizontal or vertical layout, places them one after
 * the other from zero and sizes the group to fit. Adding and removing go through MoveKeepingPlace
 * and end in Relayout, which overrides the kept position along the layout's axis but leaves the
 * other axis alone.
 */
#include "toolkit/Group.h"

#include <algorithm>

namespace Toolkit {

namespace {

// Moves `object` into `to` keeping where it shows on the root.
Object* MoveKeepingPlace(Object* object, Component* to) {
    const Component* from = object->Parent();
    // Read before AdoptChild, which changes the parent that Position() is relative to.
    const Engine::Vector2 atRoot =
        from != nullptr ? from->LocalToRoot(object->Position()) : object->Position();
    Object* moved = to->AdoptChild(object);
    if (moved != nullptr) {
        moved->SetPosition(to->RootToLocal(atRoot));
    }
    return moved;
}

}  // namespace

void Group::OnConstructed() {
    Component::OnConstructed();
    Relayout();
}

void Group::SetLayout(GroupLayout layout) {
    layout_ = layout;
    Relayout();
}

void Group::SetGap(float gap) {
    gap_ = gap;
    Relayout();
}

Object* Group::AddMember(Object* member) {
    if (member == nullptr || member == this) {
        return nullptr;
    }
    Object* added = MoveKeepingPlace(member, this);
    Relayout();
    return added;
}

Object* Group::RemoveMember(Object* member, Component* container) {
    if (member == nullptr || member->Parent() != this) {
        return nullptr;
    }
    if (container == nullptr) {
        container = Parent();
    }
    // Without a container to go to, the member stays in the group.
    if (container == nullptr) {
        return nullptr;
    }
    Object* moved = MoveKeepingPlace(member, container);
    Relayout();
    return moved;
}

void Group::Relayout() {
    if (layout_ == GroupLayout::None) {
        return;
    }
    float along = 0;
    float across = 0;
    for (int i = 0; i < NumChildren(); ++i) {
        Object* m = GetChildAt(i);
        if (!m->Visible()) {
            continue;  // hidden members leave no gap
        }
        if (layout_ == GroupLayout::Horizontal) {
            m->SetX(along);
            along += m->Width() + gap_;
            across = std::max(across, m->Y() + m->Height());
        } else {
            m->SetY(along);
            along += m->Height() + gap_;
            across = std::max(across, m->X() + m->Width());
        }
    }
    // Takes off the gap after the last member: widths 30 and 50 with gap 10 give along = 100 and a
    // length of 90. With no visible member and a positive gap the result would be negative, hence
    // the limit.
    const float length = std::max(0.0f, along - gap_);
    if (layout_ == GroupLayout::Horizontal) {
        SetSize(length, across);
    } else {
        SetSize(across, length);
    }
}

}  // namespace Toolkit
