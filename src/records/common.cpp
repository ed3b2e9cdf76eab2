#include "records/common.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "records/layout.h"
#include "records/session.h"
#include "runtime/number.h"
#include "shared/frames.h"
#include "shared/vars.h"

namespace sora::records {

namespace files = platform::files;
using platform::pf;

int currentGrade() { return static_cast<int>(rt::roundCount(rt::val(session().GRADE))); }

int setClassIndex() {
  Session& s = session();
  s.CLASS_INDEX = static_cast<int>(rt::roundCount(rt::val(s.CLASS))) - 1;
  return s.CLASS_INDEX;
}

int64_t pupilSlot(int pupil) { return recordSlot(currentGrade(), session().CLASS_INDEX, pupil); }

int64_t currentBlockEnd() { return blockEnd(currentGrade(), session().CLASS_INDEX); }

std::string recordsPath(std::string_view tail) { return session().RECORDS_FOLDER + std::string(tail); }

std::string unitFolderPath(std::string_view name) {
  return recordsPath(std::string(kUnitFolder) + "\\" + std::string(name));
}

void ensureFolder(const std::string& winPath) {
  if (files::folderExists(winPath)) return;
  try {
    files::makeFolder(winPath);
  } catch (const platform::Failure&) {
    if (!files::folderExists(winPath)) throw;
  }
}

std::string ensureUnitFolder() {
  const std::string folder = recordsPath(kUnitFolder);
  ensureFolder(folder);
  return folder;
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
