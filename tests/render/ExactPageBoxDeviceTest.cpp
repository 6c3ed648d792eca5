// The PDF page-box fix as bytes stream through it in chunks of any size.
#include <gtest/gtest.h>

#include <QBuffer>
#include <regex>

#include "render/ExactPageBoxDevice.h"

using namespace velorine;

namespace {

// A minimal document laid out as Qt writes one: objects, then the cross-reference table.
// box is each page's box as written between the brackets.
std::string Document(const std::string& box = "0 0 842.000000 595.000000", int pages = 3) {
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (int i = 1; i <= pages; ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i) + " 0 obj\n<<\n/Type /Page\n/MediaBox [" + box + "]\n>>\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(pages + 1) + "\n0000000000 65535 f \n";
    for (std::size_t o : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", o);
        pdf += entry;
    }
    pdf += "trailer\n<<\n/Size " + std::to_string(pages + 1) + "\n>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

struct Streamed {
    bool finished = false;
    std::string bytes, error;
};

Streamed Stream(const std::string& pdf, std::size_t chunk, int pages = 3) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    ExactPageBoxDevice device(out, 841.889764, 595.275591);
    for (std::size_t at = 0; at < pdf.size(); at += chunk)
        device.write(pdf.data() + at, qint64(std::min(chunk, pdf.size() - at)));
    Streamed s;
    s.finished = device.Finish(pages);
    s.bytes = bytes.toStdString();
    s.error = device.Error();
    return s;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ExactPageBoxDevice, BoxesAreExactAndOffsetsStillPointAtTheirObjects) {
    const Streamed streamed = Stream(Document(), 1 << 20);
    ASSERT_TRUE(streamed.finished) << streamed.error;
    const std::string& whole = streamed.bytes;
    for (std::size_t chunk : {1u, 3u, 7u, 16u, 23u, 64u}) {
        const Streamed s = Stream(Document(), chunk);
        EXPECT_TRUE(s.finished) << chunk << ": " << s.error;
        EXPECT_EQ(s.bytes, whole) << chunk;
    }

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

// Should Qt's output change shape, the document must not pass for one with exact boxes and
// sound offsets.
TEST(ExactPageBoxDevice, FailsOnAnyOtherShape) {
    const std::string good = Document();
    const std::string xref = std::to_string(good.find("xref\n0 "));
    struct Case {
        const char* name;
        std::string pdf;
        int pages;
    };
    const Case cases[] = {
        {"a page fewer than boxes", good, 2},
        {"a page more than boxes", good, 4},
        {"no page box at all", Replaced(good, "/MediaBox [", "/CropBox ["), 3},
        {"a box that is not four numbers", Document("0 0 842.000000"), 3},
        {"a box with a fifth number", Document("0 0 842 595 1"), 3},
        {"a box that is not at the origin", Document("10 10 852 605"), 3},
        {"a box of another size", Document("0 0 612 792"), 3},
        {"a box without its bracket",
         Replaced(good, "595.000000]", "595.000000" + std::string(200, ' ')), 3},
        {"no cross-reference table", good.substr(0, good.find("xref\n0 ")), 3},
        {"a table not starting at object 0", Replaced(good, "xref\n0 4", "xref\n1 4"), 3},
        {"a table shorter than its count", Replaced(good, "xref\n0 4", "xref\n0 9"), 3},
        {"an entry of 19 bytes", Replaced(good, "00000 n \n", "00000 n\n"), 3},
        {"an entry beyond the objects", Replaced(good, "0000000009 00000 n", "9999999999 00000 n"),
         3},
        {"no trailer", Replaced(good, "trailer\n", "trailing\n"), 3},
        {"no startxref", Replaced(good, "startxref\n", "start\n"), 3},
        {"startxref elsewhere", Replaced(good, "startxref\n" + xref, "startxref\n12"), 3},
    };
    for (const Case& c : cases) {
        for (std::size_t chunk : {std::size_t(5), std::size_t(1) << 20}) {
            const Streamed s = Stream(c.pdf, chunk, c.pages);
            EXPECT_FALSE(s.finished) << c.name << ", chunks of " << chunk;
            EXPECT_FALSE(s.error.empty()) << c.name;
        }
    }
}

}  // namespace
