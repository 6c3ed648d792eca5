// Qt writes PDF page boxes in whole points, so an A4 page comes out 0.1 mm too wide and 0.1 mm
// too short. This device sits between the PDF writer and the file and sets every page's media
// box to the exact size as the bytes go through, then moves the cross-reference offsets by
// what the edits added. Nothing but a short tail and the final cross-reference table is held,
// so a document of any length streams through in constant memory.
//
// It relies on the shape of Qt's output; should that change, Finish fails rather than let a
// document with wrong boxes or offsets pass for a sound one.
#pragma once

#include <QIODevice>
#include <string>
#include <vector>

namespace velorine {

class ExactPageBoxDevice : public QIODevice {
public:
    // widthPoints x heightPoints: the exact page. The page's content is laid out from the
    // top-left corner (0, H) of Qt's box [0 0 W H]; the exact box keeps that corner:
    // [0 (H - height) width H].
    ExactPageBoxDevice(QIODevice& out, double widthPoints, double heightPoints);

    // Writes what is held back, the cross-reference table included. False when a write failed
    // or the document was not what this device can fix, with Error() saying which: one box
    // "[0 0 W H]" per page, W x H the page to a whole point, then one cross-reference table
    // ("xref", "0 N", N entries of 20 bytes that point into the objects, "trailer") that
    // startxref names.
    bool Finish(int pages);
    const std::string& Error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct Edit {
        qint64 position;  // in the bytes received
        qint64 growth;
    };
    void Process();
    bool Fail(const std::string& why);
    bool Forward(std::size_t count);
    bool Emit(const std::string& bytes);
    qint64 Moved(qint64 offset) const;
    bool FixCrossReference(std::string& tail);

    QIODevice& out_;
    double width_, height_;
    std::string pending_;  // received, not yet forwarded
    qint64 received_ = 0;  // offset in the received bytes of pending_'s first byte
    bool inCrossReference_ = false;
    qint64 crossReferenceAt_ = 0;  // offset of "xref" in the received bytes
    int boxes_ = 0;
    std::string error_;
    std::vector<Edit> edits_;
};

}  // namespace velorine
