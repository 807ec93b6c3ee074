#include "dialogs/tform8.h"

TForm8::TForm8(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setObjectName("Form8");
  setWindowTitle(QString::fromUtf8("Канал 2"));
  setFixedSize(178, 311);
}
