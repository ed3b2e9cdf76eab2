#pragma once
// The teacher's records menu: a main menu of four entries under the header, each opening a sub-menu
// whose entries start the records screens. It runs in an 800x600 window at font size 16 and gives
// the drill size and font back when it is left with "0".
namespace sora::record_screens {

// Enlarges the window, switches to the small font and runs the main loop until "0".
void openRecordsMenu();

// Waits for one key and leaves it in MENU_KEY.
void MENUKEY0();

// The main menu: the screen cleared in colour 1, the header and the five main rows.
void MENUMAIN0();
// The sub-menus [1] to [4] into SUBMENU_ROWS at column 16, and the third-level choices of clearing
// and of the name records into CHOICE_ROWS at column 29.
void SUBCLASS0();
void SUBTOTALS0();
void SUBTIDY0();
void SUBSETUP0();
void SUBCLEAR0();
void SUBNAMES0();
// The row of the number in MENU_KEY shown as chosen, in each list.
void MARKMAIN0();
void MARKSUB0();
void MARKCHOICE0();

}  // namespace sora::record_screens
