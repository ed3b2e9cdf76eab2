#pragma once
// Failures carry the error numbers that the program shows in its messages.
#include <stdexcept>
#include <string>

namespace sora::rt {

namespace err {
constexpr int kInvalidArgument = 5;
constexpr int kOutOfMemory = 7;
constexpr int kSubscript = 9;
constexpr int kDivisionByZero = 11;
constexpr int kOther = 27;
constexpr int kNotSupported = 28;
constexpr int kDeviceIo = 53;
constexpr int kReadFault = 54;
constexpr int kBadName = 55;       // invalid name, or network access denied
constexpr int kDriveLocked = 59;
constexpr int kWrongDisk = 60;
constexpr int kBufferOverflow = 61;
constexpr int kNotFound = 63;      // file or folder not found, also a failed open
constexpr int kExists = 64;
constexpr int kTooManyFiles = 66;
constexpr int kDiskFull = 67;      // disk full or write fault
constexpr int kDiskFormat = 71;
constexpr int kNoDrive = 72;       // drive missing, invalid or not ready
constexpr int kWriteProtected = 73;
constexpr int kAccessDenied = 75;  // access denied, or held by another program
}  // namespace err

// An unexpected failure: its number and where it happened. Unless a routine expects it, it ends the
// program after the platform has shown it.
class Failure : public std::runtime_error {
public:
  Failure(int number, std::string place, std::string detail = {});
  int number() const { return number_; }
  const std::string& place() const { return place_; }
  const std::string& detail() const { return detail_; }

private:
  int number_;
  std::string place_;
  std::string detail_;
};

[[noreturn]] void fail(int number, std::string place, std::string detail = {});

}  // namespace sora::rt
