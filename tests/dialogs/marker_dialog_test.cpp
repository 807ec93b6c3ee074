// The twin channel marker dialogs, driven through their controls.
#include "dialogs/marker_pictures.h"
#include "dialogs/colour_box.h"
#include "dialogs/marker_dialog.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One parameter for each channel's dialog: the suffix of the test name, the channel (1 or 2), the
// expected title and client size, and whether the window ground is white.
struct Twin {
  const char* name;
  int channel;
  QString caption;
  QSize clientSize;
  bool whiteWindow;
};

// The twins differ in size and window colour, and every TEST_P runs once with each.
const Twin kTwins[] = {
    {"Channel1", 1, "Канал 1", QSize(180, 315), true},
    {"Channel2", 2, "Канал 2", QSize(178, 311), false},
};

// The low byte is red: kRed shows as QColor(255, 0, 0) and kBlue as QColor(0, 0, 255) in the
// colour boxes.
constexpr workspace::RgbColour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Seven devices with the start-up markers.
workspace::Workspace SevenDevices() {
  workspace::Workspace workspace;
  for (int i = 0; i < 7; ++i) {
    workspace::Device device;
    device.path = "/data/x.txt";
    workspace.devices.push_back(device);
  }
  return workspace;
}

class MarkerDialogTest : public ::testing::TestWithParam<Twin> {
protected:
  workspace::Workspace workspace = SevenDevices();
  ScriptedPrompts prompts;
  // Built with the parameter's channel, after the workspace and prompts it refers to.
  std::unique_ptr<dialogs::MarkerDialog> dialog =
      std::make_unique<dialogs::MarkerDialog>(GetParam().channel, workspace, prompts);

  // The marker of the device in grid row `row` (from 1), on the dialog's channel or the other one.
  workspace::Marker& Stored(int row) {
    // Grid rows count from 1, while devices are indexed from 0.
    return workspace.devices[std::size_t(row - 1)].Channel(GetParam().channel).marker;
  }
  workspace::Marker& OtherChannels(int row) {
    // 3 - channel maps 1 to 2 and 2 to 1.
    return workspace.devices[std::size_t(row - 1)].Channel(3 - GetParam().channel).marker;
  }
  void SetDevice(int row, int shape, workspace::RgbColour colour, workspace::RgbColour background, int size) {
    // Fields are given in the order shape, colour, background, size.
    Stored(row) = {shape, colour, background, size};
  }
  // dialogDevice is the zero-based device index and must be set before show, which loads that
  // device's marker.
  void Open(int row) {
    workspace.dialogDevice = row - 1;
    dialog->show();
  }
  const dialogs::MarkerDialogControls& C() const { return dialog->controls(); }
  QRadioButton* Shape(int shape) { return C().shapeButtons[std::size_t(shape)]; }
  // The boxes show their colour as the palette's Base, not as text.
  static QColor BoxColour(const QLineEdit* box) { return box->palette().color(QPalette::Base); }
  // Returns true only when all six controls are visible. A mix fails the expectation and returns
  // false.
  bool ShapeSettingsVisible() {
    bool all = true, none = true;
    for (QWidget* control : std::initializer_list<QWidget*>{C().sizeLabel, C().colourLabel, C().backgroundLabel,
                                                            C().colourBox, C().backgroundBox, C().sizeEdit}) {
      const bool visible = control->isVisible();
      all = all && visible;
      none = none && !visible;
    }
    EXPECT_TRUE(all || none) << "colour and size controls must show or hide together";
    return all;
  }
};

TEST_P(MarkerDialogTest, LooksLikeItsChannel) {
  EXPECT_EQ(dialog->windowTitle(), GetParam().caption);
  EXPECT_EQ(dialog->size(), GetParam().clientSize);
  EXPECT_EQ(dialog->font().family(), "Tahoma");
  EXPECT_EQ(dialog->font().pixelSize(), 11);
  // Only Channel1's window is white; the booleans are compared so Channel2 must not be white.
  EXPECT_EQ(dialog->palette().color(QPalette::Window) == Qt::white, GetParam().whiteWindow);
  EXPECT_EQ(C().frame->title(), "Маркер");
  EXPECT_EQ(Shape(0)->text(), "без маркера");
  EXPECT_EQ(C().okButton->text(), "OK");
  EXPECT_EQ(C().okButton->geometry(), QRect(47, 281, 75, 25));
  EXPECT_EQ(Shape(9)->geometry(), QRect(47, 215, 25, 17));
  for (QLabel* picture : C().pictures) EXPECT_FALSE(picture->pixmap().isNull());
}

TEST_P(MarkerDialogTest, DeviceWithoutMarkerShowsOnlyTheShapeChoice) {
  Open(1);  // start-up default: shape 0
  EXPECT_TRUE(Shape(0)->isChecked());
  EXPECT_FALSE(ShapeSettingsVisible());
  for (int shape = 1; shape <= 9; ++shape) EXPECT_TRUE(Shape(shape)->isVisible());
  EXPECT_TRUE(C().okButton->isVisible());
}

TEST_P(MarkerDialogTest, DeviceWithShapeShowsItsStoredValues) {
  SetDevice(3, 5, kRed, kGreen, 7);
  Open(3);
  EXPECT_TRUE(Shape(5)->isChecked());
  EXPECT_TRUE(ShapeSettingsVisible());
  EXPECT_EQ(BoxColour(C().colourBox), QColor(255, 0, 0));
  EXPECT_EQ(BoxColour(C().backgroundBox), QColor(0, 255, 0));
  EXPECT_EQ(C().sizeEdit->text(), "7");
}

// Samples the four corners and four edge midpoints of the white box: each must be dark (gray below
// 128), while the centre stays white.
TEST_P(MarkerDialogTest, AWhiteColourBoxHasAFullDarkFrame) {
  SetDevice(1, 1, 0x000000, 0xFFFFFF, 2);
  Open(1);
  const QImage box = C().backgroundBox->grab().toImage();
  const int right = box.width() - 1, bottom = box.height() - 1;
  for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom), QPoint(right / 2, 0),
                        QPoint(right / 2, bottom), QPoint(0, bottom / 2), QPoint(right, bottom / 2)})
    EXPECT_LT(qGray(box.pixel(corner)), 128) << corner.x() << "," << corner.y();
  EXPECT_EQ(box.pixelColor(right / 2, bottom / 2), QColor(Qt::white));
}

// Device 2 starts without a marker, so the shape's defaults come from the dialog: black, white and
// size 2. Typing "0" appends to "2", which gives 20.
TEST_P(MarkerDialogTest, ChoosingAShapeShowsTheDefaultsAndStoresItOnClosing) {
  Open(2);
  Shape(8)->click();
  EXPECT_TRUE(ShapeSettingsVisible());
  EXPECT_EQ(BoxColour(C().colourBox), QColor(Qt::black));
  EXPECT_EQ(BoxColour(C().backgroundBox), QColor(Qt::white));
  EXPECT_EQ(C().sizeEdit->text(), "2");
  EXPECT_EQ(Stored(2).shape, 0) << "the shape is stored on closing only";
  QTest::keyClicks(C().sizeEdit, "0");  // "20"
  QTest::mouseClick(C().okButton, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Stored(2).shape, 8);
  EXPECT_EQ(Stored(2).size, 20);
  EXPECT_EQ(OtherChannels(2).shape, 0) << "the other channel is not touched";
  EXPECT_EQ(OtherChannels(2).size, 2);
}

// Devices 1 and 2 share shape 3, so the checked button does not change between openings; colour
// and size must still come from device 2.
TEST_P(MarkerDialogTest, ReopeningForAnotherDeviceShowsThatDevicesValues) {
  SetDevice(1, 3, kRed, kGreen, 5);
  SetDevice(2, 3, kBlue, kRed, 9);
  SetDevice(4, 0, kRed, kRed, 6);
  Open(1);
  dialog->close();
  Open(2);  // the same button stays checked
  EXPECT_TRUE(Shape(3)->isChecked());
  EXPECT_EQ(BoxColour(C().colourBox), QColor(0, 0, 255));
  EXPECT_EQ(BoxColour(C().backgroundBox), QColor(255, 0, 0));
  EXPECT_EQ(C().sizeEdit->text(), "9");
  dialog->close();
  Open(4);
  EXPECT_TRUE(Shape(0)->isChecked());
  EXPECT_FALSE(ShapeSettingsVisible());
  dialog->close();
  // Closing stores the hidden size box, so it must hold device 4's size of 6 and not the 9 left
  // over from device 2.
  EXPECT_EQ(Stored(4).size, 6) << "the hidden size box holds this device's size, not the last one's";
  EXPECT_EQ(Stored(1).size, 5);
  EXPECT_EQ(Stored(2).size, 9);
}

// Choosing no marker stores shape 0 at once, while the size typed before it is stored only on
// closing.
TEST_P(MarkerDialogTest, NoMarkerStoresShapeZeroAtOnceAndTheHiddenSizeOnClosing) {
  SetDevice(5, 4, kRed, kGreen, 3);
  Open(5);
  C().sizeEdit->setText("12");
  Shape(0)->click();
  EXPECT_EQ(Stored(5).shape, 0);
  EXPECT_FALSE(ShapeSettingsVisible());
  dialog->close();  // the window's close button
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Stored(5).size, 12);
}

// Text that is not an integer, and an empty entry, get a parse message. Integers outside 2..72 get
// a message with the caption, the row and the file's name without its folder, for example
// "6/склад.txt". 72 and " 2", trimmed to 2, are accepted.
TEST_P(MarkerDialogTest, SizeTheChartDoesNotTakeIsRefusedOnOkAndNothingIsStored) {
  const QString channel = GetParam().caption;
  struct Case {
    const char* typed;
    QString message;  // empty: accepted
  };
  const Case cases[] = {
      {"2,5", "Размер маркера «2,5» не является целым числом! Введите целое число от 2 до 72."},
      {"abc", "Размер маркера «abc» не является целым числом! Введите целое число от 2 до 72."},
      {"", "Поле размер маркера не заполнено! Введите целое число от 2 до 72."},
      {"99", channel + " — 6/склад.txt: размер маркера 99 недопустим; допустим размер от 2 до 72."},
      {"1", channel + " — 6/склад.txt: размер маркера 1 недопустим; допустим размер от 2 до 72."},
      {"73", channel + " — 6/склад.txt: размер маркера 73 недопустим; допустим размер от 2 до 72."},
      {"72", ""},
      {" 2", ""},
  };
  workspace.devices[5].path = "/data/склад.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Reset to shape 1, size 4 on every case, so a refusal can be seen as these values still
    // stored.
    SetDevice(6, 1, kRed, kGreen, 4);
    Open(6);
    Shape(2)->click();
    C().sizeEdit->setText(c.typed);
    prompts.messages.clear();
    QTest::mouseClick(C().okButton, Qt::LeftButton);
    if (c.message.isEmpty()) {
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_TRUE(prompts.messages.isEmpty());
      EXPECT_EQ(Stored(6).shape, 2);
      EXPECT_EQ(Stored(6).size, QString(c.typed).trimmed().toInt());
      continue;
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(prompts.messages, QStringList{c.message});
    EXPECT_EQ(dialog->focusWidget(), C().sizeEdit);
    // A refused OK leaves the old shape: the new shape is stored only together with an accepted
    // size.
    EXPECT_EQ(Stored(6).shape, 1) << "the shape waits for an accepted size";
    EXPECT_EQ(Stored(6).size, 4);
    // After a refusal, closing the window with a valid size stores both the shape and the size.
    C().sizeEdit->setText("6");
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Stored(6).shape, 2);
    EXPECT_EQ(Stored(6).size, 6);
  }
}

// With shape 0 the size is not checked on closing, so even 500 raises no message.
TEST_P(MarkerDialogTest, WithoutMarkerTheHiddenSizeNeverStopsTheClosing) {
  SetDevice(2, 3, kRed, kGreen, 5);
  Open(2);
  C().sizeEdit->setText("500");
  Shape(0)->click();
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(prompts.messages.isEmpty());
  EXPECT_EQ(Stored(2).shape, 0);
}

// The title holds only the caption and the row. The file's name goes in the tooltip with its angle
// brackets escaped, so "<b>" appears as "&lt;b&gt;" text.
TEST_P(MarkerDialogTest, TitleNamesTheDeviceAndPicturesStandBesideTheirButtons) {
  workspace.devices[0].path = "/data/a.txt";
  workspace.devices[2].path = "/data/[*]<b>склад.txt";
  Open(3);
  // The narrow window's title holds the channel and the row whole; the file's name is in the tooltip.
  EXPECT_EQ(dialog->windowHandle()->title(), GetParam().caption + " — 3");
  // The title's width must stay within half the dialog's width.
  EXPECT_LE(dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()), dialog->width() / 2)
      << "room left for the title bar's icon and buttons";
  EXPECT_TRUE(dialog->toolTip().contains("3/[*]&lt;b&gt;склад.txt")) << dialog->toolTip().toStdString();
  dialog->close();
  Open(1);
  EXPECT_EQ(dialog->windowHandle()->title(), GetParam().caption + " — 1");
  EXPECT_TRUE(dialog->toolTip().contains("1/a.txt")) << dialog->toolTip().toStdString();

  for (int shape = 1; shape <= 9; ++shape) {
    SCOPED_TRACE(shape);
    QLabel* picture = C().pictures[std::size_t(shape - 1)];
    // Mapped onto the dialog so it can be compared with the button's geometry, which is given in
    // the dialog's own coordinates. The picture must share the button's vertical centre and end at
    // most 8 px to its left.
    const QRect pictureOnWindow(picture->mapTo(dialog.get(), QPoint(0, 0)), picture->size());
    const QRect button = Shape(shape)->geometry();
    EXPECT_EQ(pictureOnWindow.center().y(), button.center().y());
    EXPECT_LE(button.left() - pictureOnWindow.right(), 8);
  }

  // An unchecked round button shows its whole ring on the white window, in
  // the classic style the program uses (on the grey one the light half is
  // the usual highlight).
  if (!GetParam().whiteWindow) return;
  // Checking shape 0 leaves shape 4 unchecked.
  Shape(0)->click();
  std::unique_ptr<QStyle> classic(QStyleFactory::create("Windows"));
  QRadioButton* unchecked = Shape(4);
  unchecked->setStyle(classic.get());
  QStyleOptionButton option;
  option.initFrom(unchecked);
  const QRect ring = classic->subElementRect(QStyle::SE_RadioButtonIndicator, &option, unchecked);
  const QImage button = unchecked->grab().toImage();
  const QColor window = dialog->palette().color(QPalette::Window);
  int lowerRightContrast = 0;  // the half that is drawn in the light shades
  // Scans the lower-right part of the ring, starting 2 px past its centre. The darkest pixel there
  // must be more than 60 gray levels below the window colour.
  for (int y = ring.center().y() + 2; y <= ring.bottom(); ++y)
    for (int x = ring.center().x() + 2; x <= ring.right(); ++x)
      lowerRightContrast = std::max(lowerRightContrast, qGray(window.rgb()) - qGray(button.pixel(x, y)));
  EXPECT_GT(lowerRightContrast, 60);
  // Restores the default style before classic is destroyed at the end of the scope, so the button
  // is not left using a deleted style.
  unchecked->setStyle(nullptr);
}

// Typing into the colour boxes is dropped. A click opens the scripted colour prompt, whose replies
// are used in order; std::nullopt stands for cancelling, which leaves both the stored colour and
// the box unchanged.
TEST_P(MarkerDialogTest, ColourBoxesKeepNoTextAndStoreAConfirmedChoiceAtOnce) {
  SetDevice(7, 6, kRed, kGreen, 2);
  Open(7);
  QTest::keyClicks(C().colourBox, "ff");
  EXPECT_EQ(C().colourBox->text(), "");

  prompts.colours = {kBlue, std::nullopt, kRed};
  QTest::mouseClick(C().colourBox, Qt::LeftButton);  // marker colour: blue
  EXPECT_EQ(Stored(7).colour, kBlue);
  EXPECT_EQ(BoxColour(C().colourBox), QColor(0, 0, 255));
  QTest::mouseClick(C().colourBox, Qt::LeftButton);  // cancelled
  EXPECT_EQ(Stored(7).colour, kBlue);
  EXPECT_EQ(BoxColour(C().colourBox), QColor(0, 0, 255));
  QTest::mouseClick(C().backgroundBox, Qt::LeftButton);  // background: red
  EXPECT_EQ(Stored(7).background, kRed);
  EXPECT_EQ(BoxColour(C().backgroundBox), QColor(255, 0, 0));
  // Each colour dialog starts at the colour last chosen in it, not the stored one.
  EXPECT_EQ(prompts.colourStarts, (QList<workspace::RgbColour>{0, kBlue, 0}));
  EXPECT_EQ(C().colourBox->text(), "");
}

// Names the instances after the twins, for example
// Twins/MarkerDialogTest.LooksLikeItsChannel/Channel1.
INSTANTIATE_TEST_SUITE_P(Twins, MarkerDialogTest, ::testing::ValuesIn(kTwins),
                         [](const auto& info) { return std::string(info.param.name); });

// For each shape from 1 to kMarkerShapeCount, every pixel that is not transparent must be black,
// at least 5 pixels must be drawn, and no picture may equal one already seen.
TEST(MarkerPictures, NineDistinctBlackOutlinesOnTransparentGround) {
  QList<QImage> pictures;
  for (int shape = 1; shape <= workspace::kMarkerShapeCount; ++shape) {
    const QImage image = dialogs::MarkerPicture(shape, QSize(17, 17)).toImage();
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel.alpha() == 0) continue;
        EXPECT_EQ(pixel.rgb() & 0xFFFFFF, 0u) << "shape " << shape << " at " << x << "," << y;
        ++black;
      }
    EXPECT_GE(black, 5) << "shape " << shape;
    EXPECT_FALSE(pictures.contains(image)) << "shape " << shape << " looks like another";
    pictures << image;
  }
  // The short bar is 5 pixels, the long bar 9.
  auto width = [](const QImage& image) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y).alpha()) {
          ++count;
          break;
        }
    return count;
  };
  // pictures is indexed from 0, so [5] is shape 6 and [6] is shape 7.
  EXPECT_EQ(width(pictures[5]), 5);
  EXPECT_EQ(width(pictures[6]), 9);
}

}  // namespace
