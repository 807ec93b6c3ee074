// The channel-1 marker dialog.
#pragma once

#include "dialogs/marker_dialog.h"

class TForm3 : public MarkerDialog {
  Q_OBJECT
public:
  TForm3(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);
};
