#pragma once
#include <QImage>
#include <QString>

namespace sora::platform {
// Makes the pictures, sounds and help built into the program available under ":/". The resources sit
// in a static library, whose initialiser the linker would otherwise drop.
void initResources();

// A carried PNG picture (":/pictures/zu.png") as an ARGB32 image, null when it cannot be read. Read
// with libpng directly: Qt's image reader first loads every image plug-in installed, and the
// libraries behind them, to ask each whether it reads PNG, even when told the format.
QImage carriedPng(const QString& path);
}  // namespace sora::platform
