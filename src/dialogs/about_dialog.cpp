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

QLabel* AddText(QWidget* parent, const char* name, const QString& text, QRect place, int pixels) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  label->setFont(PixelFont(kTitleFont, pixels, /*bold=*/true));
  return label;
}

}  // namespace

AboutDialog::AboutDialog(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setObjectName("Form5");
  setWindowTitle(QString::fromUtf8("О программе"));
  setFixedSize(421, 237);
  setFont(PixelFont("Tahoma", 11));

  AddText(this, "Label1", "Tervika (Logger Chart Builder)", QRect(49, 8, 308, 19), 16);

  auto* image1 = new QLabel(this);
  image1->setObjectName("Image1");
  image1->setGeometry(8, 40, 81, 73);
  image1->setPixmap(AboutPicture(QSize(81, 73)));

  QLabel* about = AddText(this, "Label2",
                          QString::fromUtf8("Программа построения графиков по результатам, полученным от "
                                            "регистраторов Kelvo и/или регистраторов ВАРНЕЛ, которые были "
                                            "сохранены в виде текстовых файлов комплексом Kelvo Ортекс или "
                                            "комплексом Varnel Ортекс"),
                          QRect(95, 33, 318, 89), 13);
  about->setWordWrap(true);
  about->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  AddText(this, "Label3",
          QString::fromUtf8("Версия 2.0") + QString(46, QChar(' ')) + QString::fromUtf8("сентябрь 2018 г."),
          QRect(32, 128, 349, 15), 13);
  AddText(this, "Label4", QString::fromUtf8("VOR \"Веклан\""), QRect(32, 155, 75, 15), 13)->adjustSize();

  label5_ = new LinkLabel(this);
  label5_->setObjectName("Label5");
  label5_->setFont(PixelFont(kTitleFont, 13, /*bold=*/true));
  label5_->setText(QString::fromUtf8("Справка"));
  label5_->move(34, 176);
  label5_->adjustSize();
  connect(label5_, &LinkLabel::clicked, this, &AboutDialog::Label5Click);

  label6_ = new LinkLabel(this);
  label6_->setObjectName("Label6");
  label6_->setFont(PixelFont(kTitleFont, 13, /*bold=*/true));
  label6_->move(273, 176);
  connect(label6_, &LinkLabel::clicked, this, &AboutDialog::Label6Click);
  ShowSupportMail();

  auto* ok = new QPushButton(QString::fromUtf8("ОК"), this);
  ok->setObjectName("Button1");
  ok->setGeometry(160, 199, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

void AboutDialog::SetDocumentationFile(const QString& path) {
  documentationFile_ = path;
  label5_->setToolTip(PlainToolTip(path));
}

QUrl AboutDialog::MailUrl(const QString& address) {
  QUrl url;
  url.setScheme("mailto");
  url.setPath(address, QUrl::DecodedMode);
  return url;
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowSupportMail();
}

void AboutDialog::ShowSupportMail() {
  const QString address = workspace_.SupportMail.trimmed();
  label6_->setText(address);
  label6_->setToolTip(PlainToolTip(address));
  label6_->adjustSize();
  label6_->setVisible(!address.isEmpty());
}

void AboutDialog::Label5Click() {
  const QString page = QDir::toNativeSeparators(documentationFile_);
  if (documentationFile_.isEmpty() || !QFileInfo(documentationFile_).isFile()) {
    prompts_.Message(QString::fromUtf8("Справка программы не найдена: %1").arg(page));
    return;
  }
  if (!opener_->Open(QUrl::fromLocalFile(documentationFile_)))
    prompts_.Message(QString::fromUtf8("Не удалось открыть справку %1: на рабочем столе нет программы, "
                                       "которая открывает страницы HTML.")
                         .arg(page));
}

void AboutDialog::Label6Click() {
  const QString address = workspace_.SupportMail.trimmed();
  if (address.isEmpty()) return;
  if (!opener_->Open(MailUrl(address)))
    prompts_.Message(
        QString::fromUtf8("Не удалось написать письмо на адрес %1: на рабочем столе нет почтовой программы.")
            .arg(address));
}

}  // namespace dialogs
