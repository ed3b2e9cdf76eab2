#pragma once
// The multiplication diagnosis file "RFn\JYOU31.RF2" of the records folder: per pupil the count of
// wrong answers on every fact of the tables of 2 to 9 and his passes at the last save.
#include <cstdint>
#include <string>
#include <string_view>

#include "records/common.h"
#include "records/layout.h"

namespace sora::records {

// folder\RFn\JYOU31.RF2
std::string diagnosisFilePath(std::string_view folder);

// The file opened and grown with blank records to the end of the login's block.
RecordFilePtr openDiagnosis(const Login& at);
// The record of a pupil, the file opened as `reading` says (openForReading).
DiagRecord readDiagnosis(const Login& at, int pupil, Reading reading = Reading::Grown);
// Adds a run's wrong answers (its marks against the marks it began with) to the pupil's record as it
// stands on disk, under its lock, and stores `passes`, his passes after the run's booking. Returns the
// record as written.
DiagRecord addDiagnosis(const Login& at, int pupil, std::string_view marksBefore, std::string_view marks,
                        int16_t passes);

}  // namespace sora::records
