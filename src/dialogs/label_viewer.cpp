#include "dialogs/label_viewer.h"

#include "workspace/workspace.h"
#include "dialogs/dialog_look.h"

#include <QPlainTextEdit>
#include <QShowEvent>

namespace dialogs {

LabelViewer::LabelViewer(workspace::Workspace& workspace, workspace::Prompts& /*prompts: the viewer asks nothing*/,
                         QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
  setWindowTitle(QString::fromUtf8("Ярлык"));
  setFixedSize(438, 398);
  setFont(PixelFont("Tahoma", 11));
  setModal(false);

  text_ = new QPlainTextEdit(this);
  text_->setGeometry(8, 8, 422, 382);
  // The text can be selected and copied, never changed.
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void LabelViewer::ShowLabel() {
  if (isVisible()) LoadLabelText();  // showing loads it otherwise
  show();
  raise();
  activateWindow();
}

void LabelViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) LoadLabelText();
}

void LabelViewer::LoadLabelText() {
  labelText_.clear();
  for (const QString& line : workspace_.labelLines) labelText_ += line + "\r\n";
  QString shown = labelText_;
  shown.replace("\r\n", "\n");
  shown.chop(shown.endsWith('\n') ? 1 : 0);  // no empty line after the last one
  text_->setPlainText(shown);
}

}  // namespace dialogs
