/*
 * Sets the About box's object name, caption and fixed 421 by 237 size.
 */
#include "dialogs/tform5.h"

TForm5::TForm5(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setObjectName("Form5");
  setWindowTitle(QString::fromUtf8("О программе"));
  setFixedSize(421, 237);
}
