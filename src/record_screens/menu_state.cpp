/*
 * Keeps the single shared MenuState; a reset assigns in place, so references already held stay
 * valid.
 */
#include "record_screens/menu_state.h"

namespace sora::record_screens {

namespace {
MenuState g_menu;
}

MenuState& menuState() { return g_menu; }

void resetMenuState() { g_menu = MenuState{}; }

}  // namespace sora::record_screens
