#pragma once
#include <string>

#include "engine/resources/Json.h"

namespace Engine {

/// A parsed template file: the object tree a designer made, checked against the type registry
/// when it was loaded. Shared and immutable; instances are built from it by Resources.
class Template {
  public:
    Template(std::string path, Json root) : path_(std::move(path)), root_(std::move(root)) {}

    /// Resource path it was loaded from ("Pins/Pin").
    const std::string& GetPath() const { return path_; }
    /// File name for messages ("Pins/Pin.json").
    std::string GetFileName() const { return path_ + ".json"; }
    /// The root node (the file's "template" member).
    const Json& GetRoot() const { return root_; }

  private:
    std::string path_;
    Json root_;
};

}  // namespace Engine
