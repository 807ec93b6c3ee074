// The twin channel marker dialogs, driven through their controls.
#include "dialogs/marker_pictures.h"
#include "dialogs/tform3.h"
#include "dialogs/tform8.h"
#include "support/scripted_prompts.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Values = Workspace::RowArray<int> Workspace::*;

struct Twin {
  const char* name;
  std::function<std::unique_ptr<MarkerDialog>(Workspace&, Prompts&)> make;
  QString caption;
  QSize clientSize;
  bool whiteWindow;
  Values shapes, colours, backgrounds, sizes;
  Values otherChannelShapes, otherChannelSizes;
};

const Twin kTwins[] = {
    {"TForm3", [](Workspace& w, Prompts& p) { return std::make_unique<TForm3>(w, p); }, "Канал 1",
     QSize(180, 315), true, &Workspace::MarkerStyle1, &Workspace::MarkerColor1, &Workspace::MarkerBack1,
     &Workspace::MarkerSize1, &Workspace::MarkerStyle2, &Workspace::MarkerSize2},
    {"TForm8", [](Workspace& w, Prompts& p) { return std::make_unique<TForm8>(w, p); }, "Канал 2",
     QSize(178, 311), false, &Workspace::MarkerStyle2, &Workspace::MarkerColor2, &Workspace::MarkerBack2,
     &Workspace::MarkerSize2, &Workspace::MarkerStyle1, &Workspace::MarkerSize1},
};

constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

class MarkerDialogTest : public ::testing::TestWithParam<Twin> {
protected:
  Workspace workspace;
  ScriptedPrompts prompts;
  std::unique_ptr<MarkerDialog> dialog = GetParam().make(workspace, prompts);

  int& At(Values values, int row) { return (workspace.*values)[row]; }
  void SetDevice(int row, int shape, TColor colour, TColor background, int size) {
    At(GetParam().shapes, row) = shape;
    At(GetParam().colours, row) = int(colour);
    At(GetParam().backgrounds, row) = int(background);
    At(GetParam().sizes, row) = size;
  }
  void Open(int row) {
    workspace.CurrentDevice = row;
    dialog->show();
  }
  template <typename T>
  T* Control(const char* name) {
    T* control = dialog->findChild<T*>(name);
    if (!control) ADD_FAILURE() << "no control " << name;
    return control;
  }
  QRadioButton* Shape(int shape) {
    return Control<QRadioButton>(shape == 0 ? "RadioButton10" : qPrintable(QString("RadioButton%1").arg(shape)));
  }
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
  QColor BoxColour(const char* name) { return Edit(name)->palette().color(QPalette::Base); }
  bool ShapeSettingsVisible() {
    bool all = true, none = true;
    for (const char* name : {"Label1", "Label2", "Label3", "Edit1", "Edit2", "Edit3"}) {
      const bool visible = Control<QWidget>(name)->isVisible();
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
  EXPECT_EQ(dialog->palette().color(QPalette::Window) == Qt::white, GetParam().whiteWindow);
  EXPECT_EQ(Control<QGroupBox>("GroupBox1")->title(), "Маркер");
  EXPECT_EQ(Shape(0)->text(), "без маркера");
  EXPECT_EQ(Control<QPushButton>("Button2")->text(), "OK");
  EXPECT_EQ(Control<QPushButton>("Button2")->geometry(), QRect(47, 281, 75, 25));
  EXPECT_EQ(Shape(9)->geometry(), QRect(47, 215, 25, 17));
  for (int image = 10; image <= 18; ++image)
    EXPECT_FALSE(Control<QLabel>(qPrintable(QString("Image%1").arg(image)))->pixmap().isNull());
}

TEST_P(MarkerDialogTest, DeviceWithoutMarkerShowsOnlyTheShapeChoice) {
  Open(1);  // start-up default: shape 0
  EXPECT_TRUE(Shape(0)->isChecked());
  EXPECT_FALSE(ShapeSettingsVisible());
  for (int shape = 1; shape <= 9; ++shape) EXPECT_TRUE(Shape(shape)->isVisible());
  EXPECT_TRUE(Control<QPushButton>("Button2")->isVisible());
  EXPECT_FALSE(Control<QPushButton>("Button1")->isVisible());
}

TEST_P(MarkerDialogTest, DeviceWithShapeShowsItsStoredValues) {
  SetDevice(3, 5, kRed, kGreen, 7);
  Open(3);
  EXPECT_TRUE(Shape(5)->isChecked());
  EXPECT_TRUE(ShapeSettingsVisible());
  EXPECT_EQ(BoxColour("Edit1"), QColor(255, 0, 0));
  EXPECT_EQ(BoxColour("Edit2"), QColor(0, 255, 0));
  EXPECT_EQ(Edit("Edit3")->text(), "7");
}

TEST_P(MarkerDialogTest, AWhiteColourBoxHasAFullDarkFrame) {
  SetDevice(1, 1, 0x000000, 0xFFFFFF, 2);
  Open(1);
  const QImage box = Edit("Edit2")->grab().toImage();
  const int right = box.width() - 1, bottom = box.height() - 1;
  for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                        QPoint(right / 2, 0), QPoint(right / 2, bottom), QPoint(0, bottom / 2), QPoint(right, bottom / 2)})
    EXPECT_LT(qGray(box.pixel(corner)), 128) << corner.x() << "," << corner.y();
  EXPECT_EQ(box.pixelColor(right / 2, bottom / 2), QColor(Qt::white));
}

TEST_P(MarkerDialogTest, ChoosingAShapeShowsTheDefaultsAndStoresItOnClosing) {
  Open(2);
  Shape(8)->click();
  EXPECT_TRUE(ShapeSettingsVisible());
  EXPECT_EQ(BoxColour("Edit1"), QColor(Qt::black));
  EXPECT_EQ(BoxColour("Edit2"), QColor(Qt::white));
  EXPECT_EQ(Edit("Edit3")->text(), "2");
  EXPECT_EQ(At(GetParam().shapes, 2), 0) << "the shape is stored on closing only";
  QTest::keyClicks(Edit("Edit3"), "0");  // "20"
  QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(At(GetParam().shapes, 2), 8);
  EXPECT_EQ(At(GetParam().sizes, 2), 20);
  EXPECT_EQ(At(GetParam().otherChannelShapes, 2), 0) << "the other channel is not touched";
  EXPECT_EQ(At(GetParam().otherChannelSizes, 2), 2);
}

TEST_P(MarkerDialogTest, ReopeningForAnotherDeviceShowsThatDevicesValues) {
  SetDevice(1, 3, kRed, kGreen, 5);
  SetDevice(2, 3, kBlue, kRed, 9);
  SetDevice(4, 0, kRed, kRed, 6);
  Open(1);
  dialog->close();
  Open(2);  // the same button stays checked
  EXPECT_TRUE(Shape(3)->isChecked());
  EXPECT_EQ(BoxColour("Edit1"), QColor(0, 0, 255));
  EXPECT_EQ(BoxColour("Edit2"), QColor(255, 0, 0));
  EXPECT_EQ(Edit("Edit3")->text(), "9");
  dialog->close();
  Open(4);
  EXPECT_TRUE(Shape(0)->isChecked());
  EXPECT_FALSE(ShapeSettingsVisible());
  dialog->close();
  EXPECT_EQ(At(GetParam().sizes, 4), 6) << "the hidden size box holds this device's size, not the last one's";
  EXPECT_EQ(At(GetParam().sizes, 1), 5);
  EXPECT_EQ(At(GetParam().sizes, 2), 9);
}

TEST_P(MarkerDialogTest, NoMarkerStoresShapeZeroAtOnceAndTheHiddenSizeOnClosing) {
  SetDevice(5, 4, kRed, kGreen, 3);
  Open(5);
  Edit("Edit3")->setText("12");
  Shape(0)->click();
  EXPECT_EQ(At(GetParam().shapes, 5), 0);
  EXPECT_FALSE(ShapeSettingsVisible());
  dialog->close();  // the window's close button
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(At(GetParam().sizes, 5), 12);
}

TEST_P(MarkerDialogTest, SizeThatIsNotAWholeNumberKeepsTheDialogOpen) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"2,5", "Размер маркера «2,5» не является целым числом!"},
      {"abc", "Размер маркера «abc» не является целым числом!"},
      {"", "Поле размер маркера не заполнено!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetDevice(6, 1, kRed, kGreen, 4);
    Open(6);
    Shape(2)->click();
    Edit("Edit3")->setText(c.typed);
    prompts.messages.clear();
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(prompts.messages, QStringList{c.message});
    EXPECT_EQ(At(GetParam().shapes, 6), 2) << "the shape is stored already";
    EXPECT_EQ(At(GetParam().sizes, 6), 4) << "the size is not";
    Edit("Edit3")->setText("6");
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(At(GetParam().sizes, 6), 6);
  }
}

TEST_P(MarkerDialogTest, ColourBoxesKeepNoTextAndStoreAConfirmedChoiceAtOnce) {
  SetDevice(7, 6, kRed, kGreen, 2);
  Open(7);
  QTest::keyClicks(Edit("Edit1"), "ff");
  EXPECT_EQ(Edit("Edit1")->text(), "");

  prompts.colours = {kBlue, std::nullopt, kRed};
  QTest::mouseClick(Edit("Edit1"), Qt::LeftButton);  // marker colour: blue
  EXPECT_EQ(At(GetParam().colours, 7), int(kBlue));
  EXPECT_EQ(BoxColour("Edit1"), QColor(0, 0, 255));
  QTest::mouseClick(Edit("Edit1"), Qt::LeftButton);  // cancelled
  EXPECT_EQ(At(GetParam().colours, 7), int(kBlue));
  EXPECT_EQ(BoxColour("Edit1"), QColor(0, 0, 255));
  QTest::mouseClick(Edit("Edit2"), Qt::LeftButton);  // background: red
  EXPECT_EQ(At(GetParam().backgrounds, 7), int(kRed));
  EXPECT_EQ(BoxColour("Edit2"), QColor(255, 0, 0));
  // Each colour dialog starts at the colour last chosen in it, not the stored one.
  EXPECT_EQ(prompts.colourStarts, (QList<TColor>{0, kBlue, 0}));
  EXPECT_EQ(Edit("Edit1")->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Twins, MarkerDialogTest, ::testing::ValuesIn(kTwins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkerPictures, NineDistinctBlackOutlinesOnTransparentGround) {
  QList<QImage> pictures;
  for (int shape = 1; shape <= kMarkerShapeCount; ++shape) {
    const QImage image = MarkerPicture(shape, QSize(17, 17)).toImage();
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
  EXPECT_EQ(width(pictures[5]), 5);
  EXPECT_EQ(width(pictures[6]), 9);
}

}  // namespace
