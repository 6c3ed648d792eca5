#include "render/ExactPageBoxDevice.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view kBox = "/MediaBox [";
// Long enough that compressed stream data never spells it by chance.
constexpr std::string_view kCrossReference = "endobj\nxref\n0 ";
constexpr std::size_t kBeforeTable = 7;  // "endobj\n" still belongs to the objects
// Enough to hold back a partly received marker.
constexpr std::size_t kTail = 24;

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

}  // namespace

ExactPageBoxDevice::ExactPageBoxDevice(QIODevice& out, double widthPoints, double heightPoints)
    : out_(out), width_(widthPoints), height_(heightPoints) {
    open(QIODevice::WriteOnly);
}

qint64 ExactPageBoxDevice::writeData(const char* data, qint64 size) {
    pending_.append(data, std::size_t(size));
    if (!inCrossReference_) Process();
    return failed_ ? -1 : size;
}

bool ExactPageBoxDevice::Emit(const std::string& bytes) {
    if (!failed_ && out_.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        failed_ = true;
    return !failed_;
}

bool ExactPageBoxDevice::Forward(std::size_t count) {
    Emit(pending_.substr(0, count));
    pending_.erase(0, count);
    received_ += qint64(count);
    return !failed_;
}

void ExactPageBoxDevice::Process() {
    for (;;) {
        const std::size_t box = pending_.find(kBox);
        const std::size_t xref = pending_.find(kCrossReference);
        if (xref != std::string::npos && (box == std::string::npos || xref < box)) {
            Forward(xref + kBeforeTable);  // the rest is the cross-reference table and trailer
            inCrossReference_ = true;
            return;
        }
        if (box == std::string::npos) {
            if (pending_.size() > kTail) Forward(pending_.size() - kTail);
            return;
        }
        const std::size_t open = box + kBox.size();
        const std::size_t close = pending_.find(']', open);
        if (close == std::string::npos) {
            Forward(box);
            return;
        }
        double llx, lly, urx, ury;
        const std::string numbers = pending_.substr(open, close - open);
        if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf", &llx, &lly, &urx, &ury) != 4) {
            Forward(close);
            continue;
        }
        const std::string exact =
            "0 " + Number(ury - height_) + " " + Number(width_) + " " + Number(ury);
        Forward(open);
        Emit(exact);
        edits_.push_back({received_, qint64(exact.size()) - qint64(close - open)});
        pending_.erase(0, close - open);
        received_ += qint64(close - open);
    }
}

qint64 ExactPageBoxDevice::Moved(qint64 offset) const {
    qint64 shift = 0;
    for (const Edit& e : edits_)
        if (e.position < offset) shift += e.growth;
    return offset + shift;
}

// "xref", "0 N", N entries of exactly 20 bytes, the trailer, "startxref", the offset, "%%EOF".
std::string ExactPageBoxDevice::FixedCrossReference(const std::string& tail) const {
    std::string out = tail;
    const std::size_t header = out.find('\n');
    unsigned first = 0, count = 0;
    if (header == std::string::npos ||
        std::sscanf(out.c_str() + header + 1, "%u %u", &first, &count) != 2)
        return tail;
    const std::size_t entries = out.find('\n', header + 1) + 1;
    if (entries == 0 || entries + std::size_t(count) * 20 > out.size()) return tail;
    for (unsigned i = 0; i < count; ++i) {
        char* entry = out.data() + entries + std::size_t(i) * 20;
        if (entry[17] != 'n') continue;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%010lld",
                      static_cast<long long>(Moved(std::strtoll(entry, nullptr, 10))));
        std::copy(digits, digits + 10, entry);
    }
    const std::size_t start = out.rfind("startxref");
    if (start == std::string::npos) return out;
    const long long xref = std::strtoll(out.c_str() + start + 9, nullptr, 10);
    out.replace(start, std::string::npos,
                "startxref\n" + std::to_string(Moved(qint64(xref))) + "\n%%EOF\n");
    return out;
}

bool ExactPageBoxDevice::Finish() {
    if (inCrossReference_) {
        Emit(FixedCrossReference(pending_));
    } else {
        Process();
        Emit(pending_);
    }
    pending_.clear();
    return !failed_;
}
