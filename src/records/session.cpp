/*
 * Keeps the one process-wide session and its table of pupil names, which remembers a single grade
 * and class at a time.
 */
#include "records/session.h"

#include "runtime/number.h"

namespace sora::records {

std::pair<int, int> NameTable::classOf(std::string_view grade, std::string_view classNo) {
  const auto number = [](std::string_view text) { return static_cast<int>(rt::roundCount(rt::val(text))); };
  return {number(grade), number(classNo)};
}

const std::string& NameTable::of(std::string_view grade, std::string_view classNo, int pupil) const {
  // The return is a reference, so the empty answer needs storage that outlives the call.
  static const std::string kNone;
  if (pupil < 0 || static_cast<size_t>(pupil) >= kNames || classOf(grade, classNo) != class_) return kNone;
  return names_[static_cast<size_t>(pupil)];
}

void NameTable::set(std::string_view grade, std::string_view classNo, int pupil, const std::string& name) {
  // Tested before the class is compared, so a number outside 0..100 cannot empty the table.
  if (pupil < 0 || static_cast<size_t>(pupil) >= kNames) return;
  const std::pair<int, int> named = classOf(grade, classNo);
  if (named != class_) {
    names_ = {};
    class_ = named;
  }
  names_[static_cast<size_t>(pupil)] = name;
}

namespace {
Session g_session;
}

Session& session() { return g_session; }

void resetSession() { g_session = Session{}; }

}  // namespace sora::records
