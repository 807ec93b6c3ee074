/*
 * Makes the channel-1 marker dialog a MarkerDialog driven by one settings table: form name,
 * caption, channel number, window size, white window, and the Workspace members it reads and
 * writes.
 */
#include "dialogs/tform3.h"

namespace dialogs {

namespace {

const MarkerChannel kChannel1Markers = {
    "Form3",
    "Канал 1",
    1,
    QSize(180, 315),
    /*whiteWindow=*/true,
    &workspace::Workspace::MarkerStyle1,
    &workspace::Workspace::MarkerColor1,
    &workspace::Workspace::MarkerBack1,
    &workspace::Workspace::MarkerSize1,
};

}  // namespace

TForm3::TForm3(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent)
    : MarkerDialog(kChannel1Markers, workspace, prompts, parent) {}

}  // namespace dialogs
