#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace QuorelCore {

// The shape of a typed listener or dispatch: the number and the types of its
// arguments. Only its type identity is used.
template <class... A>
struct ListenerShape {};

// The arguments of one typed dispatch, seen through their shape. The values
// are borrowed from the dispatching call and live as long as it does.
class GenericArgs {
  public:
    static constexpr std::size_t kMaxArgs = 4;

    template <class... A>
    using Values = std::tuple<const std::remove_cvref_t<A>&...>;
    template <class... A>
    using Shape = ListenerShape<std::remove_cvref_t<A>...>;

    template <class... A>
    static GenericArgs Of(const Values<A...>& values) {
        static_assert(sizeof...(A) <= kMaxArgs, "a dispatch carries at most four arguments");
        return GenericArgs(typeid(Shape<A...>), &values);
    }

    // The values as a listener of shape (A...) takes them; a dispatch of any
    // other shape throws ListenerShapeMismatch.
    template <class... A>
    const Values<A...>& As() const {
        if (*m_shape != typeid(Shape<A...>)) {
            ThrowMismatch(typeid(Shape<A...>), *m_shape);
        }
        return *static_cast<const Values<A...>*>(m_values);
    }

  private:
    GenericArgs(const std::type_info& shape, const void* values)
        : m_shape(&shape), m_values(values) {}

    [[noreturn]] static void ThrowMismatch(const std::type_info& listener,
                                           const std::type_info& dispatch);

    const std::type_info* m_shape;
    const void* m_values;
};

// A listener called by a dispatch of another shape.
class ListenerShapeMismatch : public std::bad_cast {
  public:
    ListenerShapeMismatch(const std::type_info& listener, const std::type_info& dispatch);
    const char* what() const noexcept override { return m_message.c_str(); }

  private:
    std::string m_message;
};

}  // namespace QuorelCore
