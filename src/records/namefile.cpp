#include "records/namefile.h"

#include "records/common.h"
#include "records/layout.h"
#include "records/session.h"
#include "shared/vars.h"

namespace sora::records {

using platform::Bytes;
using platform::RecordFile;

std::string nameFilePath() { return recordsPath("\\name.RF"); }

RecordFilePtr NAMEOPEN0() {
  showProgress("nRF open");
  setClassIndex();
  auto file = std::make_unique<RecordFile>(nameFilePath(), kNameRecordLength);
  file->growTo(currentBlockEnd(), blankNameRecord());
  noteOpened(nameFilePath());
  return file;
}

void NAMELOAD0() {
  const int pupil = shared::vars().PUPIL_NO;
  if (pupil == kEveryone) return;
  showReading();
  Bytes bytes;
  {
    RecordFilePtr file = NAMEOPEN0();
    bytes = file->read(pupilSlot(pupil));
  }
  const NameRecord r = decodeNameRecord(bytes);
  session().PUPIL_NAME = r.name;
  session().EXTRA_TIME = r.extra;
}

bool NAMESTORE0() {
  const int pupil = shared::vars().PUPIL_NO;
  if (pupil == kEveryone) return true;
  const std::optional<NameEntry> entry = splitNameEntry(session().NEW_NAME);
  if (!entry) return false;
  const Bytes bytes = encodeNameRecord(entry->name, entry->extra);
  {
    RecordFilePtr file = NAMEOPEN0();
    file->write(pupilSlot(pupil), bytes);
  }
  const NameRecord r = decodeNameRecord(bytes);
  session().PUPIL_NAME = r.name;
  session().EXTRA_TIME = r.extra;
  return true;
}

}  // namespace sora::records
