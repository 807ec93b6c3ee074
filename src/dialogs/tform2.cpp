/*
 * Sets up the label viewer's window: object name, caption and a fixed 438 by 398 size.
 */
#include "dialogs/tform2.h"

TForm2::TForm2(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setObjectName("Form2");
  setWindowTitle(QString::fromUtf8("Ярлык"));
  setFixedSize(438, 398);
}
