#include "app/workspace.h"

namespace {

constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

struct DefaultCurveColours {
  TColor channel1, channel2;
};

// Rows 1..19; every later row is black on both channels.
constexpr DefaultCurveColours kDefaultCurveColours[] = {
    {Rgb(0, 0, 0), Rgb(0, 255, 255)},          // black / aqua
    {Rgb(128, 0, 0), Rgb(255, 0, 0)},          // maroon / red
    {Rgb(0, 128, 0), Rgb(166, 202, 240)},      // green / sky blue
    {Rgb(128, 128, 0), Rgb(192, 220, 192)},    // olive / money green
    {Rgb(0, 0, 128), Rgb(160, 160, 164)},      // navy / medium grey
    {Rgb(128, 0, 128), Rgb(255, 0, 255)},      // purple / fuchsia
    {Rgb(0, 128, 128), Rgb(0, 0, 255)},        // teal / blue
    {Rgb(128, 128, 128), Rgb(255, 255, 0)},    // grey / yellow
    {Rgb(192, 192, 192), Rgb(0, 255, 0)},      // silver / lime
    {Rgb(255, 0, 0), Rgb(255, 251, 240)},      // red / cream
    {Rgb(0, 255, 0), Rgb(192, 192, 192)},      // lime / silver
    {Rgb(255, 255, 0), Rgb(128, 128, 128)},    // yellow / grey
    {Rgb(0, 0, 255), Rgb(0, 128, 128)},        // blue / teal
    {Rgb(255, 0, 255), Rgb(128, 0, 128)},      // fuchsia / purple
    {Rgb(0, 255, 255), Rgb(0, 0, 128)},        // aqua / navy
    {Rgb(192, 220, 192), Rgb(128, 128, 0)},    // money green / olive
    {Rgb(166, 202, 240), Rgb(0, 128, 0)},      // sky blue / green
    {Rgb(255, 251, 240), Rgb(128, 0, 0)},      // cream / maroon
    {Rgb(160, 160, 164), Rgb(0, 0, 0)},        // medium grey / black
};

constexpr TColor kMarkerColour = Rgb(0, 0, 0);
constexpr TColor kMarkerBackground = Rgb(255, 255, 255);
constexpr int kMarkerSize = 2;

}  // namespace

Workspace::Workspace() { SetColourAndMarkerDefaults(); }

void Workspace::SetColourAndMarkerDefaults() {
  for (int row = 1; row <= ColourSlots; ++row) {
    const bool listed = row <= int(std::size(kDefaultCurveColours));
    LineColor1[row] = listed ? kDefaultCurveColours[row - 1].channel1 : Rgb(0, 0, 0);
    LineColor2[row] = listed ? kDefaultCurveColours[row - 1].channel2 : Rgb(0, 0, 0);
    MarkerStyle1[row] = MarkerStyle2[row] = 0;
    MarkerColor1[row] = MarkerColor2[row] = int(kMarkerColour);
    MarkerBack1[row] = MarkerBack2[row] = int(kMarkerBackground);
    MarkerSize1[row] = MarkerSize2[row] = kMarkerSize;
  }
}
