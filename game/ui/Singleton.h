#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Bowling {

/// Base of a component the scene holds once and others reach through `Instance`, which the
/// component publishes when it is created (the latest one wins) and which reads as null once
/// it is destroyed.
template <class T>
class Singleton : public Engine::Component {
  public:
    /// The published instance, or null.
    static inline Engine::Handle<T> Instance;

  protected:
    /// Publishes this object as the instance; call from Awake.
    void PublishInstance() { Instance = static_cast<T*>(this); }
};

}  // namespace Bowling
