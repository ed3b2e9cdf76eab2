#pragma once
// The multimedia command strings the drills use for their sounds:
//   open <file> alias <name>      (the path is everything between "open " and " alias ")
//   play <name> [from A to B] [notify] [wait]
//   close <name>
// Positions are milliseconds. Every command returns a result code, 0 for success, and never raises a
// failure. Opening decodes the WAV (so a missing or broken file fails there, never a missing sound
// device); what is no sound file of the program's (a link at its name, a pipe, a device, a file longer
// than kMostSoundBytes) fails there the same way, neither read nor waited on. A play with "wait"
// blocks until its stretch has sounded, with no handler run meanwhile.
// Only the window being closed (WindowClosed) passes through, as from every other platform call.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace sora::platform {

// The program's cues last a second or two (some thirty kilobytes): a sound file far longer is no cue.
inline constexpr size_t kMostSoundBytes = 1024 * 1024;

class SoundSystem {
public:
  SoundSystem(Host& host, EventSink& sink);
  int command(std::string_view cmd);

  // Result codes.
  static constexpr int kOk = 0;
  static constexpr int kCannotOpen = 275;
  static constexpr int kUnknownAlias = 263;
  static constexpr int kBadCommand = 261;
  static constexpr int kAliasInUse = 289;
  static constexpr int kOutOfRange = 282;   // a stretch that starts past the end or runs backwards
  static constexpr int kDeviceError = 262;  // anything unforeseen while carrying out a command

  // The shortest time a play takes, so that a one-unit click still takes time.
  static constexpr int kFloorMs = 30;

private:
  int open(std::string_view args);
  int play(std::string_view args);
  int close(std::string_view args);

  Host& host_;
  EventSink& sink_;
  std::map<std::string, PcmClip> open_;  // by alias, lower case
  std::string playing_;                  // alias of a play started without "wait", lower case
};

}  // namespace sora::platform
