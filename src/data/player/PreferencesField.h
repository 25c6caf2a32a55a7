#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "data/player/Preferences.h"
#include "data/player/PreferencesFieldList.h"
#include "util/text/BigInteger.h"

namespace ProjectApp {

// Expands to nothing: for walks over only the scalars or only the collections
// of the field list.
#define PROJECTAPP_PREFERENCES_SKIP(...)

// The type a field's mirror holds: the document's type, except for the coin
// totals, which the document keeps as decimal text.
template <auto Member>
struct PreferencesMirrorType;
template <class T, T Data::Preferences::*Member>
struct PreferencesMirrorType<Member> {
    using type = T;
};
template <>
struct PreferencesMirrorType<&Data::Preferences::_coin> {
    using type = QuorelCore::Data::BigInteger;
};
template <>
struct PreferencesMirrorType<&Data::Preferences::_acc_coin> {
    using type = QuorelCore::Data::BigInteger;
};

// The manager's copy of every scalar field. Zero, false or null until the
// document arrives (not the document's defaults).
struct PreferencesMirror {
#define PROJECTAPP_PREFERENCES_MIRROR(Type, name, ...) \
    PreferencesMirrorType<&Data::Preferences::name>::type name{};
    PROJECTAPP_PREFERENCES_FIELDS(PROJECTAPP_PREFERENCES_MIRROR, PROJECTAPP_PREFERENCES_SKIP)
#undef PROJECTAPP_PREFERENCES_MIRROR
};

inline constexpr std::string_view PreferencesMsgPrefix = "Preferences_";

// The change-message key of every field, for listeners:
// PreferencesMsg::curLevel is "Preferences_curLevel".
struct PreferencesMsg {
#define PROJECTAPP_PREFERENCES_MSG(Type, name, ...) \
    static constexpr std::string_view name = "Preferences_" #name;
    PROJECTAPP_PREFERENCES_FIELDS(PROJECTAPP_PREFERENCES_MSG, PROJECTAPP_PREFERENCES_MSG)
#undef PROJECTAPP_PREFERENCES_MSG
};

// One scalar field: its message key ("Preferences_" + name), its mirror and
// its document member, and whether a change goes straight into the pending
// message instead of the delayed list.
template <class Mirror, class Document>
struct PreferencesScalarField {
    using MirrorType = Mirror;
    using DocumentType = Document;

    std::string_view msg;
    Mirror PreferencesMirror::*mirror;
    Document Data::Preferences::*document;
    bool savesAtOnce;

    constexpr std::string_view name() const { return msg.substr(PreferencesMsgPrefix.size()); }
};

// One collection field: its message key and its document member.
template <class Collection>
struct PreferencesCollectionField {
    using CollectionType = Collection;

    std::string_view msg;
    std::shared_ptr<Collection> Data::Preferences::*document;
    bool createsWhenNull;

    constexpr std::string_view name() const { return msg.substr(PreferencesMsgPrefix.size()); }
};

// The catalogue of the document's fields, each under its own name:
// PreferencesField::curLevel.name() is "curLevel", .msg "Preferences_curLevel".
// The manager's properties take these: Set(PreferencesField::curLevel, 3).
struct PreferencesField {
#define PROJECTAPP_PREFERENCES_SCALAR_FIELD(Type, name, ...)                                       \
    static constexpr PreferencesScalarField<PreferencesMirrorType<&Data::Preferences::name>::type, \
                                            decltype(Data::Preferences::name)>                     \
        name{PreferencesMsg::name, &PreferencesMirror::name, &Data::Preferences::name,             \
             std::string_view(#name) == "data_ver"};
#define PROJECTAPP_PREFERENCES_COLLECTION_FIELD(Type, name, initial, createsWhenNull)            \
    static constexpr PreferencesCollectionField<decltype(Data::Preferences::name)::element_type> \
        name{PreferencesMsg::name, &Data::Preferences::name, createsWhenNull};
#define PROJECTAPP_PREFERENCES_FIELD_REF(Type, name, ...) &name,

    PROJECTAPP_PREFERENCES_FIELDS(PROJECTAPP_PREFERENCES_SCALAR_FIELD,
                                  PROJECTAPP_PREFERENCES_COLLECTION_FIELD)

    // Every scalar field and every collection field, in document order, for
    // the walks over all of them.
    static constexpr auto Scalars = QuorelCore::FieldList{PROJECTAPP_PREFERENCES_FIELDS(
        PROJECTAPP_PREFERENCES_FIELD_REF, PROJECTAPP_PREFERENCES_SKIP)};
    static constexpr auto Collections = QuorelCore::FieldList{PROJECTAPP_PREFERENCES_FIELDS(
        PROJECTAPP_PREFERENCES_SKIP, PROJECTAPP_PREFERENCES_FIELD_REF)};

#undef PROJECTAPP_PREFERENCES_SCALAR_FIELD
#undef PROJECTAPP_PREFERENCES_COLLECTION_FIELD
#undef PROJECTAPP_PREFERENCES_FIELD_REF
};

}  // namespace ProjectApp
