#include "records/common.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "records/layout.h"
#include "records/session.h"
#include "runtime/failure.h"
#include "runtime/number.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::records {

namespace files = platform::files;
using platform::pf;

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

[[noreturn]] void refuseLogin(const char* place) {
  const Session& s = session();
  rt::fail(rt::err::kInvalidArgument, place,
                 "grade \"" + s.GRADE + "\" class \"" + s.CLASS + "\" is outside grades 1-6, classes 1-20");
}

// Record `number` of the block of the logged-in grade and the class of CLASS_INDEX.
int64_t slotInBlock(int number, const char* place) {
  const int grade = currentGrade();
  const int classIndex = session().CLASS_INDEX;
  if (grade < 1 || grade > kGrades || classIndex < 0 || classIndex >= kClasses) refuseLogin(place);
  return recordSlot(grade, classIndex, number);
}

}  // namespace

bool gradeInRange(std::string_view grade) { return wholeNumberIn(grade, 1, kGrades); }
bool classInRange(std::string_view classNo) { return wholeNumberIn(classNo, 1, kClasses); }
bool loginInRange() { return gradeInRange(session().GRADE) && classInRange(session().CLASS); }

int currentGrade() { return static_cast<int>(rt::roundCount(rt::val(session().GRADE))); }

int setClassIndex() {
  Session& s = session();
  if (!loginInRange()) refuseLogin("setClassIndex");
  s.CLASS_INDEX = static_cast<int>(rt::roundCount(rt::val(s.CLASS))) - 1;
  return s.CLASS_INDEX;
}

int64_t pupilSlot(int pupil) {
  if (pupil < 1 || pupil > kPupilsPerClass)
    rt::fail(rt::err::kInvalidArgument, "pupilSlot", "pupil number " + std::to_string(pupil));
  return slotInBlock(pupil, "pupilSlot");
}

int64_t currentBlockEnd() { return slotInBlock(kBlockRecords, "currentBlockEnd"); }

std::string recordsPath(std::string_view tail) { return session().RECORDS_FOLDER + std::string(tail); }

std::string unitFolderPath(std::string_view name) {
  return recordsPath(std::string(kUnitFolder) + "\\" + std::string(name));
}

void ensureFolder(const std::string& winPath) {
  // A folder of the records that is a link would lead every machine's bookings elsewhere.
  if (files::isLink(winPath))
    rt::fail(rt::err::kAccessDenied, "ensureFolder",
                   winPath + ": is a link; the records are never written through links");
  if (files::folderExists(winPath)) return;
  try {
    files::makeFolder(winPath);
  } catch (const rt::Failure&) {
    if (!files::folderExists(winPath)) throw;
  }
}

std::string ensureUnitFolder() {
  const std::string folder = recordsPath(kUnitFolder);
  ensureFolder(folder);
  return folder;
}

void noteOpened(const std::string& winPath) {
  const size_t colon = winPath.size() >= 2 && winPath[1] == ':' ? 2 : 0;
  session().LAST_FILE_PATH = winPath.substr(colon);
}

void showProgress(std::string_view text) {
  if (session().SAVED_FONT_SIZE != 0) return;
  platform::Canvas& c = pf().screen();
  c.color(1, 0);
  c.locate(0, 11);
  shared::BOX0(12, 0);
  c.print(text);
}

void showReading() {
  platform::Canvas& c = pf().screen();
  c.color(1, 0);
  c.locate(0, 11);
  if (session().SAVED_FONT_SIZE == 0) c.print("記録読取");
}

std::string pollKey() {
  for (;;) {
    std::string k = pf().inkey();
    if (!k.empty()) return k;
  }
}

}  // namespace sora::records
