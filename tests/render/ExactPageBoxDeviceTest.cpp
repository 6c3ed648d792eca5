// The PDF page-box fix as bytes stream through it in chunks of any size.
#include <gtest/gtest.h>

#include <QBuffer>
#include <regex>

#include "render/ExactPageBoxDevice.h"

namespace {

// A minimal document laid out as Qt writes one: objects, then the cross-reference table.
std::string Document() {
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (int i = 1; i <= 3; ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i) +
               " 0 obj\n<<\n/Type /Page\n/MediaBox [0 0 842.000000 595.000000]\n>>\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (std::size_t o : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", o);
        pdf += entry;
    }
    pdf += "trailer\n<<\n/Size 4\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string Stream(const std::string& pdf, std::size_t chunk) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    ExactPageBoxDevice device(out, 841.889764, 595.275591);
    for (std::size_t at = 0; at < pdf.size(); at += chunk)
        device.write(pdf.data() + at, qint64(std::min(chunk, pdf.size() - at)));
    EXPECT_TRUE(device.Finish());
    return bytes.toStdString();
}

TEST(ExactPageBoxDevice, BoxesAreExactAndOffsetsStillPointAtTheirObjects) {
    const std::string whole = Stream(Document(), 1 << 20);
    for (std::size_t chunk : {1u, 3u, 7u, 16u, 23u, 64u})
        EXPECT_EQ(Stream(Document(), chunk), whole) << chunk;

    const std::regex box(R"(/MediaBox \[0 -0\.275591 841\.889764 595\.000000\])");
    EXPECT_EQ(std::distance(std::sregex_iterator(whole.begin(), whole.end(), box),
                            std::sregex_iterator()),
              3);
    // Every cross-reference entry and startxref lead to what they name.
    const std::size_t xref = std::stoul(whole.substr(whole.rfind("startxref") + 10));
    EXPECT_EQ(whole.compare(xref, 4, "xref"), 0);
    for (int i = 1; i <= 3; ++i) {
        const std::size_t entry = xref + 10 + 20 * std::size_t(i);
        const std::size_t object = std::stoul(whole.substr(entry, 10));
        EXPECT_EQ(whole.compare(object, 7, std::to_string(i) + " 0 obj"), 0) << i;
    }
}

}  // namespace
