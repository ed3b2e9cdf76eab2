#include "records/classlog.h"

#include "platform/files.h"
#include "records/common.h"
#include "records/layout.h"

namespace sora::records {

namespace files = platform::files;

std::string classLogPath(std::string_view folder, std::string_view grade, std::string_view classNo) {
  return recordsPath(folder, "\\REC\\" + classLogName(grade, classNo));
}

void appendClassLog(std::string_view folder, std::string_view grade, std::string_view classNo,
                    const std::string& line) {
  ensureFolder(recordsPath(folder, "\\REC"));
  files::appendLines(classLogPath(folder, grade, classNo), {line});
}

std::vector<std::string> readClassLog(std::string_view folder, std::string_view grade,
                                      std::string_view classNo) {
  return files::readLines(classLogPath(folder, grade, classNo));
}

}  // namespace sora::records
