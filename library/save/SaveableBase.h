#pragma once
#include <string>

#include "library/save/SaveTypeName.h"

namespace TorvaneCommon::SaveSystem {

class SaveFileWriter;

/// Base of every record kept by the `DataContainer`. Records derive through `Saveable<Record>`,
/// which writes the members the record lists in its `DescribeSaveMembers`.
class SaveableBase {
  public:
    virtual ~SaveableBase() = default;

    /// Fills the record with its first-run values; called only when its file does not exist.
    virtual void InitDefaultData() {}
    /// The record's save-file text.
    std::string SerializeData() const;
    /// The name of the record's concrete type, as written after "$type".
    virtual SaveTypeName GetSaveType() const = 0;

  protected:
    SaveableBase() = default;
    SaveableBase(const SaveableBase&) = default;
    SaveableBase& operator=(const SaveableBase&) = default;

  private:
    virtual void WriteRecord(SaveFileWriter& writer) const = 0;
};

}  // namespace TorvaneCommon::SaveSystem
