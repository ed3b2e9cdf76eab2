#pragma once
// The text of a PDF as a reader extracts it (pdftotext of poppler-utils, which scripts/setup.sh
// installs), every run of blanks and line ends squeezed to one blank.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

namespace sora::test {

inline QString pdfText(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext did not run on " << path.toStdString() << " (install poppler-utils)";
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace sora::test
