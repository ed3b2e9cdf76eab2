#pragma once
// Printed pages, drawn with the same text-cell and drawing calls as the canvas (see page.h).
#include <QPaintDevice>
#include <memory>
#include <string>

class QPageLayout;
class QPainter;
class QPrinter;

namespace sora::platform {

// One printed document. Its pages are drawn through painter(), which stays open from the first page
// to finish(): a paged device ends its document when its painter ends.
class PrintJob {
public:
  virtual ~PrintJob() = default;
  // The device of the current page (a QPrinter or a PDF writer).
  virtual QPaintDevice* device() = 0;
  // The painter on the document, opened at the first call; nullptr when the printer or file cannot
  // be opened (finish() then reports it).
  virtual QPainter* painter() = 0;
  virtual bool newPage() = 0;
  // Ends the document; false (with a message already shown) when the printer failed. A failing
  // printer never ends the program.
  virtual bool finish() = 0;
};

// A4 portrait with the program's margins: PDF files and printouts share it.
QPageLayout programPageLayout();

// A job that writes its pages to an A4 PDF file (tests, and "print to file").
std::unique_ptr<PrintJob> makePdfPrintJob(const std::string& pdfPath);
// A job on a printer that the set-up dialog has configured.
std::unique_ptr<PrintJob> makePrinterPrintJob(std::unique_ptr<QPrinter> printer);

}  // namespace sora::platform
