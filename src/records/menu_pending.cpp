// The screens of the records menu that are not built yet. Each returns at once, so its entry leads
// back to the main menu; a screen that is built takes its body out of this file.
#include "records/menu_screens.h"

namespace sora::records {

void LOGVIEW0() {}
void CONTENTSVIEW0() {}
void NAMESVIEW0() {}
void INIVIEW0() {}

}  // namespace sora::records
