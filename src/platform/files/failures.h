#pragma once
// What a failure of the files layer means to the program: a Linux error (errno) becomes an rt::Failure
// carrying the program's error number (63 not found, 72 no such drive, 75 access denied, 64 exists,
// 67 disk full, 55 bad name ...), and something else standing where a file or folder of the program's
// belongs is refused as SomethingElse. Every source of the layer fails through here.
#include <string>
#include <string_view>

#include "runtime/failure.h"

namespace sora::platform::files {

// Maps a Linux error (errno) onto the program's error number. An input/output error counts as a
// write fault (67); readErrorNumber makes it a read fault (54).
int errorNumber(int linuxErrno);
int readErrorNumber(int linuxErrno);

// What stands at a path, told by one call that does not follow a link at its end.
enum class Entry { Missing, Folder, Link, File, Other };  // File: a plain file; Other: a pipe, a device ...

// The failure (75) where something else stands at the name of a file or folder of the program's: a
// link, also one that leads nowhere; a folder, a pipe or a device where a file belongs; anything but a
// folder where a folder belongs. It names the path and what stands there, for the screen that says so.
class SomethingElse : public rt::Failure {
public:
  SomethingElse(std::string place, std::string name, Entry there, std::string detail);
  const std::string& name() const { return name_; }
  Entry there() const { return there_; }

private:
  std::string name_;
  Entry there_;
};

// The refusal of a link at a file of a folder that every machine writes into (75, with a message that
// says so), and whether a failure is that one.
[[noreturn]] void refuseLink(const char* place, std::string_view winPath);
bool refusedAsLink(const rt::Failure& f);
// The refusal of a pipe, a device or a socket where a file of the program's is read or written.
[[noreturn]] void refuseNonFile(const char* place, std::string_view winPath);

// --- For the other sources of the files layer

// "<path>: <the system's words for the error>", the detail of a failure.
std::string describe(std::string_view winPath, int linuxErrno);
// Fail with the number of a write (errorNumber) or of a read (readErrorNumber); a folder where a
// file was meant (EISDIR) is refused as SomethingElse.
[[noreturn]] void failWrite(int linuxErrno, const char* place, std::string_view winPath);
[[noreturn]] void failRead(int linuxErrno, const char* place, std::string_view winPath);

}  // namespace sora::platform::files
