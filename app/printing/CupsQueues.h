// What the program asks of the CUPS scheduler about a print queue, beyond what Qt tells: the
// device a queue prints to, and taking back a job already handed to it. On a system without
// CUPS both answer nothing.
#pragma once

#include <QString>
#include <ctime>

namespace velorine {

// The queue's device URI as CUPS gives it ("cups-pdf:/", "ipp://host/printers/q"); empty when
// the queue has none or is not known. queue is Qt's printer name ("name" or "name/instance").
QString QueueDeviceUri(const QString& queue);

// Cancels this user's jobs on queue titled title that were created at or after since and are
// not finished yet; returns how many were cancelled.
int CancelJobsSince(const QString& queue, const QString& title, std::time_t since);

}  // namespace velorine
