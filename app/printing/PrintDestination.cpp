#include "app/printing/PrintDestination.h"

#include <QDir>
#include <QPrinter>
#include <QUrl>

#include "app/printing/CupsQueues.h"

namespace velorine {

PrintDestination DestinationOf(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return {QStringLiteral("PDF"), QDir::toNativeSeparators(printer.outputFileName())};
    return {printer.printerName(), PortShown(QueueDeviceUri(printer.printerName()))};
}

QString PortShown(const QString& deviceUri) {
    const QUrl url(deviceUri);
    if (!url.isValid() || url.userInfo().isEmpty()) return deviceUri;
    return url.toString(QUrl::RemoveUserInfo);
}

}  // namespace velorine
