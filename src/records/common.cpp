#include "records/common.h"

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/moves.h"
#include "records/backup.h"
#include "records/layout.h"
#include "runtime/failure.h"
#include "runtime/number.h"

namespace sora::records {

namespace files = platform::files;

namespace {

// Three digits at most: "100000" is out of range without ever being converted.
bool wholeNumberIn(std::string_view text, int low, int high) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::string_view digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (digits.size() > 3) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  const int n = std::stoi(std::string(digits));
  return n >= low && n <= high;
}

int numberOf(std::string_view text) { return static_cast<int>(rt::roundCount(rt::val(text))); }

[[noreturn]] void refuseLogin(const char* place, const std::string& grade, const std::string& classNo) {
  rt::fail(rt::err::kInvalidArgument, place,
           "grade \"" + grade + "\" class \"" + classNo + "\" is outside grades 1-6, classes 1-20");
}

// Record `number` of the login's block.
int64_t slotInBlock(const Login& at, int number, const char* place) {
  if (at.grade < 1 || at.grade > kGrades || at.classIndex < 0 || at.classIndex >= kClasses)
    refuseLogin(place, std::to_string(at.grade), std::to_string(at.classIndex + 1));
  return recordSlot(at.grade, at.classIndex, number);
}

}  // namespace

bool gradeInRange(std::string_view grade) { return wholeNumberIn(grade, 1, kGrades); }
bool classInRange(std::string_view classNo) { return wholeNumberIn(classNo, 1, kClasses); }

Login login(std::string_view folder, std::string_view grade, std::string_view classNo) {
  if (!gradeInRange(grade) || !classInRange(classNo))
    refuseLogin("login", std::string(grade), std::string(classNo));
  return {std::string(folder), numberOf(grade), numberOf(classNo) - 1};
}

int64_t pupilSlot(const Login& at, int pupil) {
  if (pupil < 1 || pupil > kPupilsPerClass)
    rt::fail(rt::err::kInvalidArgument, "pupilSlot", "pupil number " + std::to_string(pupil));
  return slotInBlock(at, pupil, "pupilSlot");
}

int64_t blockEnd(const Login& at) { return slotInBlock(at, kBlockRecords, "blockEnd"); }

std::string recordsPath(std::string_view folder, std::string_view tail) {
  return std::string(folder) + std::string(tail);
}

std::string unitFolderPath(std::string_view folder, std::string_view name) {
  return recordsPath(folder, std::string(kUnitFolder) + "\\" + std::string(name));
}

namespace {

// What stands at a folder of the records: a link (which would lead every machine's bookings
// elsewhere), a file or anything else but a folder is refused; Folder or Missing.
files::Entry folderOrMissing(const std::string& winPath) {
  // One call tells both: each is a round trip to the file server on every booking.
  const files::Entry there = files::entryAt(winPath);
  if (there == files::Entry::Link)
    throw files::SomethingElse("ensureFolder", winPath, there,
                               winPath + ": is a link; the records are never written through links");
  if (there == files::Entry::File || there == files::Entry::Other)
    throw files::SomethingElse("ensureFolder", winPath, there, winPath + ": is no folder");
  return there;
}

}  // namespace

void ensureFolder(const std::string& winPath) {
  if (folderOrMissing(winPath) == files::Entry::Folder) return;
  try {
    files::makeFolder(winPath);
  } catch (const rt::Failure&) {
    if (!files::folderExists(winPath)) throw;
  }
}

std::string ensureUnitFolder(std::string_view folder) {
  const std::string path = recordsPath(folder, kUnitFolder);
  ensureFolder(path);
  return path;
}

RecordFilePtr openGrown(const Login& at, const std::string& winPath, const platform::Bytes& blank) {
  auto file = std::make_unique<platform::RecordFile>(winPath, static_cast<int>(blank.size()));
  file->growTo(blockEnd(at), blank);
  return file;
}

namespace {

// A record file read as it stands, every record past its end up to the end of the login's block
// reading as `blank`. Where a link stands on the way, `beforeOpeningByName` looks at the folders first.
RecordFilePtr asItStands(const Login& at, const std::string& winPath, const platform::Bytes& blank,
                         std::function<void()> beforeOpeningByName = {}) {
  auto file = std::make_unique<platform::RecordFile>(winPath, static_cast<int>(blank.size()),
                                                     platform::RecordFile::ForReading{std::move(beforeOpeningByName)});
  file->growTo(blockEnd(at), blank);
  return file;
}

// Whether no file stands at the name while records that a clearing stopped half-way set aside wait
// at their set-aside name.
bool setAsideOnly(const std::string& winPath) {
  return files::entryAt(winPath) == files::Entry::Missing &&
         files::entryAt(files::setAsideName(winPath)) == files::Entry::File;
}

}  // namespace

RecordFilePtr openForReading(const Login& at, const std::string& winPath, const platform::Bytes& blank, Where where,
                             Reading reading) {
  // Records that a clearing stopped half-way set aside, and that could not be finished (where the
  // backup folder cannot be made), are read where they stand: no blank file is made over them.
  if (reading == Reading::AsItStands && waitsUnfinished(winPath) && setAsideOnly(winPath))
    return asItStands(at, files::setAsideName(winPath), blank);
  if (reading == Reading::AsItStands) {
    // A screen that only shows records writes nothing in the records folder: a file that is not
    // there reads as one without records (unless the records folder itself is not reached: a share
    // gone). What a stopped clearing set aside was finished before (finishStoppedReading), or is read
    // where it stands above. A unit folder that is no folder is refused, as where it is made: where
    // a link stands on the way it is looked at before the file is opened, and where the file is not
    // there in a folder that stands, nothing stands in the way.
    const std::string unitFolder = recordsPath(at.folder, kUnitFolder);
    std::function<void()> lookFirst;
    if (where == Where::UnitFolder) lookFirst = [&] { folderOrMissing(unitFolder); };
    RecordFilePtr file = asItStands(at, winPath, blank, lookFirst);
    if (file->there() || file->folderStood()) return file;
    if (where == Where::UnitFolder && folderOrMissing(unitFolder) == files::Entry::Folder) return file;
    files::failUnlessReached(at.folder);
    return file;
  }
  if (where == Where::UnitFolder) ensureUnitFolder(at.folder);
  return openGrown(at, winPath, blank);
}

platform::Bytes readOnceGrown(const Login& at, const std::string& winPath, const platform::Bytes& blank, Where where,
                              int64_t first, int64_t last) {
  platform::RecordFile::ForOneUpdate once;
  once.grownTo = blockEnd(at);
  if (where == Where::UnitFolder) once.beforeOpeningByName = [folder = at.folder] { ensureUnitFolder(folder); };
  platform::RecordFile file(winPath, static_cast<int>(blank.size()), std::move(once));
  return file.readOnceAndClose(first, last, blank);
}

}  // namespace sora::records
