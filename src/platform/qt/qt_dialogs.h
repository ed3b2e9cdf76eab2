#pragma once
// The real window's modal input dialog, help window and printer set-up.
#include <QRect>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/printer.h"

class QTranslator;
class QWidget;

namespace sora::platform::qt {

// Where a dialog stands, in screen coordinates: at the top of `room` and centred across it, kept no
// larger than the room where it can shrink so far, and never past the edges of `window`, however it
// grows while it is open. Empty rectangles leave it where the desktop puts it.
struct DialogPlace {
  QRect room;
  QRect window;
};

// Title, a text above the entry, a default entry (each at most 64 bytes); the entry takes at most 64
// characters with the input method on. "OK" returns the entry; "ｷｬﾝｾﾙ", Esc and closing return Esc.
// In kana mode the entry composes romaji into hiragana and converts kana to kanji (qt_kana_entry.h).
std::string inputDialog(QWidget* parent, const std::string& title, const std::string& prompt,
                        const std::string& defaultText, bool kanaMode = false, const DialogPlace& place = {});
// The program's own non-modal help window on an HTML file, at an anchor ("" for the contents). The
// file lies in the records folder, which every machine writes into: it, and every page or picture it
// leads to, is read only from a plain file of at most kMostHelpBytes, never through a link at its name
// and never waited on at a pipe. What stands there instead is said in the window's note, with the
// file's path; a page not read shows the help the program carries, as a missing help file does.
void showHelp(QWidget* parent, const std::string& htmlPath, const std::string& keyword);
// The program's own help is some 120 KB: a page or picture far longer is no help.
inline constexpr size_t kMostHelpBytes = 4 * 1024 * 1024;
// The printer set-up dialog; nullptr when cancelled.
std::unique_ptr<PrintJob> startPrint(QWidget* parent, const std::string& documentName);

// Qt's own words (the print dialog's labels and buttons) in Japanese, as every screen of the program
// is, whatever the machine's locale: Qt's Japanese translation, which the package depends on, loaded
// into `words` and installed for the application while `words` lives. False when it is not there:
// the dialogs then speak Qt's English.
bool installQtJapanese(QTranslator& words);

}  // namespace sora::platform::qt
