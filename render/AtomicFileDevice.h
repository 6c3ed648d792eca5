// Qt's writers (PDF, SVG, PNG) streaming into an AtomicFile, so that no output is held whole
// in memory and none appears before it is complete.
#pragma once

#include <QIODevice>

namespace velorine {

class AtomicFile;

class AtomicFileDevice : public QIODevice {
public:
    // Opens itself write-only; file must be open and outlive the device.
    explicit AtomicFileDevice(AtomicFile& file);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Every write is accepted: a failure is kept by the file and reported by its Commit, with
    // the system's reason. Told of it here, Qt's encoders would print texts of their own
    // ("libpng error: Write Error") and say nothing useful.
    qint64 writeData(const char* data, qint64 size) override;

private:
    AtomicFile& file_;
};

}  // namespace velorine
