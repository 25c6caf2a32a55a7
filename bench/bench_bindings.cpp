// Screen-package bindings: the lobby (com_main) and the profile (com_profile) built from their
// loaded packages as their bound classes, whose construction takes every bound member by
// index, beside the same components built plainly with every one of those members (and the
// members of the nested bound classes and list entries) then looked up by name; and, on a
// component built once, only the finding of those members by index against by name.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/startup/UIMgrRegister.h"
#include "engine/storage/Resources.h"
#include "shell/ui/MM503_profile/btn_balance.h"
#include "shell/ui/MM503_profile/btn_contantUs.h"
#include "shell/ui/MM503_profile/btn_email.h"
#include "shell/ui/MM503_profile/btn_gifts.h"
#include "shell/ui/MM503_profile/btn_inviteCode.h"
#include "shell/ui/MM503_profile/btn_nickName.h"
#include "shell/ui/MM503_profile/btn_paypal.h"
#include "shell/ui/MM503_profile/btn_phone.h"
#include "shell/ui/MM503_profile/btn_setting.h"
#include "shell/ui/MM503_profile/com_profile.h"
#include "shell/ui/MM508_main/btn_activity.h"
#include "shell/ui/MM508_main/btn_shop.h"
#include "shell/ui/MM508_main/btn_spin.h"
#include "shell/ui/MM508_main/com_activity.h"
#include "shell/ui/MM508_main/com_main.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/ObjectKind.h"
#include "toolkit/Package.h"
#include "toolkit/Root.h"

namespace {

using Toolkit::BoundMember;
using Toolkit::Component;
using Toolkit::Object;
using Toolkit::Package;

// The member table of the bound class a nested child (by its class's url) or a list entry (by
// its item's name) is built as.
std::span<const BoundMember> TableOf(std::string_view urlOrName) {
    namespace Main = UI::MM508_main;
    namespace Profile = UI::MM503_profile;
    struct Entry {
        std::string_view name;
        std::string_view url;
        std::span<const BoundMember> members;
    };
    static constexpr Entry kTables[] = {
        {"btn_shop", Main::btn_shop::URL, Main::btn_shop::kBoundMembers},
        {"btn_spin", Main::btn_spin::URL, Main::btn_spin::kBoundMembers},
        {"com_activity", Main::com_activity::URL, Main::com_activity::kBoundMembers},
        {"btn_activity", Main::btn_activity::URL, Main::btn_activity::kBoundMembers},
        {"btn_inviteCode", Profile::btn_inviteCode::URL, Profile::btn_inviteCode::kBoundMembers},
        {"btn_nickName", Profile::btn_nickName::URL, Profile::btn_nickName::kBoundMembers},
        {"btn_phone", Profile::btn_phone::URL, Profile::btn_phone::kBoundMembers},
        {"btn_balance", Profile::btn_balance::URL, Profile::btn_balance::kBoundMembers},
        {"btn_gifts", Profile::btn_gifts::URL, Profile::btn_gifts::kBoundMembers},
        {"btn_contantUs", Profile::btn_contantUs::URL, Profile::btn_contantUs::kBoundMembers},
        {"btn_setting", Profile::btn_setting::URL, Profile::btn_setting::kBoundMembers},
        {"btn_email", Profile::btn_email::URL, Profile::btn_email::kBoundMembers},
        {"btn_paypal", Profile::btn_paypal::URL, Profile::btn_paypal::kBoundMembers},
    };
    for (const Entry& entry : kTables) {
        if (entry.name == urlOrName || entry.url == urlOrName) {
            return entry.members;
        }
    }
    return {};
}

// Finds a member as a bound class does: by its index in its group.
struct ByIndex {
    static Object* Child(Component& c, const BoundMember& m) { return c.GetChildAt(m.index); }
    static bool Controller(Component& c, const BoundMember& m) {
        return c.GetControllerAt(m.index) != nullptr;
    }
    static bool Transition(Component& c, const BoundMember& m) {
        return c.GetTransitionAt(m.index) != nullptr;
    }
};

// Finds a member as a screen without bindings would: by its name.
struct ByName {
    static Object* Child(Component& c, const BoundMember& m) { return c.GetChild(m.name); }
    static bool Controller(Component& c, const BoundMember& m) {
        return c.GetController(m.name) != nullptr;
    }
    static bool Transition(Component& c, const BoundMember& m) {
        return c.GetTransition(m.name) != nullptr;
    }
};

// Finds every member of the table, checks a child's kind as the binding does, and walks into
// nested bound classes and list entries; the count of members found.
template <class Find>
int FindMembers(Component& component, std::span<const BoundMember> members) {
    int found = 0;
    for (const BoundMember& member : members) {
        switch (member.group) {
            case BoundMember::Group::Controller:
                found += Find::Controller(component, member) ? 1 : 0;
                break;
            case BoundMember::Group::Transition:
                found += Find::Transition(component, member) ? 1 : 0;
                break;
            case BoundMember::Group::Child: {
                Object* child = Find::Child(component, member);
                if (child == nullptr || !Toolkit::ObjectKind::Is(*child, member.kind)) {
                    break;
                }
                ++found;
                if (Component* nested = child->AsComponent(); nested != nullptr) {
                    if (!member.url.empty()) {
                        found += FindMembers<Find>(*nested, TableOf(member.url));
                    }
                    if (member.kind == Toolkit::ChildKind::List) {
                        for (int i = 0; i < nested->NumChildren(); ++i) {
                            Object* entry = nested->GetChildAt(i);
                            if (entry->AsComponent() != nullptr) {
                                found +=
                                    FindMembers<Find>(*entry->AsComponent(), TableOf(entry->name));
                            }
                        }
                    }
                }
                break;
            }
        }
    }
    return found;
}

struct LoadedPackages {
    LoadedPackages() {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        for (std::string_view name :
             {"A000_common", "A001_commonModule", "MM508_main", "MM503_profile"}) {
            loaded = loaded && Package::AddPackage("UI/" + std::string(name)) != nullptr;
        }
    }
    ~LoadedPackages() {
        Toolkit::ObjectFactory::Clear();
        Package::RemoveAllPackages();
    }
    bool loaded = true;
};

template <class T>
void BM_BuildBoundByIndex(benchmark::State& state) {
    LoadedPackages packages;
    ProjectApp::UIMgrRegister::AutoRegisterBinder();
    if (!packages.loaded || T::CreateInstance() == nullptr) {
        state.SkipWithError("the package did not load");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<T> made = T::CreateInstance();
        benchmark::DoNotOptimize(made.get());
        made.reset();
        Toolkit::Root::FreeDisposedObjects();
    }
}

template <class T>
void BM_BuildThenLookUpByName(benchmark::State& state, std::string_view package,
                              std::string_view component) {
    LoadedPackages packages;
    // Nothing registered: the toolkit builds the plain kinds, as for a screen without bindings.
    Toolkit::ObjectFactory::Clear();
    if (!packages.loaded) {
        state.SkipWithError("the package did not load");
        return;
    }
    int members = 0;
    for (auto _ : state) {
        std::unique_ptr<Object> made = Package::CreateObject(package, component);
        members = FindMembers<ByName>(*made->AsComponent(), T::kBoundMembers);
        benchmark::DoNotOptimize(members);
        made.reset();
        Toolkit::Root::FreeDisposedObjects();
    }
    state.counters["members"] = members;
}

// Only the finding of the members, on a component built once: by index against by name.
template <class T, class Find>
void BM_FindMembers(benchmark::State& state, std::string_view package, std::string_view component) {
    LoadedPackages packages;
    Toolkit::ObjectFactory::Clear();
    std::unique_ptr<Object> made =
        packages.loaded ? Package::CreateObject(package, component) : nullptr;
    if (made == nullptr) {
        state.SkipWithError("the package did not load");
        return;
    }
    int members = 0;
    for (auto _ : state) {
        members = FindMembers<Find>(*made->AsComponent(), T::kBoundMembers);
        benchmark::DoNotOptimize(members);
    }
    state.counters["members"] = members;
}

void BM_ComMainBoundByIndex(benchmark::State& state) {
    BM_BuildBoundByIndex<UI::MM508_main::com_main>(state);
}
void BM_ComMainLookedUpByName(benchmark::State& state) {
    BM_BuildThenLookUpByName<UI::MM508_main::com_main>(state, "MM508_main", "com_main");
}
void BM_ComProfileBoundByIndex(benchmark::State& state) {
    BM_BuildBoundByIndex<UI::MM503_profile::com_profile>(state);
}
void BM_ComProfileLookedUpByName(benchmark::State& state) {
    BM_BuildThenLookUpByName<UI::MM503_profile::com_profile>(state, "MM503_profile", "com_profile");
}

void BM_ComMainFindByIndex(benchmark::State& state) {
    BM_FindMembers<UI::MM508_main::com_main, ByIndex>(state, "MM508_main", "com_main");
}
void BM_ComMainFindByName(benchmark::State& state) {
    BM_FindMembers<UI::MM508_main::com_main, ByName>(state, "MM508_main", "com_main");
}
void BM_ComProfileFindByIndex(benchmark::State& state) {
    BM_FindMembers<UI::MM503_profile::com_profile, ByIndex>(state, "MM503_profile", "com_profile");
}
void BM_ComProfileFindByName(benchmark::State& state) {
    BM_FindMembers<UI::MM503_profile::com_profile, ByName>(state, "MM503_profile", "com_profile");
}

}  // namespace

BENCHMARK(BM_ComMainBoundByIndex);
BENCHMARK(BM_ComMainLookedUpByName);
BENCHMARK(BM_ComProfileBoundByIndex);
BENCHMARK(BM_ComProfileLookedUpByName);
BENCHMARK(BM_ComMainFindByIndex);
BENCHMARK(BM_ComMainFindByName);
BENCHMARK(BM_ComProfileFindByIndex);
BENCHMARK(BM_ComProfileFindByName);

BENCHMARK_MAIN();
