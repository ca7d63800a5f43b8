/*
 * Runs WriteRecord on a fresh writer per call, so repeated calls never share text.
 */
#include "library/save/SaveableBase.h"

#include "library/save/SaveFileWriter.h"

namespace TorvaneCommon::SaveSystem {

std::string SaveableBase::SerializeData() const {
    SaveFileWriter writer;
    WriteRecord(writer);
    return writer.Text();
}

}  // namespace TorvaneCommon::SaveSystem
