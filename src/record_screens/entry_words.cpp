/*
 * Words the kind of entry found at a file name in Japanese, alone or as a full sentence built on
 * that word.
 */
#include "record_screens/entry_words.h"

namespace sora::record_screens {

std::string entryWord(platform::files::Entry there) {
  using platform::files::Entry;
  switch (there) {
    case Entry::Link: return "リンク";
    case Entry::Folder: return "フォルダ";
    case Entry::Other: return "パイプか装置";
    case Entry::File: return "ファイル";
    case Entry::Missing: break;
  }
  return "";
}

std::string standsThere(const std::string& name, platform::files::Entry there) {
  // Needs an entry that exists: Missing adds no noun, so "A" would give "A は です".
  return name + " は " + entryWord(there) + "です";
}

}  // namespace sora::record_screens
