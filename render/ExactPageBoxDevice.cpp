#include "render/ExactPageBoxDevice.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velorine {

namespace {

constexpr std::string_view kBox = "/MediaBox [";
// Long enough that compressed stream data never spells it by chance.
constexpr std::string_view kCrossReference = "endobj\nxref\n0 ";
constexpr std::size_t kBeforeTable = 7;  // "endobj\n" still belongs to the objects
// Enough to hold back a partly received marker.
constexpr std::size_t kTail = 24;
// Four numbers as Qt prints them fit many times over; a box still open past this is no box.
constexpr std::size_t kMaxBoxText = 128;
constexpr std::size_t kEntryBytes = 20;

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

bool Digits(const char* p, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

// "nnnnnnnnnn ggggg n" or "... f", then " \n" or "\r\n".
bool IsEntry(const char* e) {
    return Digits(e, 10) && e[10] == ' ' && Digits(e + 11, 5) && e[16] == ' ' &&
           (e[17] == 'n' || e[17] == 'f') &&
           ((e[18] == ' ' && (e[19] == '\n' || e[19] == '\r')) || (e[18] == '\r' && e[19] == '\n'));
}

}  // namespace

ExactPageBoxDevice::ExactPageBoxDevice(QIODevice& out, double widthPoints, double heightPoints)
    : out_(out), width_(widthPoints), height_(heightPoints) {
    open(QIODevice::WriteOnly);
}

bool ExactPageBoxDevice::Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    pending_.clear();
    return false;
}

qint64 ExactPageBoxDevice::writeData(const char* data, qint64 size) {
    if (!error_.empty()) return size;  // dropped: Finish reports the failure
    pending_.append(data, std::size_t(size));
    if (!inCrossReference_) Process();
    return size;
}

bool ExactPageBoxDevice::Emit(const std::string& bytes) {
    if (!error_.empty()) return false;
    if (out_.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return Fail("cannot write: " + out_.errorString().toStdString());
    return true;
}

bool ExactPageBoxDevice::Forward(std::size_t count) {
    if (!Emit(pending_.substr(0, count))) return false;
    pending_.erase(0, count);
    received_ += qint64(count);
    return true;
}

void ExactPageBoxDevice::Process() {
    while (error_.empty()) {
        const std::size_t box = pending_.find(kBox);
        const std::size_t xref = pending_.find(kCrossReference);
        if (xref != std::string::npos && (box == std::string::npos || xref < box)) {
            // The rest is the cross-reference table and the trailer.
            if (Forward(xref + kBeforeTable)) {
                inCrossReference_ = true;
                crossReferenceAt_ = received_;
            }
            return;
        }
        if (box == std::string::npos) {
            if (pending_.size() > kTail) Forward(pending_.size() - kTail);
            return;
        }
        const std::size_t open = box + kBox.size();
        const std::size_t close = pending_.find(']', open);
        if (close == std::string::npos) {
            if (pending_.size() - open > kMaxBoxText)
                Fail("a page box without its ']'");
            else
                Forward(box);
            return;
        }
        if (close - open > kMaxBoxText) {
            Fail("a page box without its ']'");
            return;
        }
        double llx, lly, urx, ury;
        char after = 0;
        const std::string numbers = pending_.substr(open, close - open);
        if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf %c", &llx, &lly, &urx, &ury, &after) !=
            4) {
            Fail("a page box that is not four numbers: [" + numbers + "]");
            return;
        }
        // The exact box is worked out from Qt's [0 0 W H], W x H the page to a whole point.
        if (llx != 0 || lly != 0 || std::fabs(urx - width_) >= 1 || std::fabs(ury - height_) >= 1) {
            Fail("a page box other than the page in whole points: [" + numbers + "]");
            return;
        }
        const std::string exact =
            "0 " + Number(ury - height_) + " " + Number(width_) + " " + Number(ury);
        if (!Forward(open) || !Emit(exact)) return;
        edits_.push_back({received_, qint64(exact.size()) - qint64(close - open)});
        pending_.erase(0, close - open);
        received_ += qint64(close - open);
        ++boxes_;
    }
}

qint64 ExactPageBoxDevice::Moved(qint64 offset) const {
    qint64 shift = 0;
    for (const Edit& e : edits_)
        if (e.position < offset) shift += e.growth;
    return offset + shift;
}

// "xref", "0 N", N entries of exactly 20 bytes, "trailer" and its dictionary, "startxref", the
// offset, "%%EOF". Every offset in use moves by what the edits before it added.
bool ExactPageBoxDevice::FixCrossReference(std::string& tail) {
    unsigned first = 0, count = 0;
    const std::size_t header = tail.find('\n');
    if (tail.compare(0, 5, "xref\n") != 0 || header != 4 ||
        std::sscanf(tail.c_str() + header + 1, "%u %u", &first, &count) != 2 || first != 0)
        return Fail("a cross-reference table that does not start with \"xref\" and \"0 N\"");
    const std::size_t entries = tail.find('\n', header + 1) + 1;
    if (entries == 0 || count == 0 || (tail.size() - entries) / kEntryBytes < count)
        return Fail("a cross-reference table shorter than its count");
    for (unsigned i = 0; i < count; ++i) {
        char* entry = tail.data() + entries + std::size_t(i) * kEntryBytes;
        if (!IsEntry(entry))
            return Fail("cross-reference entry " + std::to_string(i) + " is not 20 bytes long");
        if (entry[17] != 'n') continue;
        const long long offset = std::strtoll(entry, nullptr, 10);
        if (offset >= crossReferenceAt_)
            return Fail("cross-reference entry " + std::to_string(i) +
                        " points beyond the objects");
        char digits[16];
        std::snprintf(digits, sizeof digits, "%010lld", static_cast<long long>(Moved(offset)));
        std::copy(digits, digits + 10, entry);
    }
    const std::size_t trailer = entries + std::size_t(count) * kEntryBytes;
    if (tail.compare(trailer, 7, "trailer") != 0)
        return Fail("no trailer after the cross-reference entries");
    const std::size_t start = tail.rfind("startxref");
    if (start == std::string::npos || start < trailer)
        return Fail("no startxref after the trailer");
    char* end = nullptr;
    const long long xref = std::strtoll(tail.c_str() + start + 9, &end, 10);
    if (end == tail.c_str() + start + 9 || xref != crossReferenceAt_)
        return Fail("startxref does not name the cross-reference table");
    tail.replace(start, std::string::npos,
                 "startxref\n" + std::to_string(Moved(qint64(xref))) + "\n%%EOF\n");
    return true;
}

bool ExactPageBoxDevice::Finish(int pages) {
    if (!error_.empty()) return false;
    if (!inCrossReference_) {
        Process();
        if (!inCrossReference_) return Fail("no cross-reference table");
    }
    if (boxes_ != pages)
        return Fail(std::to_string(boxes_) + " page boxes for " + std::to_string(pages) + " pages");
    std::string tail = std::move(pending_);
    pending_.clear();
    return FixCrossReference(tail) && Emit(tail);
}

}  // namespace velorine
