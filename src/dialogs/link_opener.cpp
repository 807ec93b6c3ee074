#include "dialogs/link_opener.h"

#include <QDesktopServices>

void DesktopLinkOpener::Open(const QUrl& url) {
  // As with any link, nothing is reported when no program takes it.
  QDesktopServices::openUrl(url);
}
