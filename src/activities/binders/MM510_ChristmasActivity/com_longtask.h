/*
 * Declares the panel of five level tasks, with a constexpr table of its parts and a typed pointer
 * for each entry. The construction hook copies from one to the other by position, so the order of
 * the table is part of the contract between header and source.
 */
#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM510_ChristmasActivity/com_longtaskItem.h"
#include "activities/binders/MM510_ChristmasActivity/com_title.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
// A declaration is enough for a pointer; the item and title headers are included because the table
// reads their URL.
class Image;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// The five level tasks.
class com_longtask : public Toolkit::Component {
  public:
    // Goes to the MemberBinder with the table, and has to match the item named in CreateInstance.
    static constexpr std::string_view URL = "ui://mm510chrc07";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "taskReward1", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_longtaskItem::URL),
        Toolkit::BoundMember::Child(2, "taskReward2", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_longtaskItem::URL),
        Toolkit::BoundMember::Child(3, "taskReward3", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_longtaskItem::URL),
        Toolkit::BoundMember::Child(4, "taskReward4", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_longtaskItem::URL),
        Toolkit::BoundMember::Child(5, "taskReward5", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_longtaskItem::URL),
        Toolkit::BoundMember::Child(6, "com_title_", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_title::URL),
    };

    // Null until OnConstructed has run, as are the pointers below.
    Toolkit::Image* bg = nullptr;
    // Task items count from 1, so a zero-based index i belongs to taskReward followed by i + 1.
    UI::MM510_ChristmasActivity::com_longtaskItem* taskReward1 = nullptr;
    UI::MM510_ChristmasActivity::com_longtaskItem* taskReward2 = nullptr;
    UI::MM510_ChristmasActivity::com_longtaskItem* taskReward3 = nullptr;
    UI::MM510_ChristmasActivity::com_longtaskItem* taskReward4 = nullptr;
    UI::MM510_ChristmasActivity::com_longtaskItem* taskReward5 = nullptr;
    UI::MM510_ChristmasActivity::com_title* com_title_ = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_longtask> CreateInstance();

    // Assigns the seven pointers after the base hook, from position 0 to position 6.
    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
