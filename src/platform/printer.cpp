#include "platform/printer.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cstdio>
#include <functional>

namespace sora::platform {

namespace {

// A printer failure must never end a lesson: the teacher reads a message and the program goes on.
// The box does not block, so the program's own loop keeps running (and tests never hang on it).
void reportFailure(const QString& detail) {
  const QString text = QStringLiteral("印刷できませんでした。\n%1").arg(detail);
  std::fprintf(stderr, "soramito: %s\n", text.toUtf8().constData());
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("ソラミト"), text,
                              QMessageBox::Ok, QApplication::activeWindow());
  box->setObjectName(QStringLiteral("printFailure"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Failures are described in the words a teacher understands, so each device says what failed.
struct Describe {
  std::function<QString()> openFailure;
  // What went wrong with the device after the document was ended; empty when nothing did.
  std::function<QString()> deviceFailure;
};

class PagedJob : public PrintJob {
public:
  PagedJob(std::unique_ptr<QPagedPaintDevice> device, Describe describe)
      : device_(std::move(device)), describe_(std::move(describe)) {}

  // The painter must end before the device goes: ending it is what ends the document.
  ~PagedJob() override {
    if (painter_.isActive()) painter_.end();
  }

  QPaintDevice* device() override { return device_.get(); }

  QPainter* painter() override {
    if (!begun_) {
      begun_ = true;
      if (!painter_.begin(device_.get())) failure_ = describe_.openFailure();
    }
    return painter_.isActive() ? &painter_ : nullptr;
  }

  bool newPage() override {
    if (!painter()) return false;
    if (device_->newPage()) return true;
    if (failure_.isEmpty()) failure_ = QStringLiteral("次のページに進めませんでした。");
    return false;
  }

  bool finish() override {
    if (finished_) return failure_.isEmpty();
    finished_ = true;
    painter();  // an empty document still opens and closes the device
    if (painter_.isActive() && !painter_.end() && failure_.isEmpty())
      failure_ = QStringLiteral("書き出しに失敗しました。");
    if (failure_.isEmpty()) failure_ = describe_.deviceFailure();
    if (failure_.isEmpty()) return true;
    reportFailure(failure_);
    return false;
  }

private:
  std::unique_ptr<QPagedPaintDevice> device_;
  Describe describe_;
  QPainter painter_;
  bool begun_ = false;
  bool finished_ = false;
  QString failure_;
};

}  // namespace

// The same margins on paper and in a PDF, so a print to file looks like the printout.
QPageLayout programPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

std::unique_ptr<PrintJob> makePdfPrintJob(const std::string& pdfPath) {
  const QString path = QString::fromStdString(pdfPath);
  auto writer = std::make_unique<QPdfWriter>(path);
  writer->setPageLayout(programPageLayout());
  writer->setCreator(QStringLiteral("ソラミト"));
  auto cannotWrite = [path] { return QStringLiteral("ファイルを作れません: %1").arg(path); };
  Describe describe{cannotWrite, [path, cannotWrite] {
                      return QFileInfo(path).size() > 0 ? QString() : cannotWrite();
                    }};
  return std::make_unique<PagedJob>(std::move(writer), std::move(describe));
}

std::unique_ptr<PrintJob> makePrinterPrintJob(std::unique_ptr<QPrinter> printer) {
  QPrinter* p = printer.get();
  auto unusable = [p] {
    if (p->printerName().isEmpty()) return QStringLiteral("プリンターが見つかりません。");
    return QStringLiteral("プリンター「%1」を使えません。").arg(p->printerName());
  };
  Describe describe{unusable, [p, unusable] {
                      return p->printerState() == QPrinter::Error ? unusable() : QString();
                    }};
  return std::make_unique<PagedJob>(std::move(printer), std::move(describe));
}

}  // namespace sora::platform
