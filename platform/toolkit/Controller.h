#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/ObjectRef.h"
#include "toolkit/Signal.h"

namespace Toolkit {

class Component;
class Object;

// Pages of a component (ids and names) of which one is selected. A selection
// out of range or of an unknown page is refused with a warning: the selection
// stays. Display gears show a child only on the pages they list.
class Controller {
  public:
    Controller() = default;
    explicit Controller(std::string name_) : name(std::move(name_)) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    std::string name;
    // Fired after a change of the selection (not for a silent one).
    Signal<Controller&> onChanged;

    Component* Parent() const { return parent_; }

    // The first page added becomes selected.
    void AddPage(std::string pageId, std::string pageName);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Empty out of range.
    std::string_view PageId(int index) const;
    std::string_view PageName(int index) const;
    // -1 when there is no such page.
    int IndexOfPageId(std::string_view pageId) const;
    int IndexOfPageName(std::string_view pageName) const;

    // -1 while there are no pages.
    int SelectedIndex() const { return selected_; }
    int PreviousIndex() const { return previous_; }
    // Selecting the selected page again changes nothing and fires nothing.
    // Returns whether the index was accepted.
    bool SetSelectedIndex(int index, bool silent = false);
    std::string_view SelectedPage() const { return PageName(selected_); }
    bool SetSelectedPage(std::string_view pageName, bool silent = false);
    std::string_view SelectedPageId() const { return PageId(selected_); }
    bool SetSelectedPageId(std::string_view pageId, bool silent = false);
    std::string_view PreviousPage() const { return PageName(previous_); }

    // The target is shown only while one of the listed pages (ids) is selected.
    void AddDisplayGear(Object* target, std::vector<std::string> pageIds);
    // Drops the gears of a target (a freed target is skipped anyway; a child
    // moved elsewhere keeps its gear).
    void ForgetTarget(const Object* target);

  private:
    friend class Component;
    struct Page {
        std::string id;
        std::string name;
    };
    struct DisplayGear {
        Object* target;
        ObjectRef<Object> watched;
        std::vector<std::string> pageIds;
    };
    void ApplyGears();
    void ApplyGear(const DisplayGear& gear);

    Component* parent_ = nullptr;
    std::vector<Page> pages_;
    std::vector<DisplayGear> gears_;
    int selected_ = -1;
    int previous_ = -1;
};

}  // namespace Toolkit
