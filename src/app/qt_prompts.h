// Prompts shown as the desktop's own dialogs, in Russian. Every text is
// shown as plain text: messages quote file names and file content.
#pragma once

#include "workspace/prompts.h"

#include <QSize>

class QWidget;

namespace app {

class QtPrompts : public workspace::Prompts {
public:
  // Dialogs are centred over `parent`, which may be set later.
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Message(const QString& text) override;
  void DetailedMessage(const QString& text, const QString& details) override;
  void Information(const QString& text) override;
  bool Question(const QString& title, const QString& text) override;
  std::optional<workspace::RgbColour> Colour(workspace::RgbColour initial) override;
  QStringList OpenFiles(const QString& title, const QString& directory, const QString& filter) override;
  std::optional<QString> Folder(const QString& title, const QString& startDirectory) override;

  // "Формат Tervika|*.txt|Все файлы|*.*" -> "Формат Tervika (*.txt);;Все файлы (*.*)"
  static QString QtFilter(const QString& filter);

private:
  QWidget* parent_;
  QSize fileDialogSize_{900, 560};  // wide enough for the name, size, type and date columns
};

}  // namespace app
