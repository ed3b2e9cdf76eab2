/*
 * Puts into Japanese why a name cannot be used as a plain file, and finds out what stands there
 * after a refusal. refusedAt() gives the entry that thereWords() and standsThere() turn into a
 * phrase.
 */
#include "platform/entry_words.h"

#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/paths.h"
#include "runtime/failure.h"

namespace sora::platform {

std::string entryWord(files::Entry there) {
  using files::Entry;
  switch (there) {
    case Entry::Link: return "リンク";
    case Entry::Folder: return "フォルダ";
    case Entry::Other: return "パイプか装置";
    case Entry::File: return "ファイル";
    case Entry::Missing: break;
  }
  return "";
}

std::string thereWords(files::Entry there) {
  return there == files::Entry::Missing ? "作れません" : entryWord(there) + "です";
}

std::string standsThere(const std::string& name, files::Entry there) { return name + " は " + thereWords(there); }

std::string tooLongWords(size_t mostBytes) { return "長すぎます(" + std::to_string(mostBytes) + "バイトまで)"; }

std::string unmappedDriveWords(const std::string& name, const std::string& winPath) {
  // A path with a colon in second place gives its own letter, so "d:\\x" asks for drive d; a path
  // without one asks for c.
  const char letter = winPath.size() >= 2 && winPath[1] == ':' ? winPath[0] : 'c';
  if (!files::DriveTable::instance().folder(letter).empty()) return "";
  return name + " が 読めません: ドライブ " + std::string(1, letter) + ": が 決まっていません(SORAMITO_DRIVES で 決めます)";
}

std::string tooLongThere(const std::string& name, size_t mostBytes) { return name + " は " + tooLongWords(mostBytes); }

std::optional<files::Entry> refusedAt(const std::string& name, const std::function<void()>& action) {
  using files::Entry;
  try {
    action();
  } catch (const rt::Failure& f) {
    const Entry there = files::entryAt(name);
    // Looked up only after the failure. A plain file or nothing at the name does not explain the
    // refusal, so the same failure is thrown on.
    if (f.number() != rt::err::kAccessDenied || there == Entry::File || there == Entry::Missing) throw;
    return there;
  }
  return std::nullopt;
}

}  // namespace sora::platform
