#pragma once
#include <string>

#include "engine/resources/Asset.h"

namespace Engine {

/// Designer settings of the remote settings service: the publisher's address of the document
/// (empty when the build has none), how often it is fetched again and how long a fetch may take.
class RemoteSettingsConfig : public Asset {
  public:
    std::string url;
    double refreshSeconds = 600.0;
    double timeoutSeconds = 10.0;

    static void DescribeFields(auto& fields) {
        fields.Field("url", &RemoteSettingsConfig::url);
        fields.Field("refreshSeconds", &RemoteSettingsConfig::refreshSeconds);
        fields.Field("timeoutSeconds", &RemoteSettingsConfig::timeoutSeconds);
    }
};

}  // namespace Engine
