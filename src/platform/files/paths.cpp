#include "platform/files/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/files/calls.h"
#include "platform/files/failures.h"
#include "platform/files/io.h"
#include "runtime/failure.h"

namespace sora::platform::files {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// --- Drive table

fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

void applyDriveEntry(DriveTable& table, std::string_view entry) {
  size_t eq = entry.find('=');
  std::string letter = eq == std::string_view::npos ? std::string() : trimmed(entry.substr(0, eq));
  if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
  if (letter.size() != 1 || !isLetter(letter[0])) {
    std::fprintf(stderr, "SORAMITO_DRIVES: ignoring \"%.*s\" (expected letter=folder)\n", int(entry.size()),
                 entry.data());
    return;
  }
  std::string folder = trimmed(entry.substr(eq + 1));
  if (folder.empty())
    table.unmap(letter[0]);
  else
    table.map(letter[0], fs::absolute(folder));
}

void applyDriveSpec(DriveTable& table, std::string_view spec) {
  while (!spec.empty()) {
    size_t semi = spec.find(';');
    std::string_view entry = spec.substr(0, semi);
    if (!trimmed(entry).empty()) applyDriveEntry(table, entry);
    spec = semi == std::string_view::npos ? std::string_view() : spec.substr(semi + 1);
  }
}

// --- Resolution

bool forbiddenInName(unsigned char c) { return c < 0x20 || std::strchr("<>:\"|?*", c) != nullptr; }

// Applies "." and ".." to the components; a ".." above the drive's folder is refused.
std::vector<std::string> normalized(const std::vector<std::string>& parts, std::string_view winPath) {
  std::vector<std::string> out;
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (out.empty()) rt::fail(rt::err::kBadName, "resolve", std::string(winPath) + ": leaves the drive's folder");
      out.pop_back();
      continue;
    }
    if (std::any_of(part.begin(), part.end(), [](char c) { return forbiddenInName((unsigned char)c); }))
      rt::fail(rt::err::kBadName, "resolve", std::string(winPath) + ": invalid character in a name");
    out.push_back(part);
  }
  return out;
}

// --- Names found by listing

// Listing a folder to find a name written in another case is a round trip per entry batch on a
// network folder; what a listing found is kept for the rest of the session (checked with one stat
// at each use), so a folder spelt one way in the settings and another on disk is listed once.
struct FoundNames {
  std::mutex mutex;
  std::unordered_map<std::string, std::string> byKey;  // folder, NUL, name in lower case -> entry
  uint64_t listings = 0;
};

FoundNames& foundNames() {
  static FoundNames names;
  return names;
}

std::string foundKey(const fs::path& folder, const std::string& name) {
  std::string key = folder.string();
  key += '\0';
  for (char c : name) key += lowerAscii(c);
  return key;
}

std::optional<std::string> listForEntry(const fs::path& folder, const std::string& name) {
  {
    std::lock_guard lock(foundNames().mutex);
    ++foundNames().listings;
  }
  std::optional<std::string> best;
  fscall::listFolder(folder.c_str(), [&](std::string_view candidate) {
    if (sameIgnoringCase(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
  });
  return best;
}

// The entry of `folder` that `name` means: the exact spelling when present, else the first (in
// sorted order, so the choice never depends on the directory's order) that differs only in case.
std::optional<std::string> findEntry(const fs::path& folder, const std::string& name) {
  struct stat st {};
  if (fscall::lstat((folder / name).c_str(), &st) == 0) return name;
  FoundNames& names = foundNames();
  const std::string key = foundKey(folder, name);
  std::optional<std::string> known;
  {
    std::lock_guard lock(names.mutex);
    if (auto it = names.byKey.find(key); it != names.byKey.end()) known = it->second;
  }
  if (known && fscall::lstat((folder / *known).c_str(), &st) == 0) return known;
  std::optional<std::string> found = listForEntry(folder, name);
  std::lock_guard lock(names.mutex);
  if (found)
    names.byKey[key] = *found;
  else
    names.byKey.erase(key);
  return found;
}

// --- Paths resolved before

// Finding every component of a path without regard to case costs a look-up per component, each a
// round trip on a file server. Every leading part of a path that was found (its folders, and the
// whole path when all of it was) is kept for the session, so a path is looked up only from its
// longest kept folder on; a call that then fails as "not found" (a folder renamed, a file moved away
// by a clearing) forgets the path with its folders and looks it up afresh (retryLookedUp). Parts
// not found are never kept: the file that a later call creates may be another machine's, spelt
// otherwise.
struct ResolvedPaths {
  std::mutex mutex;
  std::unordered_map<std::string, fs::path> byText;  // drive folder and parts as written, NUL before each
};

ResolvedPaths& resolvedPaths() {
  static ResolvedPaths paths;
  return paths;
}

// The key of the first `count` parts of a path on a drive.
std::string resolvedKey(const fs::path& drive, const std::vector<std::string>& parts, size_t count) {
  std::string key = drive.string();
  for (size_t i = 0; i < count; ++i) {
    key += '\0';
    key += parts[i];
  }
  return key;
}

fs::path driveFolder(std::string_view winPath, std::string_view& rest) {
  if (winPath.size() >= 2 && isSeparator(winPath[0]) && isSeparator(winPath[1]))
    rt::fail(rt::err::kNoDrive, "resolve", std::string(winPath) + ": network paths are not supported");
  char letter = 'c';
  rest = winPath;
  if (winPath.size() >= 2 && winPath[1] == ':') {
    letter = winPath[0];
    rest.remove_prefix(2);
  }
  fs::path folder = DriveTable::instance().folder(letter);
  if (folder.empty()) rt::fail(rt::err::kNoDrive, "resolve", std::string(winPath) + ": drive not mapped");
  return folder;
}

void checkDriveFolder(const fs::path& folder, std::string_view winPath) {
  auto st = statOf(folder);
  if (!st || !S_ISDIR(st->st_mode))
    failAway("resolve", winPath, "drive folder missing");
}

}  // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) { return lowerAscii(x) == lowerAscii(y); };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// --- Drive table

DriveTable& DriveTable::instance() {
  static DriveTable table = [] {
    DriveTable t;
    t.loadDefaults();
    return t;
  }();
  return table;
}

void DriveTable::map(char letter, std::filesystem::path folder) {
  if (!isLetter(letter)) rt::fail(rt::err::kInvalidArgument, "DriveTable::map", std::string("drive ") + letter);
  drives_[lowerAscii(letter)] = std::move(folder);
}

void DriveTable::unmap(char letter) { drives_.erase(lowerAscii(letter)); }

void DriveTable::clear() { drives_.clear(); }

std::filesystem::path DriveTable::folder(char letter) const {
  auto it = drives_.find(lowerAscii(letter));
  return it == drives_.end() ? fs::path() : it->second;
}

void DriveTable::loadDefaults() {
  drives_.clear();
  drives_['c'] = homeFolder();
  if (const char* spec = std::getenv("SORAMITO_DRIVES")) applyDriveSpec(*this, spec);
}

// --- Paths

std::vector<std::string> splitPath(std::string_view winPath) {
  // The text is UTF-8, where no byte of a multi-byte character is a "\" or a "/": a character whose
  // CP932 form ends in 0x5C (表, ソ, 能) is whole here and cannot be split.
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= winPath.size(); ++i) {
    if (i < winPath.size() && !isSeparator(winPath[i])) continue;
    if (i > start) parts.emplace_back(winPath.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

std::filesystem::path resolve(std::string_view winPath) {
  if (winPath.empty()) rt::fail(rt::err::kBadName, "resolve", "empty path");
  std::string_view rest;
  const fs::path drive = driveFolder(winPath, rest);
  const std::vector<std::string> parts = normalized(splitPath(rest), winPath);
  ResolvedPaths& kept = resolvedPaths();
  fs::path path = drive;
  size_t known = 0;
  {
    std::lock_guard lock(kept.mutex);
    for (size_t n = parts.size(); n > 0 && known == 0; --n)
      if (auto it = kept.byText.find(resolvedKey(drive, parts, n)); it != kept.byText.end()) {
        path = it->second;
        known = n;
      }
  }
  if (known == 0) checkDriveFolder(drive, winPath);
  for (size_t i = known; i < parts.size(); ++i) {
    const std::optional<std::string> found = findEntry(path, parts[i]);
    if (!found) {
      for (size_t j = i; j < parts.size(); ++j) path /= parts[j];
      break;
    }
    path /= *found;
    std::lock_guard lock(kept.mutex);
    kept.byText.emplace(resolvedKey(drive, parts, i + 1), path);
  }
  return path;
}

void keepListed(std::string_view winFolder, const std::filesystem::path& found, const std::vector<std::string>& names) {
  std::string_view rest;
  const fs::path drive = driveFolder(winFolder, rest);
  std::vector<std::string> parts = normalized(splitPath(rest), winFolder);
  std::lock_guard lock(resolvedPaths().mutex);
  for (const std::string& name : names) {
    if (name.empty() || std::any_of(name.begin(), name.end(), [](char c) { return forbiddenInName((unsigned char)c); }))
      continue;
    parts.push_back(name);
    resolvedPaths().byText.insert_or_assign(resolvedKey(drive, parts, parts.size()), found / name);
    parts.pop_back();
  }
}

bool forgetResolved(std::string_view winPath) {
  std::string_view rest;
  const fs::path drive = driveFolder(winPath, rest);
  const std::vector<std::string> parts = normalized(splitPath(rest), winPath);
  std::lock_guard lock(resolvedPaths().mutex);
  size_t forgotten = 0;
  for (size_t n = 1; n <= parts.size(); ++n) forgotten += resolvedPaths().byText.erase(resolvedKey(drive, parts, n));
  return forgotten > 0;
}

uint64_t folderListings() {
  std::lock_guard lock(foundNames().mutex);
  return foundNames().listings;
}

void forgetFoundNames() {
  {
    std::lock_guard lock(foundNames().mutex);
    foundNames().byKey.clear();
  }
  std::lock_guard lock(resolvedPaths().mutex);
  resolvedPaths().byText.clear();
}

int openLookedUp(std::string_view winPath, int flags) {
  return retryLookedUp(winPath, [&](const fs::path& p) { return Opened{openRetrying(p, flags)}; }).fd;
}

std::optional<struct stat> statLookedUp(std::string_view winPath) {
  return retryLookedUp(winPath, [](const fs::path& p) { return statOf(p); });
}

}  // namespace sora::platform::files
