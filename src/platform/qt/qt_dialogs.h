#pragma once
// The real window's modal input dialog, help window and printer set-up.
#include <memory>
#include <string>

#include "platform/printer.h"

class QWidget;

namespace sora::platform::qt {

// Title, a text above the entry, a default entry (each at most 64 bytes); the entry takes at most 64
// characters with the input method on. "OK" returns the entry; "ｷｬﾝｾﾙ", Esc and closing return Esc.
// In kana mode the entry composes romaji into hiragana and converts kana to kanji (qt_kana_entry.h).
std::string inputDialog(QWidget* parent, const std::string& title, const std::string& prompt,
                        const std::string& defaultText, bool kanaMode = false);
// The program's own non-modal help window on an HTML file, at an anchor ("" for the contents).
void showHelp(QWidget* parent, const std::string& htmlPath, const std::string& keyword);
// The printer set-up dialog; nullptr when cancelled.
std::unique_ptr<PrintJob> startPrint(QWidget* parent, const std::string& documentName);

}  // namespace sora::platform::qt
