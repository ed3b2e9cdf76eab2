/*
 * Appends visit lines to a class's log and reads them back whole. Writing, reading and the check
 * for obstacles all build the path through classLogPath, so they meet at the same file. Reading
 * runs the check first and opens the log only when nothing is in the way; appending makes the
 * folder first and does not run that check.
 */
#include "records/classlog.h"

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/reads.h"
#include "platform/files/writes.h"
#include "records/common.h"
#include "records/layout.h"
#include "runtime/failure.h"

namespace sora::records {

namespace files = platform::files;

namespace {

// The folder of the class logs within the records folder.
constexpr std::string_view kLogFolder = "\\REC";

}  // namespace

std::string classLogPath(std::string_view folder, std::string_view grade, std::string_view classNo) {
  return recordsPath(folder, std::string(kLogFolder) + "\\" + classLogName(grade, classNo));
}

void appendClassLog(std::string_view folder, std::string_view grade, std::string_view classNo,
                    const std::string& line) {
  ensureFolder(recordsPath(folder, kLogFolder));
  files::appendLines(classLogPath(folder, grade, classNo), {line});
}

std::optional<InTheWay> classLogInTheWay(std::string_view folder, std::string_view grade, std::string_view classNo) {
  using files::Entry;
  const std::string logFolder = recordsPath(folder, kLogFolder);
  const Entry folderThere = files::entryAt(logFolder);
  // The folder is looked at before the log, since the log's path leads through it. Missing is no
  // obstacle at either level: a class without a log yet gives none here, and the read reports it.
  if (folderThere != Entry::Folder && folderThere != Entry::Missing) return InTheWay{logFolder, folderThere};
  const std::string log = classLogPath(folder, grade, classNo);
  const Entry there = files::entryAt(log);
  if (there != Entry::File && there != Entry::Missing) return InTheWay{log, there};
  return std::nullopt;
}

std::optional<std::vector<std::string>> readClassLog(std::string_view folder, std::string_view grade,
                                                     std::string_view classNo) {
  // The reader refuses what stands at the log's own name only: a link at REC would lead it elsewhere.
  if (const std::optional<InTheWay> in = classLogInTheWay(folder, grade, classNo))
    rt::fail(rt::err::kAccessDenied, "readClassLog", in->name + ": is no log, nor its folder");
  try {
    return files::readAppendedLinesWithin(classLogPath(folder, grade, classNo), kLongestClassLog);
  } catch (const rt::Failure& f) {
    // Not found can also mean that the records folder itself is out of reach, so that is tested
    // first; when the test passes, the original failure goes on unchanged.
    if (f.number() == rt::err::kNotFound) files::failUnlessReached(folder);
    throw;
  }
}

}  // namespace sora::records
