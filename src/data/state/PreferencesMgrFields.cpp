// The change path of the preferences fields, compiled once here for every
// type a field has: callers see only the declarations in PreferencesMgr.h.
#include <optional>
#include <string>
#include <type_traits>

#include "core/bus/DataDispatcher.h"
#include "core/bus/PreferencesDispatcher.h"
#include "data/state/FieldChange.h"
#include "data/state/PreferencesMgr.h"

namespace ProjectApp {

// Compares the value with the mirror, then hands ApplyFieldChange the mirror, the message, the bus
// and a step that writes the document and queues the field.
template <class M, class D>
void PreferencesMgr::Set(const PreferencesScalarField<M, D>& field,
                         const std::type_identity_t<M>& value) {
    M& mirror = m_mirror.*field.mirror;
    // An unchanged value queues and announces nothing and needs no document. Shared pointers
    // compare by address, so editing a LevelData in place and setting the same pointer again
    // counts as no change.
    if (mirror == value) {
        return;
    }
    // Fetched before anything is modified, so the throw for a missing document leaves the mirror
    // as it was.
    Data::Preferences& document = Document(field.name());
    ApplyFieldChange<QuorelCore::PreferencesDispatcher<M>>(
        mirror, value, field.msg, DataBus(), [&](const M& stored) {
            D& held = document.*field.document;
            // The document form is stored and queued, not the mirror's: a BigInteger of 1500 is
            // held and sent as the text "1500".
            held = ToDocument(stored);
            if (field.savesAtOnce) {
                Save(field.name(), held);
            } else {
                AddToAutoDelaySaveList(field.name(), held);
            }
        });
}

// Returns a reference to the document's own pointer. Copy the pointer to keep the collection
// beyond a UsePreferences call, which may destroy the old document. Edits to the contents are not
// queued until Save.
template <class C>
const std::shared_ptr<C>& PreferencesMgr::Get(const PreferencesCollectionField<C>& field) {
    std::shared_ptr<C>& collection = Document(field.name()).*field.document;
    // A field without createsWhenNull can come back null, so its callers must check.
    if (!collection && field.createsWhenNull) {
        collection = std::make_shared<C>();
    }
    return collection;
}

template <class C>
void PreferencesMgr::Replace(const PreferencesCollectionField<C>& field,
                             std::shared_ptr<C> collection) {
    // Anyone still holding the previous collection now edits an object outside the document. If
    // null is passed, the Get inside Save puts an empty collection in its place for fields that
    // create one.
    Document(field.name()).*field.document = std::move(collection);
    Save(field);
}

template <class C>
void PreferencesMgr::Save(const PreferencesCollectionField<C>& field) {
    // There is no comparison as in Set, because the contents were edited in place and no old copy
    // exists. Queuing comes before the messages, so a listener that calls ImmediateSendSave
    // includes this field.
    AddToAutoDelaySaveList(field.name(), Get(field));
    QuorelCore::PreferencesDispatcher<>::Instance()->Dispatch(field.msg);
    DataBus()->Dispatch(field.msg);
}

namespace {

using Data::BlockType;
using Data::LevelData;
using Data::Preferences;
using QuorelCore::Data::BigInteger;

// The (mirror, document) type pairs of the scalar fields and the collection
// types, each compiled once below.
#define PROJECTAPP_PREFERENCES_SCALAR_TYPES(X)                \
    X(bool, bool)                                             \
    X(int32_t, int32_t)                                       \
    X(int64_t, int64_t)                                       \
    X(float, float)                                           \
    X(double, double)                                         \
    X(std::string, std::string)                               \
    X(std::optional<std::string>, std::optional<std::string>) \
    X(BlockType, BlockType)                                   \
    X(std::shared_ptr<LevelData>, std::shared_ptr<LevelData>) \
    X(BigInteger, std::string)
// Both lists feed the checks and the instantiations below, so a new field type is added in one
// place.
#define PROJECTAPP_PREFERENCES_COLLECTION_TYPES(X) \
    X(Preferences::IntList)                        \
    X(Preferences::Counters)                       \
    X(Preferences::TaskClaims)                     \
    X(Preferences::ChestFlags)                     \
    X(Preferences::NetTimerMap)                    \
    X(Preferences::PaypalRedeemList)               \
    X(Preferences::OtherRedeemList)                \
    X(std::vector<Data::ChristmasSigns>)           \
    X(std::vector<Data::ChristmasTaskDate>)        \
    X(std::vector<Data::DayTaskDate>)              \
    X(std::vector<Data::FinishSigns>)

template <class Field>
constexpr bool IsCompiledScalar() {
    using M = typename Field::MirrorType;
    using D = typename Field::DocumentType;
#define PROJECTAPP_IS_PAIR(Mirror, Document) \
    (std::is_same_v<M, Mirror> && std::is_same_v<D, Document>) ||
    // Each pair expands to a test followed by an "or", and the final false closes the chain: two
    // pairs give (a) || (b) || false.
    return PROJECTAPP_PREFERENCES_SCALAR_TYPES(PROJECTAPP_IS_PAIR) false;
#undef PROJECTAPP_IS_PAIR
}

template <class Field>
constexpr bool IsCompiledCollection() {
    using C = typename Field::CollectionType;
#define PROJECTAPP_IS_COLLECTION(Collection) std::is_same_v<C, Collection> ||
    return PROJECTAPP_PREFERENCES_COLLECTION_TYPES(PROJECTAPP_IS_COLLECTION) false;
#undef PROJECTAPP_IS_COLLECTION
}

// A field whose type is missing above would compile in the caller and fail to
// link; this names the cause at build time instead.
static_assert(PreferencesField::Scalars.Apply([](const auto*... field) {
    // Dereferencing the pointer yields a const reference, which has no member types, so the
    // qualifiers are stripped first. A single unlisted pair makes the whole fold false.
    return (IsCompiledScalar<std::remove_cvref_t<decltype(*field)>>() && ...);
}),
              "a scalar preferences field has a type pair missing from the list above");
static_assert(PreferencesField::Collections.Apply([](const auto*... field) {
    return (IsCompiledCollection<std::remove_cvref_t<decltype(*field)>>() && ...);
}),
              "a preferences collection has a type missing from the list above");

}  // namespace

// Explicit instantiation emits the code that callers link against. It has to follow the template
// definitions above, since their bodies must be visible at this point.
#define PROJECTAPP_COMPILE_SCALAR(Mirror, Document)      \
    template void PreferencesMgr::Set<Mirror, Document>( \
        const PreferencesScalarField<Mirror, Document>&, const Mirror&);
PROJECTAPP_PREFERENCES_SCALAR_TYPES(PROJECTAPP_COMPILE_SCALAR)
#undef PROJECTAPP_COMPILE_SCALAR

#define PROJECTAPP_COMPILE_COLLECTION(Collection)                                                  \
    template const std::shared_ptr<Collection>& PreferencesMgr::Get<Collection>(                   \
        const PreferencesCollectionField<Collection>&);                                            \
    template void PreferencesMgr::Save<Collection>(const PreferencesCollectionField<Collection>&); \
    template void PreferencesMgr::Replace<Collection>(                                             \
        const PreferencesCollectionField<Collection>&, std::shared_ptr<Collection>);
PROJECTAPP_PREFERENCES_COLLECTION_TYPES(PROJECTAPP_COMPILE_COLLECTION)
#undef PROJECTAPP_COMPILE_COLLECTION

}  // namespace ProjectApp
