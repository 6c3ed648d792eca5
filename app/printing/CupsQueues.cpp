#include "app/printing/CupsQueues.h"

#ifdef VELORINE_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace velorine {

#ifdef VELORINE_HAVE_CUPS

namespace {

// CUPS names a queue without Qt's "/instance".
QByteArray QueueName(const QString& queue) { return queue.section(u'/', 0, 0).toLocal8Bit(); }

}  // namespace

QString QueueDeviceUri(const QString& queue) {
    if (queue.isEmpty()) return {};
    const QByteArray instance = queue.section(u'/', 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, QueueName(queue).constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) return {};
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    const QString result = uri ? QString::fromUtf8(uri) : QString();
    cupsFreeDests(1, dest);
    return result;
}

int CancelJobsSince(const QString& queue, const QString& title, std::time_t since) {
    const QByteArray name = QueueName(queue);
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    int cancelled = 0;
    for (int i = 0; i < count; ++i) {
        const cups_job_t& job = jobs[i];
        if (job.creation_time < since || !job.title || QString::fromLocal8Bit(job.title) != title)
            continue;
        if (cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job.id, 1) == IPP_STATUS_OK)
            ++cancelled;
    }
    cupsFreeJobs(count, jobs);
    return cancelled;
}

#else

QString QueueDeviceUri(const QString&) { return {}; }
int CancelJobsSince(const QString&, const QString&, std::time_t) { return 0; }

#endif

}  // namespace velorine
