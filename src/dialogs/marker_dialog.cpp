/*
 * Edits one channel's marker for the workspace's dialog device. The constructor picks that
 * channel's look from kChannels and builds a radio group whose ids are shape numbers, and each
 * show reloads the controls from the stored marker. Checking a button runs RefreshMarkerControls,
 * which shows or hides the colour and size boxes and fills them from Stored(). Colours are written
 * as soon as they are chosen; a shape and its size are written only by done, which keeps the
 * dialog open while the size is refused.
 */
#include "dialogs/marker_dialog.h"

#include "dialogs/colour_box.h"
#include "dialogs/dialog_look.h"
#include "dialogs/marker_pictures.h"
#include "workspace/chart_value_checks.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace dialogs {

namespace {

// Both the id of the "без маркера" button and the stored shape for no marker; real shapes count
// from 1.
constexpr int kNoMarker = 0;
// Tops of the shape buttons on the window, by shape; each picture stands
// level with its button.
constexpr int kButtonTop[workspace::kMarkerShapeCount] = {31, 54, 77, 100, 123, 146, 169, 192, 215};
// Pictures are children of the frame and buttons of the window, so a picture's top is kButtonTop
// minus this: shape 1's picture sits at 23 in the frame, which is 31 on the window.
constexpr int kFrameTop = 8;

// Indexed by channel - 1; the dialog keeps a reference to its entry, which lives as long as the
// program.
const MarkerChannel kChannels[] = {
    {"Канал 1", 1, QSize(180, 315), /*whiteWindow=*/true},
    {"Канал 2", 2, QSize(178, 311), /*whiteWindow=*/false},
};

// Places the label at its top-left corner and fits its size to the text.
QLabel* AddLabel(QWidget* parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

// channel must be 1 or 2, since it indexes kChannels directly.
MarkerDialog::MarkerDialog(int channel, workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent)
    : QDialog(parent), channel_(kChannels[channel - 1]), workspace_(workspace), prompts_(prompts) {
  const MarkerChannel& look = channel_;
  setWindowTitle(QString::fromUtf8(look.caption));
  setFixedSize(look.clientSize);
  setFont(PixelFont("Tahoma", 11));
  BuildControls();
  if (look.whiteWindow) {
    // On the white window the light half of a round button's ring would be
    // white on white: the buttons draw it in the shades of the dark half.
    QPalette ring = palette();
    // ring is copied before the window turns white, and only the shape buttons receive it.
    ring.setColor(QPalette::Light, ring.color(QPalette::Dark));
    ring.setColor(QPalette::Midlight, ring.color(QPalette::Mid));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    for (QAbstractButton* button : shapeButtons_->buttons()) button->setPalette(ring);
  }
}

void MarkerDialog::BuildControls() {
  MarkerDialogControls& c = controls_;
  c.frame = new QGroupBox(QString::fromUtf8("Маркер"), this);
  c.frame->setGeometry(8, kFrameTop, 161, 267);

  // Ids are shape numbers, so checkedId() and button(shape) convert directly between stored shapes
  // and buttons.
  shapeButtons_ = new QButtonGroup(this);
  for (int shape = 1; shape <= workspace::kMarkerShapeCount; ++shape) {
    auto* picture = new QLabel(c.frame);
    picture->setGeometry(16, kButtonTop[shape - 1] - kFrameTop, 17, 17);
    picture->setPixmap(MarkerPicture(shape, QSize(17, 17)));
    c.pictures[std::size_t(shape - 1)] = picture;

    auto* button = new QRadioButton(this);
    button->setGeometry(47, kButtonTop[shape - 1], 25, 17);
    shapeButtons_->addButton(button, shape);
    c.shapeButtons[std::size_t(shape)] = button;
  }
  auto* noMarker = new QRadioButton(QString::fromUtf8("без маркера"), this);
  noMarker->setGeometry(24, 238, 113, 17);
  shapeButtons_->addButton(noMarker, kNoMarker);
  c.shapeButtons[kNoMarker] = noMarker;
  // Checked before the idToggled connection exists, so building runs no refresh; the first show
  // loads the stored marker.
  shapeButtons_->button(1)->setChecked(true);
  connect(shapeButtons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) RefreshMarkerControls();
  });

  c.colourLabel = AddLabel(c.frame, QString::fromUtf8("цвет:"), {70, 27});
  c.colourBox = new ColourBox(c.frame);
  c.colourBox->setGeometry(114, 21, 33, 21);
  connect(c.colourBox, &ColourBox::clicked, this, &MarkerDialog::ChooseColour);

  c.backgroundLabel = AddLabel(c.frame, QString::fromUtf8("фон:"), {70, 50});
  c.backgroundBox = new ColourBox(c.frame);
  c.backgroundBox->setGeometry(114, 48, 33, 21);
  connect(c.backgroundBox, &ColourBox::clicked, this, &MarkerDialog::ChooseBackground);

  c.sizeLabel = AddLabel(c.frame, QString::fromUtf8("размер:"), {70, 92});
  c.sizeEdit = new QLineEdit("2", c.frame);
  c.sizeEdit->setGeometry(114, 89, 31, 21);

  shapeSettings_ = {c.sizeLabel, c.colourLabel, c.backgroundLabel, c.colourBox, c.backgroundBox, c.sizeEdit};
  for (QWidget* widget : shapeSettings_)
    if (widget != c.sizeEdit) widget->hide();  // the size box starts visible with "2"

  c.okButton = new QPushButton("OK", this);
  c.okButton->setGeometry(47, 281, 75, 25);
  c.okButton->setDefault(true);
  // close goes through QDialog's reject into done, like Esc and the close button, so all three
  // check the size; when done refuses, the window stays visible and the close is ignored.
  connect(c.okButton, &QPushButton::clicked, this, &QDialog::close);
}

workspace::Marker& MarkerDialog::Stored() {
  // With no loaded dialog device, edits land in spare_ and reach no device.
  if (!workspace_.HasDevice(workspace_.dialogDevice)) return spare_;
  return workspace_.devices[std::size_t(workspace_.dialogDevice)].Channel(channel_.channel).marker;
}

void MarkerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // a return from being minimised
  // The narrow window has room for the channel and the device's row; the
  // file's name is in the tooltip.
  const int index = workspace_.dialogDevice;
  // The device row is shown 1-based: dialog device 2 on channel 1 gives "Канал 1 — 3".
  setWindowTitle(workspace_.HasDevice(index)
                     ? QString::fromUtf8("%1 — %2").arg(QString::fromUtf8(channel_.caption)).arg(index + 1)
                     : QString::fromUtf8(channel_.caption));
  setToolTip(workspace_.HasDevice(index) ? PlainToolTip(workspace::MarkerField(workspace_, index, channel_.channel))
                                         : QString());
  LoadStoredMarker();
}

void MarkerDialog::LoadStoredMarker() {
  const int shape = Stored().shape;
  if (shape < kNoMarker || shape > workspace::kMarkerShapeCount) return;  // unknown shape: leave the controls
  // The hidden size box is stored on closing too, so it holds this device's size.
  controls_.sizeEdit->setText(QString::number(Stored().size));
  QAbstractButton* button = shapeButtons_->button(shape);
  // idToggled fires only on a change, so an already checked button needs the refresh called here,
  // or the previous device's colours would stay shown.
  if (button->isChecked())
    RefreshMarkerControls();  // same button as last time: still show this device's values
  else
    button->setChecked(true);  // RefreshMarkerControls runs on the change
}

void MarkerDialog::RefreshMarkerControls() {
  const bool noMarker = shapeButtons_->checkedId() == kNoMarker;
  // No marker is stored the moment its button is checked, unlike a shape, which waits for done.
  if (noMarker) Stored().shape = kNoMarker;
  for (QWidget* widget : shapeSettings_) widget->setVisible(!noMarker);
  if (noMarker) return;
  controls_.colourBox->Paint(Stored().colour);
  controls_.backgroundBox->Paint(Stored().background);
  // Any size typed before the shape was switched is replaced by the stored one.
  controls_.sizeEdit->setText(QString::number(Stored().size));
}

void MarkerDialog::ChooseColour() {
  // The colour dialog starts from the last colour chosen here, not from the stored one.
  const std::optional<workspace::RgbColour> chosen = prompts_.Colour(lastColour_);
  if (!chosen) return;
  lastColour_ = *chosen;
  controls_.colourBox->Paint(*chosen);
  // Written straight to the stored marker, so a later refusal in done does not undo it.
  Stored().colour = *chosen;
}

void MarkerDialog::ChooseBackground() {
  const std::optional<workspace::RgbColour> chosen = prompts_.Colour(lastBackground_);
  if (!chosen) return;
  lastBackground_ = *chosen;
  controls_.backgroundBox->Paint(*chosen);
  Stored().background = *chosen;
}

bool MarkerDialog::StoreShapeAndSize() {
  const int shape = shapeButtons_->checkedId();
  const QString text = controls_.sizeEdit->text();
  bool isNumber = false;
  // Whole decimal numbers only: " 7 " gives 7, while "7.5" or an empty box fail and pick one of
  // the messages below.
  const int size = text.trimmed().toInt(&isNumber, 10);
  if (shape == kNoMarker) {
    // The size box is hidden: its text is kept when it is a number and
    // never stops the closing.
    Stored().shape = shape;
    if (isNumber) Stored().size = size;
    return true;
  }
  std::optional<QString> fault;
  if (!isNumber)
    fault = text.trimmed().isEmpty()
                ? QString::fromUtf8("Поле размер маркера не заполнено! Введите целое число от %1 до %2.")
                      .arg(workspace::kSmallestMarker)
                      .arg(workspace::kLargestMarker)
                : QString::fromUtf8("Размер маркера «%1» не является целым числом! Введите целое число от %2 до %3.")
                      .arg(text)
                      .arg(workspace::kSmallestMarker)
                      .arg(workspace::kLargestMarker);
  else
    fault = workspace::MarkerFault(workspace::MarkerField(workspace_, workspace_.dialogDevice, channel_.channel), shape,
                                   size);
  // Every fault stops here with nothing stored; the selected text lets the user type over it at
  // once.
  if (fault) {
    prompts_.Message(*fault);
    controls_.sizeEdit->setFocus();
    controls_.sizeEdit->selectAll();
    return false;
  }
  Stored().shape = shape;
  Stored().size = size;
  return true;
}

void MarkerDialog::done(int result) {
  // A refusal returns without calling QDialog::done, so the dialog stays open.
  if (!StoreShapeAndSize()) return;
  QDialog::done(result);
}

}  // namespace dialogs
