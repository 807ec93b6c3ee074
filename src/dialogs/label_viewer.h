// The label viewer: the header lines of one device's file, read-only,
// shown without blocking the main window.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace workspace {
class Prompts;
class Workspace;
}  // namespace workspace

namespace dialogs {

class LabelViewer : public QDialog {
  Q_OBJECT
public:
  LabelViewer(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent = nullptr);

  // Shows the viewer (or brings it forward) with the workspace's labelLines.
  void ShowLabel();

  // The read-only box the lines are shown in.
  QPlainTextEdit* TextBox() const { return text_; }

  // The lines shown, each followed by CR LF.
  const QString& LabelText() const { return labelText_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void LoadLabelText();

  workspace::Workspace& workspace_;
  QPlainTextEdit* text_ = nullptr;
  QString labelText_;
};

}  // namespace dialogs
