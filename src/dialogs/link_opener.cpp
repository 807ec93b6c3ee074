#include "dialogs/link_opener.h"

#include <QDesktopServices>

bool DesktopLinkOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }
