#pragma once
// The personal diagnosis screen of the multiplication tables: for any pupil of the logged-in class,
// how often he answered each fact of the tables of 2 to 9 wrong, coloured by that count, with his
// number, name and passes below. The sheet is drawn by one routine on the window and on paper, so
// the printout shows what the preview shows.
namespace sora::platform {
class Canvas;
class Page;
}  // namespace sora::platform

namespace sora::record_screens {

// The row of the pupil-number prompt's hint to this screen ("(きろく じぶん:98 みんな:99)"), which the
// screen clears; a row apart from the number's field at row 10.
inline constexpr int kRecordsHintRow = 12;

// Asks for pupil numbers and shows each pupil's sheet; "+" prints the sheet shown, which then stands
// again with its prompt. A number outside 1..49 ends it with "*START0" in ANSWER. The first number is
// asked in the pupil-number screen's field, the next ones on the line under the sheet.
void PERSONALREC0();
// The sheet of TABLE_MARKS, PUPIL_NO, DIAG_PASSES and the pupil's display name on the screen.
void DIAGSHEET0();
// Prints the sheet on the printer the teacher chooses in the set-up dialog, showing it black on
// white meanwhile; a cancelled dialog prints nothing. The printing is named after the sheet (its
// class and pupil), and so is the file the dialog offers. The screen is cleared afterwards.
void DIAGPRINT0();
// The sheet in the sheet's own font and colours, black on white, on the window or on a page; the
// target's font comes back afterwards.
void DRAW(platform::Canvas& target);
void DRAW(platform::Page& target);

}  // namespace sora::record_screens
