// The label viewer: the header lines of one device's file, read-only,
// shown without blocking the main window.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class Workspace;
class Prompts;

class TForm2 : public QDialog {
  Q_OBJECT
public:
  TForm2(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);

  // Shows the viewer (or brings it forward) with the workspace's LabelLines.
  void ShowLabel();

  // The lines shown, each followed by CR LF.
  const QString& LabelText() const { return labelText_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void LoadLabelText();

  Workspace& workspace_;
  QPlainTextEdit* memo1_ = nullptr;
  QString labelText_;
};
