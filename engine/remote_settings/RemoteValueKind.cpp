/*
 * Supplies the wording that completes a "should be ..." message when a settings value has the
 * wrong type.
 */
#include "engine/remote_settings/RemoteValueKind.h"

namespace Engine {

const char* Describe(RemoteValueKind kind) {
    switch (kind) {
        case RemoteValueKind::Float:
            return "a number";
        case RemoteValueKind::Bool:
            return "true or false";
        case RemoteValueKind::Int:
            return "a 32-bit whole number";
        case RemoteValueKind::Long:
            return "a 64-bit whole number";
        case RemoteValueKind::String:
            return "a text";
    }
    // Reached only by a value outside the enumerators.
    return "a value";
}

}  // namespace Engine
