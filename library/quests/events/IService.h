#pragma once

namespace TorvaneCommon::Quest {

/// A quest service the host starts once the module is bound and ends when it is done with it;
/// the bindings do not call these.
class IService {
  public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace TorvaneCommon::Quest
