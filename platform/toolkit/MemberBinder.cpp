/*
 * Fetches a component's controllers, children and transitions through a table of bound members,
 * and throws CastError when the component does not match the table. Entry checks the entry number
 * and group before an index is used. A missing controller or transition throws at once, while a
 * missing child comes back as null and FailCast words the error for it. Fail puts the description
 * from Where in front of these messages.
 */
#include "toolkit/MemberBinder.h"

#include "toolkit/Component.h"
#include "toolkit/ObjectKind.h"
#include "toolkit/Package.h"

namespace Toolkit {
namespace {

constexpr std::string_view kUrlPrefix = "ui://";
constexpr std::size_t kPackageIdLength = 8;

std::string_view GroupName(BoundMember::Group group) {
    switch (group) {
        case BoundMember::Group::Controller:
            return "controller";
        case BoundMember::Group::Child:
            return "child";
        case BoundMember::Group::Transition:
            return "transition";
    }
    return "member";
}

std::string Declared(const BoundMember& member) {
    std::string kind(ChildKindName(member.kind));
    return member.url.empty() ? kind : kind + " of class " + std::string(member.url);
}

}  // namespace

const BoundMember& MemberBinder::Entry(std::size_t entry, BoundMember::Group group) const {
    // The range test comes first, so the table is not read out of bounds. The group matters too:
    // an index counts within its own group's list, so an entry of another group would fetch an
    // unrelated object. Fail throws, so the return below is reached only with a valid entry.
    if (entry >= members_.size() || members_[entry].group != group) {
        Fail("binding table entry " + std::to_string(entry) + " is no " +
             std::string(GroupName(group)));
    }
    return members_[entry];
}

Controller* MemberBinder::ControllerAt(std::size_t entry) const {
    const BoundMember& member = Entry(entry, BoundMember::Group::Controller);
    Controller* controller = component_.GetControllerAt(member.index);
    if (controller == nullptr) {
        Fail("controller " + std::to_string(member.index) + " (" + std::string(member.name) +
             ") is missing");
    }
    return controller;
}

Transition* MemberBinder::TransitionAt(std::size_t entry) const {
    const BoundMember& member = Entry(entry, BoundMember::Group::Transition);
    Transition* transition = component_.GetTransitionAt(member.index);
    if (transition == nullptr) {
        Fail("transition " + std::to_string(member.index) + " (" + std::string(member.name) +
             ") is missing");
    }
    return transition;
}

Object* MemberBinder::Child(std::size_t entry) const {
    return component_.GetChildAt(Entry(entry, BoundMember::Group::Child).index);
}

void MemberBinder::FailCast(std::size_t entry, const Object* child) const {
    // The entry is not checked again here, so it must be one that Child has already accepted.
    const BoundMember& member = members_[entry];
    std::string found =
        child == nullptr ? "missing" : "a " + std::string(ObjectKind::NameOf(*child));
    Fail("child " + std::to_string(member.index) + " (" + std::string(member.name) + ") is " +
         found + ", bound as a " + Declared(member));
}

void MemberBinder::Fail(const std::string& what) const {
    throw CastError("cast error: " + Where() + ": " + what);
}

// The package and item of the bound class when its package is loaded (the
// instance may bear another name, as a child does), else the instance's name.
std::string MemberBinder::Where() const {
    std::string where = component_.name;
    const PackageItem* item = Package::GetItemByURL(url_);
    // A URL needs 5 + 8 = 13 characters to hold the prefix and a whole package id. On one shorter
    // than the prefix, substr would throw std::out_of_range and hide the error being reported.
    const Package* package =
        url_.size() >= kUrlPrefix.size() + kPackageIdLength
            ? Package::GetById(url_.substr(kUrlPrefix.size(), kPackageIdLength))
            : nullptr;
    // For item Button of package Common on an instance named ok, the text is "Common/Button as ok"
    // followed by the URL in brackets; if either lookup fails it is just "ok" and the URL.
    if (item != nullptr && package != nullptr) {
        where = package->Name() + "/" + item->name;
        if (!component_.name.empty() && component_.name != item->name) {
            where += " as " + component_.name;
        }
    }
    return where + " (" + std::string(url_) + ")";
}

// Uses no component or table, so it can report a failure before there is anything to bind. The
// null case has to throw first, because the second message reads the kind of the object that was
// made.
void MemberBinder::FailCreate(std::string_view packageName, std::string_view itemName,
                              const Object* made) {
    std::string what = std::string(packageName) + "/" + std::string(itemName);
    if (made == nullptr) {
        throw CastError("cast error: " + what + " is not in a loaded package");
    }
    throw CastError("cast error: " + what + " was built as a plain " +
                    std::string(ObjectKind::NameOf(*made)) +
                    ", not as its bound class (its binding has not run)");
}

}  // namespace Toolkit
