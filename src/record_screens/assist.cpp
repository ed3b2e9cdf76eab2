/*
 * Draws a prompt over the class screen and opens the records menu only once the stored password is
 * read, usable and matched key by key.
 */
#include "record_screens/assist.h"

#include "platform/platform.h"
#include "record_screens/records_menu.h"
#include "record_screens/screen_steps.h"
#include "records/password.h"
#include "records/session.h"

namespace sora::record_screens {

using platform::pf;

// The texts keep the colours the class screen left.
void ASSIST0() {
  pf().screen().box(0, 0, 639, 479, 1, platform::kSameAsEdge);
  printAt(9, 1, "「 補 助 」");
  printAt(8, 3, "学習中はダメ");
  printAt(7, 5, "パスワードは？");
  printAt(9, 7, "(中止：０)");
  const std::optional<records::StoredPassword> password = readPasswordWhenFree(kPasswordWaitRows);
  // The empty optional is tested first because the second operand dereferences it.
  if (!password || sayPasswordUnusable(*password, 9)) return;
  // Index 1 is asked for only after index 0 matched, as || stops at the first mismatch.
  if (!nextKeyIsPassword(*password, 0) || !nextKeyIsPassword(*password, 1)) return;
  openRecordsMenu();
}

}  // namespace sora::record_screens
