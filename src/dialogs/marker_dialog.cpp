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

constexpr int kNoMarker = 0;
// Tops of the shape buttons on the window, by shape; each picture stands
// level with its button.
constexpr int kButtonTop[workspace::kMarkerShapeCount] = {31, 54, 77, 100, 123, 146, 169, 192, 215};
constexpr int kFrameTop = 8;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

MarkerDialog::MarkerDialog(const MarkerChannel& channel, workspace::Workspace& workspace, workspace::Prompts& prompts,
                           QWidget* parent)
    : QDialog(parent), channel_(channel), workspace_(workspace), prompts_(prompts) {
  setObjectName(channel.objectName);
  setWindowTitle(QString::fromUtf8(channel.caption));
  setFixedSize(channel.clientSize);
  setFont(PixelFont("Tahoma", 11));
  BuildControls();
  if (channel.whiteWindow) {
    // On the white window the light half of a round button's ring would be
    // white on white: the buttons draw it in the shades of the dark half.
    QPalette ring = palette();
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
  auto* frame = new QGroupBox(QString::fromUtf8("Маркер"), this);
  frame->setObjectName("GroupBox1");
  frame->setGeometry(8, kFrameTop, 161, 267);

  shapeButtons_ = new QButtonGroup(this);
  for (int shape = 1; shape <= workspace::kMarkerShapeCount; ++shape) {
    auto* picture = new QLabel(frame);
    picture->setObjectName(QString("Image%1").arg(9 + shape));
    picture->setGeometry(16, kButtonTop[shape - 1] - kFrameTop, 17, 17);
    picture->setPixmap(MarkerPicture(shape, QSize(17, 17)));

    auto* button = new QRadioButton(this);
    button->setObjectName(QString("RadioButton%1").arg(shape));
    button->setGeometry(47, kButtonTop[shape - 1], 25, 17);
    shapeButtons_->addButton(button, shape);
  }
  auto* noMarker = new QRadioButton(QString::fromUtf8("без маркера"), this);
  noMarker->setObjectName("RadioButton10");
  noMarker->setGeometry(24, 238, 113, 17);
  shapeButtons_->addButton(noMarker, kNoMarker);
  shapeButtons_->button(1)->setChecked(true);
  connect(shapeButtons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) RefreshMarkerControls();
  });

  auto* label2 = AddLabel(frame, "Label2", QString::fromUtf8("цвет:"), {70, 27});
  edit1_ = new ColourBox(frame);
  edit1_->setObjectName("Edit1");
  edit1_->setGeometry(114, 21, 33, 21);
  connect(edit1_, &ColourBox::clicked, this, &MarkerDialog::Edit1Click);

  auto* label3 = AddLabel(frame, "Label3", QString::fromUtf8("фон:"), {70, 50});
  edit2_ = new ColourBox(frame);
  edit2_->setObjectName("Edit2");
  edit2_->setGeometry(114, 48, 33, 21);
  connect(edit2_, &ColourBox::clicked, this, &MarkerDialog::Edit2Click);

  auto* label1 = AddLabel(frame, "Label1", QString::fromUtf8("размер:"), {70, 92});
  edit3_ = new QLineEdit("2", frame);
  edit3_->setObjectName("Edit3");
  edit3_->setGeometry(114, 89, 31, 21);

  shapeSettings_ = {label1, label2, label3, edit1_, edit2_, edit3_};
  for (QWidget* widget : shapeSettings_)
    if (widget != edit3_) widget->hide();  // the size box starts visible with "2"

  auto* loader = new QPushButton("Button1", this);
  loader->setObjectName("Button1");
  loader->setGeometry(78, 238, 75, 25);
  loader->setAutoDefault(false);
  loader->hide();
  connect(loader, &QPushButton::clicked, this, &MarkerDialog::Button1Click);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button2");
  ok->setGeometry(47, 281, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

int MarkerDialog::Row() const {
  const int row = workspace_.CurrentDevice;
  Q_ASSERT(row >= 1 && row <= workspace::Workspace::ColourSlots);
  return row;
}

int& MarkerDialog::Stored(workspace::Workspace::RowArray<int> workspace::Workspace::*values) const {
  return (workspace_.*values)[Row()];
}

void MarkerDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // a return from being minimised
  // The device's file name is the user's text: a "[*]" in it stays as it is.
  const QString device = workspace::MarkerField(workspace_, Row(), channel_.channel);
  setWindowTitle(workspace_.FileNameList.value(Row() - 1).isEmpty() ? QString::fromUtf8(channel_.caption)
                                                                    : PlainWindowTitle(device));
  Button1Click();
}

void MarkerDialog::Button1Click() {
  const int shape = Stored(channel_.shapes);
  if (shape < kNoMarker || shape > workspace::kMarkerShapeCount) return;  // unknown shape: leave the controls
  // The hidden size box is stored on closing too, so it holds this device's size.
  edit3_->setText(QString::number(Stored(channel_.sizes)));
  QAbstractButton* button = shapeButtons_->button(shape);
  if (button->isChecked())
    RefreshMarkerControls();  // same button as last time: still show this device's values
  else
    button->setChecked(true);  // RefreshMarkerControls runs on the change
}

void MarkerDialog::RefreshMarkerControls() {
  const bool noMarker = shapeButtons_->checkedId() == kNoMarker;
  if (noMarker) Stored(channel_.shapes) = kNoMarker;
  for (QWidget* widget : shapeSettings_) widget->setVisible(!noMarker);
  if (noMarker) return;
  edit1_->Paint(workspace::TColor(Stored(channel_.colours)));
  edit2_->Paint(workspace::TColor(Stored(channel_.backgrounds)));
  edit3_->setText(QString::number(Stored(channel_.sizes)));
}

void MarkerDialog::Edit1Click() {
  const std::optional<workspace::TColor> chosen = prompts_.Colour(lastColour_);
  if (!chosen) return;
  lastColour_ = *chosen;
  edit1_->Paint(*chosen);
  Stored(channel_.colours) = int(*chosen);
}

void MarkerDialog::Edit2Click() {
  const std::optional<workspace::TColor> chosen = prompts_.Colour(lastBackground_);
  if (!chosen) return;
  lastBackground_ = *chosen;
  edit2_->Paint(*chosen);
  Stored(channel_.backgrounds) = int(*chosen);
}

bool MarkerDialog::StoreShapeAndSize() {
  const int shape = shapeButtons_->checkedId();
  const QString text = edit3_->text();
  bool isNumber = false;
  const int size = text.trimmed().toInt(&isNumber, 10);
  if (shape == kNoMarker) {
    // The size box is hidden: its text is kept when it is a number and
    // never stops the closing.
    Stored(channel_.shapes) = shape;
    if (isNumber) Stored(channel_.sizes) = size;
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
    fault = workspace::MarkerFault(workspace::MarkerField(workspace_, Row(), channel_.channel), shape, size);
  if (fault) {
    prompts_.Message(*fault);
    edit3_->setFocus();
    edit3_->selectAll();
    return false;
  }
  Stored(channel_.shapes) = shape;
  Stored(channel_.sizes) = size;
  return true;
}

void MarkerDialog::done(int result) {
  if (!StoreShapeAndSize()) return;
  QDialog::done(result);
}

}  // namespace dialogs
