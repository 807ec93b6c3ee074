// Prompts shown as the desktop's own dialogs.
#pragma once

#include "workspace/prompts.h"

class QWidget;

class QtPrompts : public Prompts {
public:
  // Dialogs are centred over `parent`, which may be set later.
  explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void Message(const QString& text) override;
  bool Question(const QString& title, const QString& text) override;
  std::optional<TColor> Colour(TColor initial) override;
  QStringList OpenFiles(const QString& title, const QString& directory, const QString& filter) override;
  std::optional<QString> Folder(const QString& title, const QString& startDirectory) override;

private:
  QWidget* parent_;
};
