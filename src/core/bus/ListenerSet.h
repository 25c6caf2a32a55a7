#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {

// The listeners one owner has added to the buses, each kept as (bus, id, listener, table), so
// that the owner's end removes exactly those: each from the bus and the table it went to, in the
// order they were added, and nothing else, not even an equal listener added to a newer bus.
//
//   listeners.Add<&LoginCtrl::OnLogin>(ctrlDispatcher, CtrlMsg::Login_Succeed, this);
//   ...
//   listeners.RemoveAll();
//
// The buses hold plain listeners, so dispatch is exactly as fast as before; only Add allocates.
// A null bus (a component bus after the quit notification) adds nothing. A component bus is
// held through a weak handle: once it is destroyed its records are dropped unread. A plain bus
// stays alive after its disposal, so removing from a disposed one only finds nothing.
//
// The destructor forgets the records without removing: managers and the plain buses live in
// static slots that end in no fixed order, so the owner's Dispose is what removes.
// Main thread only.
class ListenerSet {
  public:
    ListenerSet() = default;
    ListenerSet(const ListenerSet&) = delete;
    ListenerSet& operator=(const ListenerSet&) = delete;
    ~ListenerSet() = default;

    template <class Bus, class Id>
    void Add(Bus* bus, const Id& id, const typename Bus::ListenerType& listener) {
        Record<Table::Normal>(bus, id, listener);
    }
    template <auto Handler, class Bus, class Id, class Receiver>
    void Add(Bus* bus, const Id& id, Receiver* receiver) {
        Add(bus, id, Bus::ListenerType::template Of<Handler>(receiver));
    }

    // Into the bus's priority table, which runs before the others.
    template <class Bus, class Id>
    void AddPriority(Bus* bus, const Id& id, const typename Bus::ListenerType& listener) {
        Record<Table::Priority>(bus, id, listener);
    }
    template <auto Handler, class Bus, class Id, class Receiver>
    void AddPriority(Bus* bus, const Id& id, Receiver* receiver) {
        AddPriority(bus, id, Bus::ListenerType::template Of<Handler>(receiver));
    }

    // Into the bus's finally table, which runs after the others.
    template <class Bus, class Id>
    void AddFinally(Bus* bus, const Id& id, const typename Bus::ListenerType& listener) {
        Record<Table::Finally>(bus, id, listener);
    }
    template <auto Handler, class Bus, class Id, class Receiver>
    void AddFinally(Bus* bus, const Id& id, Receiver* receiver) {
        AddFinally(bus, id, Bus::ListenerType::template Of<Handler>(receiver));
    }
    // Removes every recorded listener, in the order added, and forgets them all. Safe without
    // any Add, and a second time.
    void RemoveAll() {
        std::vector<std::unique_ptr<Connection>> connections = std::move(m_connections);
        m_connections.clear();
        for (const std::unique_ptr<Connection>& connection : connections) {
            connection->Remove();
        }
    }

    std::size_t Size() const { return m_connections.size(); }
    bool Empty() const { return m_connections.empty(); }

  private:
    enum class Table { Normal, Priority, Finally };

    struct Connection {
        virtual ~Connection() = default;
        virtual void Remove() const = 0;
    };

    // How a connection holds its bus: component buses can be destroyed under it.
    template <class Bus>
    using BusHandle =
        std::conditional_t<std::is_base_of_v<Engine::Object, Bus>, Engine::Ref<Bus>, Bus*>;

    // Text ids are kept as text of their own; the caller's may be a view of a temporary.
    template <class Id>
    using OwnedId =
        std::conditional_t<std::is_convertible_v<const Id&, std::string_view>, std::string, Id>;

    template <class Bus, class Id, Table Which>
    class BusConnection final : public Connection {
      public:
        using ListenerType = typename Bus::ListenerType;

        BusConnection(Bus* bus, const Id& id, const ListenerType& listener)
            : m_bus(bus), m_id(id), m_listener(listener) {}

        void Remove() const override {
            Bus* bus = nullptr;
            if constexpr (std::is_pointer_v<BusHandle<Bus>>) {
                bus = m_bus;
            } else {
                bus = m_bus.Get();
            }
            if (bus == nullptr) {
                return;
            }
            if constexpr (Which == Table::Priority) {
                bus->RemovePriorityListener(m_id, m_listener);
            } else if constexpr (Which == Table::Finally) {
                bus->RemoveFinallyListener(m_id, m_listener);
            } else {
                bus->RemoveListener(m_id, m_listener);
            }
        }

      private:
        BusHandle<Bus> m_bus;
        OwnedId<Id> m_id;
        ListenerType m_listener;
    };

    template <Table Which, class Bus, class Id>
    void Record(Bus* bus, const Id& id, const typename Bus::ListenerType& listener) {
        if (bus == nullptr) {
            return;
        }
        // Recorded first, so that a failed allocation leaves nothing on the bus unrecorded.
        m_connections.push_back(std::make_unique<BusConnection<Bus, Id, Which>>(bus, id, listener));
        try {
            if constexpr (Which == Table::Priority) {
                bus->AddPriorityListener(id, listener);
            } else if constexpr (Which == Table::Finally) {
                bus->AddFinallyListener(id, listener);
            } else {
                bus->AddListener(id, listener);
            }
        } catch (...) {
            m_connections.pop_back();
            throw;
        }
    }

    std::vector<std::unique_ptr<Connection>> m_connections;
};

}  // namespace QuorelCore
