#include "platform/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/files/paths.h"
#include "platform/files/reads.h"
#include "runtime/failure.h"

namespace sora::platform {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// ASCII only: the bytes of a multibyte UTF-8 character are never letters, so paths with kanji survive.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  for (s = trim(s); !s.empty(); s = trim(s)) {
    const size_t end = std::min(s.find_first_of(" \t"), s.size());
    out.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
  return out;
}

std::optional<int> number(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end != s.data() + s.size() || value < 0) return std::nullopt;
  return value;
}

// A path may hold blanks and even the word "alias", so the last " alias " separates it from the name.
struct OpenArgs {
  std::string_view path, alias;
};
std::optional<OpenArgs> splitOpenArgs(std::string_view args) {
  const size_t at = lower(args).rfind(" alias ");
  if (at == std::string::npos) return std::nullopt;
  std::string_view path = trim(args.substr(0, at));
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
  const auto name = words(args.substr(at + 7));
  if (path.empty() || name.size() != 1) return std::nullopt;
  return OpenArgs{path, name[0]};
}

// libsndfile reads the sound from the bytes already read, never from the file itself.
struct Bytes {
  std::string_view data;
  sf_count_t at = 0;
};
sf_count_t bytesLength(void* user) { return sf_count_t(static_cast<Bytes*>(user)->data.size()); }
sf_count_t bytesSeek(sf_count_t offset, int whence, void* user) {
  Bytes& b = *static_cast<Bytes*>(user);
  const sf_count_t base = whence == SEEK_CUR ? b.at : whence == SEEK_END ? sf_count_t(b.data.size()) : 0;
  b.at = std::clamp<sf_count_t>(base + offset, 0, sf_count_t(b.data.size()));
  return b.at;
}
sf_count_t bytesRead(void* into, sf_count_t count, void* user) {
  Bytes& b = *static_cast<Bytes*>(user);
  const sf_count_t n = std::clamp<sf_count_t>(sf_count_t(b.data.size()) - b.at, 0, std::max<sf_count_t>(count, 0));
  std::memcpy(into, b.data.data() + b.at, size_t(n));
  b.at += n;
  return n;
}
sf_count_t bytesWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t bytesTell(void* user) { return static_cast<Bytes*>(user)->at; }

std::optional<PcmClip> decode(std::string_view data) {
  SF_VIRTUAL_IO io{bytesLength, bytesSeek, bytesRead, bytesWrite, bytesTell};
  Bytes bytes{data};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> in(sf_open_virtual(&io, SFM_READ, &info, &bytes), sf_close);
  if (!in || info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) return std::nullopt;
  PcmClip clip;
  clip.sampleRate = info.samplerate;
  clip.channels = info.channels;
  clip.samples.resize(size_t(info.frames) * size_t(info.channels));
  const sf_count_t got = sf_readf_short(in.get(), clip.samples.data(), info.frames);
  clip.samples.resize(size_t(std::max<sf_count_t>(got, 0)) * size_t(info.channels));
  return clip;
}

// A sound is read whole before it is decoded, and only a plain file no longer than any cue: a link at
// its name, a pipe, a device or a file far too long is no sound of the program's and is not played.
std::optional<PcmClip> load(std::string_view winPath) {
  try {
    const std::optional<std::string> bytes = files::readFileWithin(files::resolve(winPath), kMostSoundBytes);
    if (!bytes) return std::nullopt;
    return decode(*bytes);
  } catch (const rt::Failure&) {
    return std::nullopt;
  }
}

struct PlayArgs {
  std::optional<int> from, to;
  bool wait = false;
};
// Keywords in any order; "notify" asks for a message that nothing here listens to.
std::optional<PlayArgs> parsePlayArgs(const std::vector<std::string_view>& w, size_t first) {
  PlayArgs args;
  for (size_t i = first; i < w.size(); ++i) {
    const std::string key = lower(w[i]);
    if (key == "notify") continue;
    if (key == "wait") {
      args.wait = true;
      continue;
    }
    if (key != "from" && key != "to") return std::nullopt;
    const auto value = i + 1 < w.size() ? number(w[++i]) : std::nullopt;
    if (!value) return std::nullopt;
    (key == "from" ? args.from : args.to) = value;
  }
  return args;
}

}  // namespace

SoundSystem::SoundSystem(Host& host, EventSink& sink) : host_(host), sink_(sink) {}

int SoundSystem::command(std::string_view cmd) {
  try {
    cmd = trim(cmd);
    const size_t end = std::min(cmd.find_first_of(" \t"), cmd.size());
    const std::string verb = lower(cmd.substr(0, end));
    const std::string_view args = cmd.substr(end);
    if (verb == "open") return open(args);
    if (verb == "play") return play(args);
    if (verb == "close") return close(args);
    return kBadCommand;
  } catch (const std::exception&) {
    // The drills never look at failures of their sounds; a sound must never end a drill.
    return kDeviceError;
  }
}

int SoundSystem::open(std::string_view args) {
  // args keeps its leading blank, so " alias " is found even when no path precedes it.
  const auto parts = splitOpenArgs(args);
  if (!parts) return kBadCommand;
  const std::string alias = lower(parts->alias);
  if (open_.count(alias)) return kAliasInUse;
  auto clip = load(parts->path);
  if (!clip) return kCannotOpen;
  open_.emplace(alias, std::move(*clip));
  return kOk;
}

int SoundSystem::play(std::string_view args) {
  const auto w = words(args);
  if (w.empty()) return kBadCommand;
  const std::string alias = lower(w[0]);
  const auto found = open_.find(alias);
  if (found == open_.end()) return kUnknownAlias;
  const auto opts = parsePlayArgs(w, 1);
  if (!opts) return kBadCommand;

  const PcmClip& clip = found->second;
  const int from = opts->from.value_or(0);
  const int to = std::min(opts->to.value_or(clip.lengthMs()), clip.lengthMs());
  if (from > to) return kOutOfRange;

  host_.playSound(clip, from, to);
  if (!opts->wait) {
    playing_ = alias;
    return kOk;
  }
  // A finished play is not stopped by its close: the device may still be sounding the last buffer.
  playing_.clear();
  host_.sleepMs(sink_, std::max(to - from, kFloorMs));
  return kOk;
}

int SoundSystem::close(std::string_view args) {
  const auto w = words(args);
  if (w.size() != 1) return kBadCommand;
  const std::string alias = lower(w[0]);
  if (!open_.count(alias)) return kUnknownAlias;
  if (playing_ == alias) {
    host_.stopSound();
    playing_.clear();
  }
  open_.erase(alias);
  return kOk;
}

}  // namespace sora::platform
