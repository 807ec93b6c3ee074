#include "dialogs/tform8.h"

namespace {

const MarkerChannel kChannel2Markers = {
    "Form8",
    "Канал 2",
    2,
    QSize(178, 311),
    /*whiteWindow=*/false,
    &Workspace::MarkerStyle2,
    &Workspace::MarkerColor2,
    &Workspace::MarkerBack2,
    &Workspace::MarkerSize2,
};

}  // namespace

TForm8::TForm8(Workspace& workspace, Prompts& prompts, QWidget* parent)
    : MarkerDialog(kChannel2Markers, workspace, prompts, parent) {}
