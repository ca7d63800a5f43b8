#pragma once
#include <any>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/DiError.h"
#include "engine/di/TypeName.h"

namespace Engine {

class DiContainer;

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// Plain values are never services: they come from the binding's extra arguments only.
template <class V>
inline constexpr bool IsPlainValue =
    std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string>;

/// Supplies the parameters of one constructor or Construct call: extra arguments first (the
/// first unused one of exactly the parameter's type, in order), else the container.
///   T& / const T&        the bound T (or the engine module T, the container, the runtime)
///   T*                   the bound T or nullptr
///   std::shared_ptr<T>   the bound T, sharing its owner (assets)
///   std::vector<T*>      every bound T
class ArgumentResolver {
  public:
    ArgumentResolver(DiContainer& container, const std::type_info& injectee,
                     std::vector<std::any>* arguments)
        : container_(container), injectee_(injectee), arguments_(arguments) {
        if (arguments_) used_.assign(arguments_->size(), false);
    }

    /// The value for a parameter of type V (references stay valid during the call).
    template <class V>
    V& Get();

    /// Throws when an extra argument went unused (a mistyped argument is a bug, not a default).
    void CheckAllArgumentsUsed() const {
        for (size_t i = 0; i < used_.size(); ++i) {
            if (!used_[i]) {
                throw DiError("extra argument " + std::to_string(i + 1) + " of type " +
                              TypeName((*arguments_)[i].type()) + " matches no parameter of " +
                              TypeName(injectee_));
            }
        }
    }

  private:
    template <class V>
    V& Keep(V value) {
        arena_.emplace_back(std::move(value));
        return *std::any_cast<V>(&arena_.back());
    }

    DiContainer& container_;
    const std::type_info& injectee_;
    std::vector<std::any>* arguments_;
    std::vector<bool> used_;
    std::deque<std::any> arena_;
};

/// Stands for one constructor parameter while the container deduces and calls a constructor.
/// Excluding the class itself keeps the copy constructor out of the deduction.
template <class Target>
struct ConstructorSlot {
    ArgumentResolver* resolver;
    template <class U>
    requires(!std::is_same_v<std::remove_cv_t<U>, Target>) operator U&() const {
        return resolver->template Get<std::remove_cv_t<U>>();
    }
};

template <class Target, size_t>
using SlotAt = ConstructorSlot<Target>;

template <class T, size_t... I>
constexpr bool ConstructibleFromSlots(std::index_sequence<I...>) {
    return std::is_constructible_v<T, SlotAt<T, I>...>;
}

/// Number of parameters of the widest constructor the container can call (aggregates are
/// value-initialised), or -1 when there is none.
template <class T, int N = 8>
constexpr int InjectableArity() {
    if constexpr (std::is_aggregate_v<T>) {
        return 0;
    } else if constexpr (ConstructibleFromSlots<T>(std::make_index_sequence<N>{})) {
        return N;
    } else if constexpr (N == 0) {
        return -1;
    } else {
        return InjectableArity<T, N - 1>();
    }
}

}  // namespace Detail
}  // namespace Engine
