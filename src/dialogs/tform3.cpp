#include "dialogs/tform3.h"

TForm3::TForm3(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setObjectName("Form3");
  setWindowTitle(QString::fromUtf8("Канал 1"));
  setFixedSize(180, 315);
}
