/*
 * Builds the About box at fixed pixel positions, with PixelFont fonts so the captions fit their
 * places. The mail link shows the workspace's trimmed support address, read at construction and
 * again on every showing. Both links go through opener_, the desktop opener unless SetLinkOpener
 * replaced it, and any failure is told through prompts_.
 */
#include "dialogs/about_dialog.h"

#include "workspace/prompts.h"
#include "workspace/workspace.h"
#include "dialogs/about_picture.h"
#include "dialogs/dialog_look.h"
#include "dialogs/link_label.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace dialogs {

namespace {

const char* const kTitleFont = "Times New Roman";

// Plain text format keeps a caption from being read as rich text; each caption made here is bold,
// in the title family, at the given pixel height.
QLabel* AddText(QWidget* parent, const QString& text, QRect place, int pixels) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  label->setFont(PixelFont(kTitleFont, pixels, /*bold=*/true));
  return label;
}

}  // namespace

AboutDialog::AboutDialog(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setWindowTitle(QString::fromUtf8("О программе"));
  setFixedSize(421, 237);
  setFont(PixelFont("Tahoma", 11));

  AboutDialogControls& c = controls_;
  c.title = AddText(this, "Tervika (Logger Chart Builder)", QRect(49, 8, 308, 19), 16);

  c.picture = new QLabel(this);
  c.picture->setGeometry(8, 40, 81, 73);
  c.picture->setPixmap(AboutPicture(QSize(81, 73)));

  c.description = AddText(this,
                          QString::fromUtf8("Программа построения графиков по результатам, полученным от "
                                            "регистраторов Kelvo и/или регистраторов ВАРНЕЛ, которые были "
                                            "сохранены в виде текстовых файлов комплексом Kelvo Ортекс или "
                                            "комплексом Varnel Ортекс"),
                          QRect(95, 33, 318, 89), 13);
  c.description->setWordWrap(true);
  c.description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Forty-six spaces separate the two parts of this one line.
  c.version =
      AddText(this, QString::fromUtf8("Версия 2.0") + QString(46, QChar(' ')) + QString::fromUtf8("сентябрь 2018 г."),
              QRect(32, 128, 349, 15), 13);
  c.maker = AddText(this, QString::fromUtf8("VOR \"Веклан\""), QRect(32, 155, 75, 15), 13);
  // adjustSize shrinks the label from its given width to its text.
  c.maker->adjustSize();

  c.helpLink = new LinkLabel(this);
  c.helpLink->setFont(PixelFont(kTitleFont, 13, /*bold=*/true));
  c.helpLink->setText(QString::fromUtf8("Справка"));
  c.helpLink->move(34, 176);
  c.helpLink->adjustSize();
  connect(c.helpLink, &LinkLabel::clicked, this, &AboutDialog::OpenHelp);

  c.mailLink = new LinkLabel(this);
  c.mailLink->setFont(PixelFont(kTitleFont, 13, /*bold=*/true));
  c.mailLink->move(273, 176);
  connect(c.mailLink, &LinkLabel::clicked, this, &AboutDialog::WriteMail);
  // Called here so the link has its text and visibility before the first showing as well.
  ShowSupportMail();

  c.okButton = new QPushButton(QString::fromUtf8("ОК"), this);
  c.okButton->setGeometry(160, 199, 75, 25);
  c.okButton->setDefault(true);
  connect(c.okButton, &QPushButton::clicked, this, &QDialog::close);
}

void AboutDialog::SetDocumentationFile(const QString& path) {
  documentationFile_ = path;
  controls_.helpLink->setToolTip(PlainToolTip(path));
}

QUrl AboutDialog::MailUrl(const QString& address) {
  QUrl url;
  url.setScheme("mailto");
  // DecodedMode takes the address as it is, so characters such as % are not read as escapes.
  url.setPath(address, QUrl::DecodedMode);
  return url;
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Read again on each showing, so an address the workspace gained or changed after construction
  // is what the link shows.
  ShowSupportMail();
}

void AboutDialog::ShowSupportMail() {
  const QString address = workspace_.supportMail.trimmed();
  controls_.mailLink->setText(address);
  controls_.mailLink->setToolTip(PlainToolTip(address));
  controls_.mailLink->adjustSize();
  // An empty or all-space address hides the link.
  controls_.mailLink->setVisible(!address.isEmpty());
}

void AboutDialog::OpenHelp() {
  const QString page = QDir::toNativeSeparators(documentationFile_);
  // The native-separator form is only for the messages; the checks use the stored path. An unset
  // path, or one that is not an existing regular file, is reported without calling the opener.
  if (documentationFile_.isEmpty() || !QFileInfo(documentationFile_).isFile()) {
    prompts_.Message(QString::fromUtf8("Справка программы не найдена: %1").arg(page));
    return;
  }
  if (!opener_->Open(QUrl::fromLocalFile(documentationFile_)))
    prompts_.Message(QString::fromUtf8("Не удалось открыть справку %1: на рабочем столе нет программы, "
                                       "которая открывает страницы HTML.")
                         .arg(page));
}

void AboutDialog::WriteMail() {
  const QString address = workspace_.supportMail.trimmed();
  // The address is read again at click time; an empty one does nothing.
  if (address.isEmpty()) return;
  if (!opener_->Open(MailUrl(address)))
    prompts_.Message(
        QString::fromUtf8("Не удалось написать письмо на адрес %1: на рабочем столе нет почтовой программы.")
            .arg(address));
}

}  // namespace dialogs
