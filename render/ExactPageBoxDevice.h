// Qt writes PDF page boxes in whole points, so an A4 page comes out 0.1 mm too wide and 0.1 mm
// too short. This device sits between the PDF writer and the file and sets every page's media
// box to the exact size as the bytes go through, then moves the cross-reference offsets by
// what the edits added. Nothing but a short tail and the final cross-reference table is held,
// so a document of any length streams through in constant memory.
#pragma once

#include <QIODevice>
#include <string>
#include <vector>

class ExactPageBoxDevice : public QIODevice {
public:
    // widthPoints x heightPoints: the exact page. The page's content is laid out from the
    // top-left corner (0, H) of Qt's box [0 0 W H]; the exact box keeps that corner:
    // [0 (H - height) width H].
    ExactPageBoxDevice(QIODevice& out, double widthPoints, double heightPoints);

    // Writes what is held back, the cross-reference table included. False when a write failed.
    bool Finish();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct Edit {
        qint64 position;  // in the bytes received
        qint64 growth;
    };
    void Process();
    bool Forward(std::size_t count);
    bool Emit(const std::string& bytes);
    qint64 Moved(qint64 offset) const;
    std::string FixedCrossReference(const std::string& tail) const;

    QIODevice& out_;
    double width_, height_;
    std::string pending_;  // received, not yet forwarded
    qint64 received_ = 0;  // offset in the received bytes of pending_'s first byte
    bool inCrossReference_ = false;
    bool failed_ = false;
    std::vector<Edit> edits_;
};
