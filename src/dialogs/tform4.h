// The graph settings dialog.
#pragma once

#include <QDialog>

class Workspace;
class Prompts;

class TForm4 : public QDialog {
  Q_OBJECT
public:
  TForm4(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);

private:
  Workspace& workspace_;
  Prompts& prompts_;
};
