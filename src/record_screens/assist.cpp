#include "record_screens/assist.h"

#include <string>

#include "platform/platform.h"
#include "record_screens/records_menu.h"
#include "record_screens/screen_steps.h"
#include "records/password.h"
#include "records/session.h"
#include "shared/vars.h"

namespace sora::record_screens {

using platform::pf;

namespace {

// One password key into ANSWER; the keys are never shown.
bool passwordKey(int index) {
  std::string& answer = shared::vars().ANSWER;
  answer = pollKey();
  return records::passwordKeyMatches(records::session().RECORDS_FOLDER, index, answer);
}

}  // namespace

// The texts keep the colours the class screen left.
void ASSIST0() {
  pf().screen().box(0, 0, 639, 479, 1, platform::kSameAsEdge);
  printAt(9, 1, "「 補 助 」");
  printAt(8, 3, "学習中はダメ");
  printAt(7, 5, "パスワードは？");
  printAt(9, 7, "(中止：０)");
  if (sayPasswordNotSet(9)) return;
  if (!passwordKey(0) || !passwordKey(1)) return;
  openRecordsMenu();
}

}  // namespace sora::record_screens
