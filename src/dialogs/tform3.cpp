#include "dialogs/tform3.h"

namespace {

const MarkerChannel kChannel1Markers = {
    "Form3",
    "Канал 1",
    1,
    QSize(180, 315),
    /*whiteWindow=*/true,
    &Workspace::MarkerStyle1,
    &Workspace::MarkerColor1,
    &Workspace::MarkerBack1,
    &Workspace::MarkerSize1,
};

}  // namespace

TForm3::TForm3(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : MarkerDialog(kChannel1Markers, workspace, prompts, parent) {}
