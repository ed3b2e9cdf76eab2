/*
 * Reads and changes the per-pupil records of one unit's file, addressing them by the slot that
 * pupilSlot gives for a login and pupil. Screens read one record, a class block or a free span.
 * Changes go through RecordFile::update, whose callback edits the bytes as they stand on disk, so
 * a value loaded earlier never overwrites a newer one wholesale.
 */
#include "records/unitrecord.h"

#include <algorithm>

namespace sora::records {

using platform::RecordFile;

namespace {

// Applies a teacher's correction to a record as it stands on disk.
void applyCorrection(Bytes& record, const Correction& c) {
  std::string flags = unitFlags(record);
  // Merges flag by flag: loaded 0, left 0 and now 1 on disk stays 1, while loaded 1 and left 0
  // becomes 0. Both texts are indexed unchecked, so they must hold kExercises characters.
  for (size_t k = 0; k < static_cast<size_t>(kExercises); ++k)
    if (c.flags[k] != c.loadedFlags[k]) flags[k] = c.flags[k];
  putUnitFlags(record, flags);
  if (c.best != c.loadedBest) putUnitBest(record, c.best);
}

}  // namespace

std::string unitRecordPath(std::string_view folder, std::string_view unitCode) {
  return unitFolderPath(folder, std::string(unitCode) + ".RF");
}

RecordFilePtr openUnitRecords(const Login& at, std::string_view unitCode) {
  ensureUnitFolder(at.folder);
  return openGrown(at, unitRecordPath(at.folder, unitCode), Bytes(kUnitRecordLength, 0));
}

RecordFilePtr openUnitRecordsToBook(const Login& at, std::string_view unitCode) {
  RecordFile::ForOneUpdate once;
  once.grownTo = blockEnd(at);
  // The folder is captured by value because the callback moves into the RecordFile, which outlives
  // this call.
  once.beforeOpeningByName = [folder = at.folder] { ensureUnitFolder(folder); };
  return std::make_unique<RecordFile>(unitRecordPath(at.folder, unitCode), kUnitRecordLength, std::move(once));
}

namespace {

RecordFilePtr openUnitRecordsForReading(const Login& at, std::string_view unitCode, Reading reading) {
  return openForReading(at, unitRecordPath(at.folder, unitCode), Bytes(kUnitRecordLength, 0), Where::UnitFolder,
                        reading);
}

}  // namespace

UnitRecord readUnitRecord(const Login& at, std::string_view unitCode, int pupil, Reading reading) {
  const int64_t slot = pupilSlot(at, pupil);
  // The slot is passed as both first and last, a span of one record.
  if (reading == Reading::Grown)
    return decodeUnitRecord(
        readOnceGrown(at, unitRecordPath(at.folder, unitCode), Bytes(kUnitRecordLength, 0), Where::UnitFolder, slot, slot));
  Bytes record;
  openUnitRecordsForReading(at, unitCode, reading)->readSpanAndClose(slot, slot, record);
  return decodeUnitRecord(record);
}

std::vector<Bytes> readUnitBlock(const Login& at, std::string_view unitCode, int count) {
  const RecordFilePtr file = openUnitRecordsForReading(at, unitCode, Reading::AsItStands);
  const int64_t first = pupilSlot(at, 1);
  Bytes all;
  file->readSpanAndClose(first, first + count - 1, all);
  std::vector<Bytes> records;
  // Cuts the buffer into single records: 40 pupils give 400 bytes and 40 pieces. The end test is
  // an exact match, so the length must be a multiple of kUnitRecordLength.
  for (auto it = all.begin(); it != all.end(); it += kUnitRecordLength) records.emplace_back(it, it + kUnitRecordLength);
  return records;
}

RecordSpan readUnitSpan(const Login& at, std::string_view unitCode, int64_t first, int64_t last,
                        Bytes& into) {
  const RecordFilePtr file = openUnitRecordsForReading(at, unitCode, Reading::AsItStands);
  RecordSpan span;
  span.first = first;
  span.last = file->readAsFarAsAndClose(first, last, into);
  span.count = file->knownRecordCount();  // as far as the read went: nothing measured on the way
  return span;
}

void clearFlagsAndBest(const Login& at, std::string_view unitCode, int pupil) {
  const RecordFilePtr file = openUnitRecords(at, unitCode);
  file->update(pupilSlot(at, pupil), [](Bytes& bytes) {
    // Decoded inside the callback, so the fields left alone are written back as they are at this
    // moment.
    UnitRecord r = decodeUnitRecord(bytes);
    r.status = std::string(kExercises, '0');
    r.best = 0;
    bytes = encodeUnitRecord(r);
  });
}

void correctUnitRecords(const Login& at, std::string_view unitCode, const std::vector<Correction>& pupils,
                        const std::function<void(int pupil)>& written, int from) {
  const RecordFilePtr file = openUnitRecords(at, unitCode);
  // A start below 1 is raised to 1, and one past the list writes nothing.
  for (int pupil = std::max(from, 1); pupil <= static_cast<int>(pupils.size()); ++pupil) {
    const Correction& c = pupils[static_cast<size_t>(pupil - 1)];
    file->update(pupilSlot(at, pupil), [&](Bytes& record) { applyCorrection(record, c); });
    // Reached only when update has returned; if it throws, the pupil after the last one reported
    // is where to resume.
    written(pupil);
  }
}

}  // namespace sora::records
