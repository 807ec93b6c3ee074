// The channel-2 marker dialog.
#pragma once

#include "dialogs/marker_dialog.h"

class TForm8 : public MarkerDialog {
  Q_OBJECT
public:
  TForm8(Workspace& workspace, Prompts& prompts, QWidget* parent = nullptr);
};
