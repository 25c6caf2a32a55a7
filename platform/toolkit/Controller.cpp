#include "toolkit/Controller.h"

#include <algorithm>
#include <string>

#include "engine/app/LogConsole.h"
#include "toolkit/Object.h"

namespace Toolkit {
namespace {

void Refuse(const Controller& c, std::string_view what, std::string_view value) {
    std::string line = "[Toolkit] controller \"";
    line += c.name;
    line += "\" refused ";
    line += what;
    line += " ";
    line += value;
    Engine::LogConsole::Write(Engine::LogType::Warning, line);
}

}  // namespace

void Controller::AddPage(std::string pageId, std::string pageName) {
    pages_.push_back(Page{std::move(pageId), std::move(pageName)});
    if (selected_ < 0) {
        selected_ = 0;
        ApplyGears();
    }
}

std::string_view Controller::PageId(int index) const {
    if (index < 0 || index >= PageCount()) {
        return {};
    }
    return pages_[static_cast<std::size_t>(index)].id;
}

std::string_view Controller::PageName(int index) const {
    if (index < 0 || index >= PageCount()) {
        return {};
    }
    return pages_[static_cast<std::size_t>(index)].name;
}

int Controller::IndexOfPageId(std::string_view pageId) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].id == pageId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Controller::IndexOfPageName(std::string_view pageName) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].name == pageName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Controller::SetSelectedIndex(int index, bool silent) {
    if (index < 0 || index >= PageCount()) {
        Refuse(*this, "page index", std::to_string(index));
        return false;
    }
    if (index == selected_) {
        return true;
    }
    previous_ = selected_;
    selected_ = index;
    ApplyGears();
    if (!silent) {
        onChanged.Dispatch(*this);
    }
    return true;
}

bool Controller::SetSelectedPage(std::string_view pageName, bool silent) {
    const int index = IndexOfPageName(pageName);
    if (index < 0) {
        Refuse(*this, "page", pageName);
        return false;
    }
    return SetSelectedIndex(index, silent);
}

bool Controller::SetSelectedPageId(std::string_view pageId, bool silent) {
    const int index = IndexOfPageId(pageId);
    if (index < 0) {
        Refuse(*this, "page id", pageId);
        return false;
    }
    return SetSelectedIndex(index, silent);
}

void Controller::AddDisplayGear(Object* target, std::vector<std::string> pageIds) {
    if (target == nullptr) {
        return;
    }
    ForgetTarget(target);
    gears_.push_back(DisplayGear{target, ObjectRef<Object>(target), std::move(pageIds)});
    ApplyGear(gears_.back());
}

void Controller::ForgetTarget(const Object* target) {
    std::erase_if(gears_, [target](const DisplayGear& g) { return g.target == target; });
}

void Controller::ApplyGears() {
    for (const DisplayGear& g : gears_) {
        ApplyGear(g);
    }
}

void Controller::ApplyGear(const DisplayGear& gear) {
    Object* target = gear.watched.Get();
    if (target == nullptr) {
        return;
    }
    const std::string_view page = SelectedPageId();
    const bool shown =
        std::find(gear.pageIds.begin(), gear.pageIds.end(), page) != gear.pageIds.end();
    target->gearHidden_ = !shown;
}

}  // namespace Toolkit
