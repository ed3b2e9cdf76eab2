#pragma once
// The name list's text form "name.txt" of the records folder, converted both ways with the name file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/common.h"
#include "records/layout.h"

namespace sora::records {

// folder\name.txt
std::string nameListPath(std::string_view folder);

// A line as the export writes it is at most 31 bytes ("10101=", 18 bytes of name, "+-14683"); one
// far longer is no line of the list and is not read.
constexpr size_t kLongestNameLine = 256;
// The longest name list an import takes: the header and a line for every pupil the name file holds
// (every class of every grade), each as long as a line may be. A longer file is no name list, and
// nothing of it is read.
constexpr size_t kLongestNameList = (size_t(kGrades) * kClasses * kPupilsPerClass + 1) * (kLongestNameLine + 2);

// The name list as an import reads it: its lines, and the numbers (from 1) of those too long to be
// read, which `lines` leaves out.
struct NameListText {
  std::vector<std::string> lines;
  std::vector<size_t> tooLong;
  bool longerThanAnyList = false;  // then nothing of it was read
  bool noText = false;             // saved in none of the forms read (rt::savedText): nothing read
};
// Empty when there is no name list. Read as an editor saved it: Shift-JIS, UTF-8 with or without its
// mark, UTF-16 with its mark. Read no further than the longest list, never through a link at its name
// nor waiting at a pipe: a link (also one that leads nowhere), a folder, a pipe or a device there is
// refused (75).
std::optional<NameListText> readNameList(std::string_view folder);

// What the import says of a line that it did not take as it stood: a line excluded (its key or extra
// time unusable, a name the name file cannot hold, or the line too long to be read), or the lines that gave one key: the key, all of
// them, and the one stored.
struct NameListNote {
  enum Kind { Excluded, TooLong, Repeated } kind = Excluded;
  int line = 0;  // the line excluded; of a key given more than once, its first line
  NameListItem::Why why = NameListItem::Fine;  // Excluded
  std::string unstorable;                      // Excluded for its name: what it cannot hold
  std::string key;                             // Repeated
  std::vector<int> lines;                      // Repeated, in order
  int stored = 0;                              // Repeated: the line stored
};

struct ImportCount {
  int taken = 0;     // lines stored, one a key
  int skipped = 0;   // lines with "=" whose key, extra time or name is unusable, and lines too long
  int tooLong = 0;   // lines longer than a name list line can be, not read
  int repeated = 0;  // lines not stored because another line gave their key
  bool found = true; // false when name.txt is missing
  std::vector<NameListNote> notes;  // by their lines
};
// One record of the name file per key of a good item of the list, whichever grade and class it
// names; an item without a name blanks its record (a list exported holds a line for every pupil, so
// that a class moved up by its keys gets its empty numbers empty). Items without "=" are ignored; a
// line of none but those is left out and noted where it begins as a key does (pupilLine), else passed
// over as a comment. Where several items give one key, the last that gives a name
// is stored (the last of them where none does): an item without a name, which the export writes for
// a pupil it has no name of, never blanks a name that another item of the list gives, wherever it
// stands. The records are written in the order of the items stored; `taken` sees each item once it
// is stored, with its record. The first `stored` of them are counted and not written again: an
// earlier call that failed part way stored them.
ImportCount importNameList(const Login& at, const NameListText& text,
                           const std::function<void(int64_t record, const std::string& item)>& taken,
                           int stored = 0);
// The records a name list holds: the blocks of every grade of every class (class 20 ends at record
// 6000), and so the longest name file an export writes out.
constexpr int64_t kNameListRecords = int64_t(kClasses) * kClassRecords;
constexpr int64_t kLongestNameFile = kNameListRecords * kNameRecordLength;
// An export never writes a list that the import refuses: a line holds the key (five digits), "=", a
// name field of 18 bytes, each at most two bytes as written back (a quote doubled in a quoted line),
// "+" with the extra time, and the quotes around a line that holds a comma.
static_assert(2 + 5 + 1 + 2 * kNameBytes + 7 <= kLongestNameLine);
static_assert(kNameListRecords / kBlockRecords * kPupilsPerClass == kGrades * kClasses * kPupilsPerClass);

// What an export did: the list written, or nothing written because the name file was longer than any
// name list holds (its length in bytes).
struct NameListExport {
  bool written = false;
  int64_t nameFileBytes = 0;
};
// Every pupil record of the name file as a line of the name list, which is replaced whole; a record
// of neither a name nor an extra time too ("30106="), so that the list, its keys moved to the next
// grade, gives each class exactly the names of the class it came from, its empty numbers empty, and
// an import of it gives back the same name file. A control character of a name is left out (the
// import takes no name with one). The list that stood there (a teacher's own,
// perhaps) is kept under its dated name first, once the names are read (keepUnderDatedName); `kept`
// sees where. A link at its name (also one that leads nowhere), a folder, a pipe or a device is
// refused (75) before the name file is opened, and nothing is written. A name file longer than
// kLongestNameFile is not read (its records past the 20th class would be keys no import takes, and
// its length no list it reads). `line` sees each line as it is made, with its record.
NameListExport exportNameList(const Login& at,
                              const std::function<void(int64_t record, const std::string& line)>& line,
                              const std::function<void(const std::string& datedList)>& kept = {});

}  // namespace sora::records
