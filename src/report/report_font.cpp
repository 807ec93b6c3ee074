/*
 * Picks the report's font family once. It uses Tahoma when the font database already has it;
 * otherwise it registers tahoma.ttf and tahomabd.ttf, each from the first folder that holds it. If
 * Tahoma is still missing, it falls back to DejaVu Sans.
 */
#include "report/report_font.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>

namespace report {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

QString LoadTahoma() {
  if (QFontDatabase::hasFamily(kTahoma)) return kTahoma;
  const QStringList folders = {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"),
                               QStringLiteral("/usr/share/wine/fonts")};
  for (const char* name : {"tahoma.ttf", "tahomabd.ttf"})
    for (const QString& folder : folders) {
      const QString file = folder + QLatin1Char('/') + QLatin1String(name);
      if (QFileInfo::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) break;
    }
  return QFontDatabase::hasFamily(kTahoma) ? kTahoma : QStringLiteral("DejaVu Sans");
}

}  // namespace

QString ReportFontFamily() {
  // A function-local static, so the search and any font loading run on the first call only.
  static const QString family = LoadTahoma();
  return family;
}

}  // namespace report
