/*
 * Sets the graph settings dialog's object name, caption and fixed 677 by 328 size.
 */
#include "dialogs/tform4.h"

TForm4::TForm4(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setObjectName("Form4");
  setWindowTitle(QString::fromUtf8("Настройка графика"));
  setFixedSize(677, 328);
}
