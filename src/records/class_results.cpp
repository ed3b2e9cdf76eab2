/*
 * Reads one class's block out of a records file into a list with one entry per pupil, and works
 * out table figures from single records. Unit and name records share one reader, which differs
 * only in the path and the blank record passed in. Missing data becomes that blank, so callers can
 * index by pupil without checking.
 */
#include "records/class_results.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/recordfile.h"
#include "records/namefile.h"
#include "records/unitrecord.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "runtime/text.h"

namespace sora::records {

namespace {

// Records 1..49 of the login's block of a file as stored; `blank` where the file holds none.
std::vector<Bytes> storedBlock(const Login& at, const std::string& winPath, const Bytes& blank) {
  const int length = static_cast<int>(blank.size());
  const std::optional<platform::StoredRecords> stored =
      platform::readStoredRecords(winPath, kLongestRecordFile * length, length);
  // Checked before any record is cut out, so that an overlong file fails instead of giving a
  // partial block.
  if (stored && stored->length > kLongestRecordFile * length) throw FileTooLong(winPath, kLongestRecordFile * length);
  std::vector<Bytes> block;
  for (int pupil = 1; pupil <= kPupilsPerClass; ++pupil) {
    const size_t at0 = static_cast<size_t>((pupilSlot(at, pupil) - 1) * length);
    // A record cut short counts as blank: with 10-byte records, slot 3 starts at byte 20 and needs
    // 30, so a 25-byte file gives only slots 1 and 2.
    if (!stored || at0 + static_cast<size_t>(length) > stored->bytes.size()) {
      block.push_back(blank);
      continue;
    }
    block.emplace_back(stored->bytes.begin() + static_cast<std::ptrdiff_t>(at0),
                       stored->bytes.begin() + static_cast<std::ptrdiff_t>(at0) + length);
  }
  return block;
}

}  // namespace

// The base is built first, so the message copies the name before name_ takes it over.
FileTooLong::FileTooLong(std::string name, int64_t most)
    : rt::Failure(rt::err::kReadFault, "storedBlock", name + ": longer than any records file"),
      name_(std::move(name)),
      most_(most) {}

TableFigures tableFigures(const Bytes& unitRecord) {
  const UnitRecord r = decodeUnitRecord(unitRecord);
  return {r.study, static_cast<double>(wholeMinutes(r.study)), r.passes, r.fails, r.best};
}

std::string tableMinutes(const TableFigures& figures) {
  return rt::trim(rt::formatUsing(kTableMinutesMask, {figures.minutes}));
}

std::vector<Bytes> storedUnitBlock(const Login& at, std::string_view unitCode) {
  return storedBlock(at, unitRecordPath(at.folder, unitCode), Bytes(kUnitRecordLength, 0));
}

std::vector<Bytes> storedNameBlock(const Login& at) {
  return storedBlock(at, nameFilePath(at.folder), blankNameRecord());
}

// Blank means zero bytes here, which is what storedUnitBlock fills in for absent records.
bool anyRecorded(const std::vector<Bytes>& records) {
  return std::any_of(records.begin(), records.end(), [](const Bytes& r) {
    return std::any_of(r.begin(), r.end(), [](uint8_t b) { return b != 0; });
  });
}

}  // namespace sora::records
