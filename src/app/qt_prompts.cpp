#include "app/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// "Формат Tervika|*.txt|All|*.*" -> "Формат Tervika (*.txt);;All (*.*)"
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) entries << parts[i] + " (" + parts[i + 1] + ")";
  return entries.join(";;");
}

}  // namespace

void QtPrompts::Message(const QString& text) {
  QMessageBox::information(parent_, QApplication::applicationName(), text, QMessageBox::Ok);
}

bool QtPrompts::Question(const QString& title, const QString& text) {
  return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<TColor> QtPrompts::Colour(TColor initial) {
  const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
  const QColor chosen = QColorDialog::getColor(start, parent_);
  if (!chosen.isValid()) return std::nullopt;
  return TColor(chosen.red()) | TColor(chosen.green()) << 8 | TColor(chosen.blue()) << 16;
}

QStringList QtPrompts::OpenFiles(const QString& title, const QString& directory, const QString& filter) {
  return QFileDialog::getOpenFileNames(parent_, title, directory, QtFilter(filter));
}

std::optional<QString> QtPrompts::Folder(const QString& title, const QString& startDirectory) {
  const QString chosen = QFileDialog::getExistingDirectory(parent_, title, startDirectory);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}
