#pragma once
#include <memory>
#include <string_view>

#include "library/save/SaveValue.h"
#include "library/save/SaveableBase.h"

namespace TorvaneCommon::SaveSystem {

/// The base a record derives from: `class UserData : public Saveable<UserData>`. The record
/// names itself with `static constexpr SaveTypeName SaveType` and lists its saved members once
/// in `static void DescribeSaveMembers(auto& members)`.
template <class Record>
class Saveable : public SaveableBase {
  public:
    /// The record's "$type" name.
    SaveTypeName GetSaveType() const final { return Record::SaveType; }

    /// Builds a record of exactly this type from file text: members the file lacks keep the
    /// constructor's values. Raises `SaveFormatError` when the text is not such a record.
    static std::unique_ptr<Record> Deserialize(std::string_view text) {
        auto record = std::make_unique<Record>();
        SaveValue<Record>::Read(SaveFileReader::Parse(text), *record);
        return record;
    }

  private:
    void WriteRecord(SaveFileWriter& writer) const final {
        SaveValue<Record>::Write(writer, static_cast<const Record&>(*this));
    }
};

}  // namespace TorvaneCommon::SaveSystem
