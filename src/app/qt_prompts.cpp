/*
 * Shows the workspace's prompts (warnings, questions, colour, file and folder choices) as Qt
 * dialogs over one parent window. Each message box is forced to plain text. Colours cross between
 * the workspace's packed RGB value and QColor. The file dialog's size is kept in the object
 * between calls.
 */
#include "app/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

namespace app {

namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, text, buttons, parent);
  // Plain text keeps angle brackets and ampersands in quoted file names from being read as markup.
  box.setTextFormat(Qt::PlainText);
  return box.exec();
}

}  // namespace

QString QtPrompts::QtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  // Parts are taken in pairs, and a trailing part without a pair is dropped. For example,
  // "A|*.txt|B" becomes "A (*.txt)", and an empty filter gives an empty string.
  for (int i = 0; i + 1 < parts.size(); i += 2) entries << parts[i] + " (" + parts[i + 1] + ")";
  return entries.join(";;");
}

void QtPrompts::Message(const QString& text) {
  Show(parent_, QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok);
}

// The details go into the box's expandable area under the plain-text message.
void QtPrompts::DetailedMessage(const QString& text, const QString& details) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  box.setDetailedText(details);
  box.exec();
}

void QtPrompts::Information(const QString& text) {
  Show(parent_, QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::Ok);
}

bool QtPrompts::Question(const QString& title, const QString& text) {
  // Closing the box without answering counts as No.
  return Show(parent_, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<workspace::RgbColour> QtPrompts::Colour(workspace::RgbColour initial) {
  // The red channel is the low byte and blue the third. For example, 0x0000FF starts the dialog at
  // pure red.
  const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
  const QColor chosen = QColorDialog::getColor(start, parent_);
  // The colour dialog returns an invalid colour when cancelled, which this reports as no choice.
  if (!chosen.isValid()) return std::nullopt;
  return workspace::RgbColour(chosen.red()) | workspace::RgbColour(chosen.green()) << 8 |
         workspace::RgbColour(chosen.blue()) << 16;
}

QStringList QtPrompts::OpenFiles(const QString& title, const QString& directory, const QString& filter) {
  QFileDialog dialog(parent_, title, directory, QtFilter(filter));
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Qt's own dialog: its texts are in the program's language and its size
  // is kept from one opening to the next.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.resize(fileDialogSize_);
  // The name takes the room the size, type and date leave it (the detail view is the dialog's only tree).
  if (auto* list = dialog.findChild<QTreeView*>()) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Index 0 is unused because the name column stretches. The loop covers at most columns 1–3,
    // and fewer if the header has fewer.
    const int widths[] = {0, 90, 110, 150};  // size, type, date modified
    for (int column = 1; column < header->count() && column < 4; ++column)
      header->resizeSection(column, widths[column]);
  }
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // The size is kept even after a cancel, so the next dialog opens at the size the user left.
  fileDialogSize_ = dialog.size();
  return chosen ? dialog.selectedFiles() : QStringList();
}

std::optional<QString> QtPrompts::Folder(const QString& title, const QString& startDirectory) {
  const QString chosen = QFileDialog::getExistingDirectory(parent_, title, startDirectory);
  // A cancelled dialog returns an empty path.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace app
