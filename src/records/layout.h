#pragma once
// The byte layouts of the per-pupil record files and the text lines of the name list and the class
// log, as pure functions: no file, no screen, so every byte can be checked on its own. Every 16-bit
// word is signed and stored high byte first; texts are CP932, left-aligned and blank-padded.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/recordfile.h"

namespace sora::records {

using platform::Bytes;

// 16-bit integers in records are stored high byte first, signed. A word the bytes do not hold whole
// is a failure (std::out_of_range).
inline int16_t getInt16(std::span<const uint8_t> b, size_t at) {
  if (b.size() < at + 2) throw std::out_of_range("getInt16");
  return int16_t(uint16_t(b[at]) << 8 | uint16_t(b[at + 1]));
}
inline void putInt16(std::span<uint8_t> b, size_t at, int16_t v) {
  if (b.size() < at + 2) throw std::out_of_range("putInt16");
  b[at] = uint8_t(uint16_t(v) >> 8);
  b[at + 1] = uint8_t(uint16_t(v) & 0xFF);
}

// --- Record slots. The 50 records of one class and grade form a block; the 50th belongs to no
// pupil. A class spans its six grades, 300 records.
constexpr int kBlockRecords = 50;
constexpr int kClassRecords = 300;
constexpr int kPupilsPerClass = 49;
// The grades and classes a record file has room for: class 20 ends at record 6000.
constexpr int kGrades = 6;
constexpr int kClasses = 20;

int64_t recordSlot(int grade, int classIndex, int pupil);
// The last record of the block of a grade and class.
int64_t blockEnd(int grade, int classIndex);

struct SlotKey {
  int grade = 0;
  int classNo = 0;
  int number = 0;
};
// Grade, class and number of a record slot (number 50 for the spare record of a block).
SlotKey slotKey(int64_t record);

// --- Unit record (".RF"), 10 bytes.
constexpr int kUnitRecordLength = 10;
constexpr int kExercises = 32;
constexpr int16_t kMaxPasses = 32;
constexpr int16_t kMaxFails = 765;
constexpr int16_t kMaxPace = 25;
constexpr int16_t kPaceStep = 5;
constexpr int kMaxBest = 999;

struct UnitRecord {
  std::string status = std::string(kExercises, '0');  // "1" where an exercise is passed
  int16_t study = 0;   // seconds
  int16_t passes = 0;
  int16_t fails = 0;
  int16_t pace = 0;
  int16_t best = 0;    // best timed-run score
  bool operator==(const UnitRecord&) const = default;
};

// One flag word as 16 characters: exercise 1 (or 17) is the sign bit, the last exercise bit 0.
std::string flagText(int16_t word);
// Back from 16 characters; a character other than "1" is a clear bit, a missing one too.
int16_t flagWord(std::string_view sixteen);
int passedCount(std::string_view status);

// Every field held within its range in use: study 0..32767, passes 0..32, failed runs 0..765, pace
// 0..25 on its steps of 5, best 0..999 (flag words take any value).
UnitRecord decodeUnitRecord(const Bytes& bytes);
// The 32 pass flags of a unit record's bytes, and the flag words written from `status` (cut or
// "0"-padded to 32) in place: the other words stay as they are stored.
std::string unitFlags(const Bytes& bytes);
void putUnitFlags(Bytes& bytes, std::string_view status);
// A best score written in place beside the pace level as it is stored, damaged or not.
void putUnitBest(Bytes& bytes, int16_t best);
// Only the study seconds, passes and failed runs of the 10 bytes of a unit record, held within
// their ranges as above: what the scans and sums of the records screens take from a record.
struct RunFields {
  int16_t study = 0;
  int16_t passes = 0;
  int16_t fails = 0;
};
RunFields runFields(const uint8_t* record);
// Passes are held at 32 and failed runs at 765, so the run-count word stays within 16 bits.
Bytes encodeUnitRecord(const UnitRecord& record);
// The spare record of a class that the "名前有" setting writes before every save.
Bytes markerRecord(int lastSavedNo);

// Study seconds as every screen, the class log and the copied-out results show them: whole minutes,
// and hours to `decimals` places, the remainder dropped. One rounding everywhere, so that the same
// records never come to two figures on two screens; sums are taken in seconds and brought down once.
int64_t wholeMinutes(int64_t seconds);
double hoursDown(int64_t seconds, int decimals = 0);

// What one run changes in a pupil's record.
struct RecordChange {
  int passedExercise = 0;  // 1..32, 0 for none
  bool failed = false;
  double seconds = 0;      // study time of the run
  std::optional<int16_t> best;  // a new best timed-run score of this run
};
// The record after the run: the flag set, passes or failed runs counted with their caps, the pace
// moved by 5 within 0..25, the study time added (held at 32767), the larger best kept.
UnitRecord applyBooking(UnitRecord record, const RecordChange& run);

// --- Pupil name file ("name.RF"), 20 bytes: the name in 18 bytes, the extra time.
constexpr int kNameRecordLength = 20;
constexpr int kNameBytes = 18;
// The extra times that keep the time limit (120 + extra) * (1 + pace / 20) within a 16-bit integer
// at the highest pace level.
constexpr int kMinExtraTime = -14683;
constexpr int kMaxExtraTime = 14443;

// CP932 bytes of a text in exactly n bytes: cut before a character that would not fit whole,
// padded with blanks.
std::string cp932Field(std::string_view utf8, int n);
// The text cut to at most n CP932 bytes on a character boundary (no padding).
std::string cutToBytes(std::string_view utf8, int n);

struct NameRecord {
  std::string name;    // the 18-byte field with its blanks, as UTF-8
  int16_t extra = 0;   // seconds
  bool operator==(const NameRecord&) const = default;
};
NameRecord decodeNameRecord(const Bytes& bytes);
Bytes encodeNameRecord(std::string_view name, int16_t extra);
Bytes blankNameRecord();

// A name optionally followed by "+" and seconds, the form of the rename and the name list.
struct NameEntry {
  std::string name;
  int16_t extra = 0;
  bool operator==(const NameEntry&) const = default;
};
// The first "+" at the fifth byte or later starts the seconds: the name is the text before it, the
// extra time the number after it (0 without such a "+", or without digits after it). A "+" in the
// first four bytes, and a full-width "＋", are part of the name. Empty when the extra time is
// outside kMinExtraTime..kMaxExtraTime. (A name list's item reads a full-width "＋" before a number
// as "+": parseNameListItem.)
constexpr int kNameBytesBeforeSeconds = 4;
std::optional<NameEntry> splitNameEntry(std::string_view text);

// --- Name list text ("name.txt").
inline const std::string kNameListHeader = "年組番 名前(８字)+延長時間(半角)";
// The name as the list writes it: the name field without the blanks around it ("" for no name) and
// without control characters.
std::string listedName(const NameRecord& name);
// The name as the screens show it: without the blanks around it, half- or full-width alike ("" for
// no name).
std::string shownName(const NameRecord& name);
// The line of one record: key, "=", the trimmed name, and "+" with the extra time when not 0 or when
// the name alone would be read with seconds (one cut at 18 bytes after "＋" and a full-width digit),
// after blanks that bring a shorter name to kNameBytesBeforeSeconds bytes. The name with its seconds
// is in quotes where it holds a comma, a quote or "=", so that a spreadsheet that opens the list with
// "=" (and commas) as separators reads the key and the name as two cells whatever the name holds.
std::string nameListLine(int64_t record, const NameRecord& name);
// Whether a line of the list whose items hold no "=" is meant as a pupil's line (its first item begins
// with five digits, half- or full-width, as a key does), which the import names as left out; any
// other is a comment (the header, a title such as "3年1組 (4月7日)", a sheet's column heads).
bool pupilLine(std::string_view firstItem);

// The items of one line of the list as a spreadsheet or an editor saved it. Cells end at commas; a
// cell, or its name after "=", in quotes is read whole, commas too (a quote doubled within them), so
// a line that a spreadsheet wrote as one cell gives the line it holds; the empty cells that fill a
// shorter row out are none. The last cell that holds "=" runs to the line's end: a comma after it
// belongs to its name, as a spreadsheet saving with "=" as its separator writes it.
std::vector<std::string> nameListItems(std::string_view line);

struct NameListItem {
  enum Verdict { Ignored, Taken, Skipped } verdict = Ignored;
  // Why an item was skipped: its key is no five digits, or names no grade 1-6, class 1-20 or number
  // 1-49; its extra time is outside kMinExtraTime..kMaxExtraTime; its name holds control characters
  // or characters that CP932 has no form of (`unstorable`, each once). NoSeparator is a line's: no
  // item of it holds "=".
  enum Why { Fine, NotAKey, NoGrade, NoClass, NoNumber, ExtraOutOfRange, Control, Unstorable, NoSeparator } why = Fine;
  int64_t record = 0;
  NameEntry entry;
  std::string unstorable;
};
// One item of the list: Ignored without "=" (the header, comments) or as a heading filled out with
// "=" (neither a key nor a name), Skipped for a bad key, a bad extra time or a name the name file
// cannot hold, else Taken. A key or a name in quotes is what they hold (a doubled quote one), its
// seconds read after them; the "=" of empty cells after a name are no part of it. Tabs and blanks
// around the key, and tabs around the name, are no part of them; a full-width "＋" before a number
// (full-width digits, a full-width minus too) starts the extra time as "+" does.
NameListItem parseNameListItem(std::string_view item);
// The key of a record as the list writes it: grade, class in two digits, number in two digits.
std::string nameListKey(int64_t record);

// --- Grid timing file (".RF3"), 32 bytes, one byte of seconds per exercise slot.
constexpr int kTimingRecordLength = 32;
constexpr double kMaxGridTime = 240;
// Seconds from start to now on a clock that restarts at midnight.
double runSeconds(double now, double start);
// Seconds per 40 right cells, at most 240; 240 when no cell was right.
double gridTime(double seconds, int rightCells);
uint8_t timingByte(double time);

// --- Multiplication diagnosis file ("JYOU31.RF2"), 100 bytes: 96 mark bytes, passes, spare.
constexpr int kDiagRecordLength = 100;
constexpr int kMarkBytes = 96;
Bytes blankDiagRecord();
struct DiagRecord {
  std::string marks;   // 96 characters; a byte that is no printable ASCII reads as "?"
  int16_t passes = 0;
};
DiagRecord decodeDiagRecord(const Bytes& bytes);
// A whole record from marks (cut or blank-padded to 96 bytes) and the pass count; spare word 0.
Bytes encodeDiagRecord(std::string_view marks, int16_t passes);
// The marks to store: this run's wrong answers (marks now against marks at the load) added to the
// marks on disk, each held within 0..9; a mark the run did not touch keeps its byte on disk.
std::string mergeMarks(std::string_view disk, std::string_view loaded, std::string_view now);

// --- Class log.
// File name of the log of a grade and class, "3N2.txt".
std::string classLogName(std::string_view grade, std::string_view classNo);
// One line, 57 bytes for the values in use (date "YY/MM/DD", time "hh:mm").
std::string classLogLine(std::string_view date, std::string_view time, std::string_view grade,
                         std::string_view classNo, double runs, double seconds,
                         std::string_view learnGrade, std::string_view title);

}  // namespace sora::records
