#include "shell/sound_check.h"

#include <cstddef>
#include <optional>
#include <string>

#include "platform/entry_words.h"
#include "platform/files/entries.h"
#include "platform/files/failures.h"
#include "platform/files/moves.h"
#include "platform/files/paths.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "records/session.h"
#include "runtime/failure.h"
#include "shared/frames.h"
#include "shared/vars.h"
#include "shell/common.h"
#include "shell/local_folder.h"
#include "shell/state.h"

namespace sora::shell {

namespace files = platform::files;
using platform::pf;

namespace {


// The help file under the records folder as a file of this machine; "" (the help window's built-in
// page) when the records folder is not known yet or its drive is not there.
std::string helpFile() {
  const std::string& records = records::session().RECORDS_FOLDER;
  if (records.empty()) return {};
  try {
    return files::resolve(records + "\\help\\QX.html").string();
  } catch (const rt::Failure&) {
    return {};
  }
}

// A sound of the records folder that is no sound file (something else stands at its name, or it is far
// too long), or something else than a file where its copy goes (a link, never written through, a
// folder, a pipe), is left where it is and the copies stop there: the start says which file, what
// stands there and that it was not copied, or not copied there, until a key.
void sayNotCopied(const std::string& file, const std::string& why, bool atSource = true) {
  sayUntilAKey(11, {file + " は", why + "。", atSource ? "これを コピーしていません" : "ここに コピーしていません"});
}

}  // namespace

void SOUNDCHECK0() {
  checkSoundFolder();
  startUpClick();
}

void checkSoundFolder() {
  shared::SharedVars& v = shared::vars();
  const std::string& records = records::session().RECORDS_FOLDER;
  if (pf().mci("open " + v.PROGRAM_FOLDER + "\\box\\pi.wav alias wave0") != 0) {
    pf().mci("open " + records + "\\BOX\\pi.wav alias wave0");
    v.PROGRAM_FOLDER = records;
    SOUNDCOPY0();
  }
  auto& screen = pf().screen();
  screen.locate(0, 11);
  shared::BOX0(20, 0);
  screen.print("wav=" + v.PROGRAM_FOLDER);
  shellState().CLICK_PENDING = true;
}

void startUpClick() {
  bool& pending = shellState().CLICK_PENDING;
  if (!pending) return;
  pending = false;
  pf().mci("play wave0 from 0 to 10 notify wait");
  pf().mci("close wave0");
}

void SOUNDCOPY0() {
  // Something else where the folders belong is no reason to end the start: the sounds are not copied.
  for (const std::string_view folder : {kLocalFolder, kLocalBox}) {
    if (const std::optional<std::string> what = placeInTheWay(folder, files::Entry::Folder)) {
      sayUntilAKey(11, {std::string(folder) + " は", *what + "です。", "音を コピーしていません"});
      return;
    }
  }
  if (!files::folderExists(kLocalBox)) {
    makeFolderIfMissing(kLocalFolder);
    files::makeFolder(kLocalBox);
  }
  const std::string from = shellState().BASE_SETTING[1] + "\\box\\";
  const std::string to = std::string(kLocalBox) + "\\";
  try {
    for (const char* name : {"bu.wav", "pi.wav", "pinpon.wav"}) {
      const std::string source = from + name;
      bool copied = false;
      try {
        copied = files::copyFile(source, to + name, platform::kMostSoundBytes);
      } catch (const files::SomethingElse& f) {
        sayNotCopied(f.name(), platform::entryWord(f.there()) + "です", f.name() == source);
        return;
      }
      if (!copied) {
        sayNotCopied(source, platform::tooLongWords(platform::kMostSoundBytes));
        return;
      }
    }
  } catch (const rt::Failure&) {
    // A sound the records folder lacks is not worth a message: the copies simply stop there.
  }
}

void HELPKEY0() { pf().showHelp(helpFile(), shared::vars().HELP_TOPIC); }

}  // namespace sora::shell
