// Where a print goes, as the progress box names it: the printer, and the port it prints on.
#pragma once

#include <QString>

class QPrinter;

namespace velorine {

struct PrintDestination {
    QString printer;  // the queue's name, or "PDF" for a file
    QString port;     // the queue's device, or the file's path; empty when not known
};

PrintDestination DestinationOf(const QPrinter& printer);

// A device URI as the box shows it: without the user name and password that some carry
// ("smb://user:password@host/queue" shows "smb://host/queue").
QString PortShown(const QString& deviceUri);

}  // namespace velorine
