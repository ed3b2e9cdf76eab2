#pragma once
// The name list's text form "name.txt", converted both ways with the name file by the records menu.
#include "records/namelist.h"

namespace sora::record_screens {

// The transfer prompt: direction from TRANSFER_MODE ("+" import, "-" export); "5" runs it.
void NAMEXFER0();

// One record of name.RF per key of the good lines of name.txt (records::importNameList: a line
// without a name never blanks the name another line gives); comments are passed over, a pupil's line
// without "=" is left out. The screen says how many lines were taken, left out and passed over for
// another line of their key, or that the file is missing, until a key; then, a page at a time, each
// line left out and why, and each key that stood on several lines with the line taken.
// name.txt is read as an editor or a spreadsheet saved it (Shift-JIS, UTF-8, UTF-16 with its mark;
// quoted cells), and a name that the name file's Shift-JIS cannot hold, or that holds a control
// character, is left out and its characters named by their codes. A name.txt that is no name list (a link, a
// folder, a pipe, a file longer than any list, a file in none of those forms) is not read:
// the screen says what stands there and that no name was changed, until a key. A record of name.RF
// that another machine keeps is waited for (whenRecordsFree); when the teacher gives that up, the
// screen says how many names were stored and that the rest were not.
records::ImportCount NAMEIMPORT0();
// Every pupil record of name.RF as a line of name.txt (records::exportNameList), which is replaced
// whole; the name.txt that stood there is kept under its dated name beside it, and the screen says
// where; what the export did stands until a key. A link, a folder or a
// pipe at its name is left as it is: the screen says what stands there and that nothing was written,
// until a key. So is a name.RF longer than the classes' blocks (records::kLongestNameFile): it is not
// read, and the screen says its length. Records that another machine keeps are waited for; given up,
// nothing is written.
void NAMEEXPORT0();

}  // namespace sora::record_screens
