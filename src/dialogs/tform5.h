// The About box.
#pragma once

#include <QDialog>

class Workspace;
class Prompts;

class TForm5 : public QDialog {
  Q_OBJECT
public:
  TForm5(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);

private:
  // Held by reference, so the workspace and prompts passed in must outlive the dialog.
  Workspace& workspace_;
  Prompts& prompts_;
};
