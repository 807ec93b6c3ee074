// The label viewer.
#pragma once

#include <QDialog>

class Workspace;
class Prompts;

class TForm2 : public QDialog {
  Q_OBJECT
public:
  TForm2(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);

private:
  Workspace& workspace_;
  Prompts& prompts_;
};
