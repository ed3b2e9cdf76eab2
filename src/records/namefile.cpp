#include "records/namefile.h"

namespace sora::records {

std::string nameFilePath(std::string_view folder) { return recordsPath(folder, "\\name.RF"); }

RecordFilePtr openNameFile(const Login& at) { return openGrown(at, nameFilePath(at.folder), blankNameRecord()); }

RecordFilePtr openNameFileForReading(const Login& at) {
  return openForReading(at, nameFilePath(at.folder), blankNameRecord(), Where::RecordsFolder, Reading::AsItStands);
}

NameRecord readName(const Login& at, int pupil) {
  Bytes bytes;
  {
    const RecordFilePtr file = openNameFile(at);
    bytes = file->read(pupilSlot(at, pupil));
  }
  return decodeNameRecord(bytes);
}

NameRecord storeName(const Login& at, int pupil, const NameEntry& entry) {
  const Bytes bytes = encodeNameRecord(entry.name, entry.extra);
  {
    const RecordFilePtr file = openNameFile(at);
    file->write(pupilSlot(at, pupil), bytes);
  }
  return decodeNameRecord(bytes);
}

std::vector<Bytes> readNameBlock(const Login& at, int count) {
  const RecordFilePtr file = openNameFileForReading(at);
  const int64_t first = pupilSlot(at, 1);
  return file->readRange(first, first + count - 1);
}

}  // namespace sora::records
