/*
 * Makes the channel-2 marker dialog a MarkerDialog driven by one settings table: form name,
 * caption, channel number, window size, a window that is not white, and channel 2's Workspace
 * members.
 */
#include "dialogs/tform8.h"

namespace dialogs {

namespace {

const MarkerChannel kChannel2Markers = {
    "Form8",
    "Канал 2",
    2,
    QSize(178, 311),
    /*whiteWindow=*/false,
    &workspace::Workspace::MarkerStyle2,
    &workspace::Workspace::MarkerColor2,
    &workspace::Workspace::MarkerBack2,
    &workspace::Workspace::MarkerSize2,
};

}  // namespace

TForm8::TForm8(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent)
    : MarkerDialog(kChannel2Markers, workspace, prompts, parent) {}

}  // namespace dialogs
