#pragma once
// The name list's text form "name.txt", converted both ways with the name file by the records menu.
#include "records/namelist.h"

namespace sora::record_screens {

// The transfer prompt: direction from TRANSFER_MODE ("+" import, "-" export); "5" runs it.
void NAMEXFER0();

// One record of name.RF per key of the good lines of name.txt (records::importNameList: a line
// without a name never blanks the name another line gives); lines without "=" are ignored. The screen
// says how many lines were taken, left out and passed over for another line of their key, or that the
// file is missing; then, a page at a time until a key, each line left out and why, and each key that
// stood on several lines with the line taken.
// name.txt is read as an editor saved it (Shift-JIS, UTF-8, UTF-16 with its mark), and a name that the
// name file's Shift-JIS cannot hold is left out and named. A name.txt that is no name list (a link, a
// folder, a pipe, a file longer than any list, a file in none of those forms) is not read:
// the screen says what stands there and that no name was changed, until a key. A record of name.RF
// that another machine keeps is waited for (whenRecordsFree); when the teacher gives that up, the
// screen says how many names were stored and that the rest were not.
records::ImportCount NAMEIMPORT0();
// Every pupil record of name.RF that holds a name or an extra time as a line of name.txt, which is
// replaced whole; the name.txt that stood there is kept under its dated name beside it, and the screen
// says where until a key. A link, a folder or a
// pipe at its name is left as it is: the screen says what stands there and that nothing was written,
// until a key. So is a name.RF longer than the classes' blocks (records::kLongestNameFile): it is not
// read, and the screen says its length. Records that another machine keeps are waited for; given up,
// nothing is written.
void NAMEEXPORT0();

}  // namespace sora::record_screens
