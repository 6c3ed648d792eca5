// Joining the parts of a batch's PDF: pages at the places they are given, exact page boxes set
// on the page objects, cross-reference offsets of any size a table can hold.
#include <gtest/gtest.h>

#define POINTERHOLDER_TRANSITION 4

#include <QBuffer>
#include <cstdint>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "film/VelorineDoc.h"
#include "render/CoverFiles.h"
#include "render/PdfMerge.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

TEST(CrossReferenceEntries, OffsetsPastTwoAndFourGigabytesKeepTheirTwentyBytes) {
    const std::int64_t two = std::int64_t(1) << 31, four = std::int64_t(1) << 32;
    const std::vector<std::int64_t> offsets = {15,          two - 1,  two,
                                               two + 12345, four + 7, kMaxPdfOffset};
    std::string entries, error;
    ASSERT_TRUE(CrossReferenceEntries(offsets, entries, error)) << error;
    ASSERT_EQ(entries.size(), 20 * offsets.size());
    EXPECT_EQ(entries.substr(0, 20), "0000000015 00000 n \n");
    EXPECT_EQ(entries.substr(40, 20), "2147483648 00000 n \n");
    EXPECT_EQ(entries.substr(60, 20), "2147495993 00000 n \n");
    EXPECT_EQ(entries.substr(80, 20), "4294967303 00000 n \n");
    EXPECT_EQ(entries.substr(100, 20), "9999999999 00000 n \n");

    // A number no object took is a free entry.
    entries.clear();
    ASSERT_TRUE(CrossReferenceEntries({-1, 9}, entries, error));
    EXPECT_EQ(entries, "0000000000 65535 f \n0000000009 00000 n \n");

    // Ten digits are all a classic table has: past them the document is refused, not broken.
    EXPECT_FALSE(CrossReferenceEntries({15, kMaxPdfOffset + 1}, entries, error));
    EXPECT_NE(error.find("9999999999 bytes"), std::string::npos) << error;
}

TEST(ExactPageBox, KeepsQtsTopLeftCornerAndRefusesAnyOtherBox) {
    const double a4w = 297 * 72 / 25.4, a4h = 210 * 72 / 25.4;
    std::string exact, error;
    ASSERT_TRUE(ExactPageBox({0, 0, 842, 595}, a4w, a4h, exact, error)) << error;
    EXPECT_EQ(exact, "[0 -0.275591 841.889764 595.000000]");
    ASSERT_TRUE(ExactPageBox({0, 0, 595, 842}, a4h, a4w, exact, error)) << error;
    EXPECT_EQ(exact, "[0 0.110236 595.275591 842.000000]");
    const std::vector<std::vector<double>> wrong = {
        {0, 0, 842}, {0, 0, 842, 595, 1}, {10, 10, 852, 605}, {0, 0, 612, 792}, {}};
    for (const auto& box : wrong) {
        EXPECT_FALSE(ExactPageBox(box, a4w, a4h, exact, error)) << box.size();
        EXPECT_FALSE(error.empty());
    }
}

// A one-film part as a worker draws it.
QByteArray Part(const std::string& film) {
    CVelorineDoc doc;
    std::string error;
    EXPECT_TRUE(doc.OnOpenDocument(SourcePath("examples/" + film), error)) << error;
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    PdfCoverWriter writer(device, CoverJob{});
    EXPECT_TRUE(writer.AddPage(doc, error)) << error;
    EXPECT_TRUE(writer.Finish(error)) << error;
    return bytes;
}

// What a page draws: its content stream, decoded.
std::string Content(QPDFObjectHandle page) {
    const auto data = page.getKey("/Contents").getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

TEST(PdfPageJoiner, PagesTakeTheirPlacesWhateverOrderThePartsCome) {
    const QByteArray voyage = Part("le-voyage.Film"), chat = Part("le-chat-et-la-souris.Film"),
                     dimanche = Part("le-long-dimanche.Film");
    QByteArray joined;
    QBuffer out(&joined);
    out.open(QIODevice::WriteOnly);
    PdfPageJoiner joiner(out, PagePoints(297), PagePoints(210));
    std::string error;
    // Places 0, 1 and 3 of a batch whose film 2 could not be read, the parts in any order.
    ASSERT_TRUE(joiner.Append(chat, {3}, nullptr, error)) << error;
    ASSERT_TRUE(joiner.Append(voyage, {0}, nullptr, error)) << error;
    ASSERT_FALSE(joiner.Append(voyage, {0}, nullptr, error)) << "two pages at one place";
    ASSERT_FALSE(joiner.Append(voyage, {5, 6}, nullptr, error))
        << "places for pages the part lacks";
    ASSERT_TRUE(joiner.Append(dimanche, {1}, nullptr, error)) << error;
    ASSERT_TRUE(joiner.Finish(error)) << error;

    QPDF pdf;
    pdf.processMemoryFile("joined", joined.constData(), std::size_t(joined.size()));
    const std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
    ASSERT_EQ(pages.size(), 3u);
    const auto contentOf = [](const QByteArray& part) {
        QPDF one;
        one.processMemoryFile("part", part.constData(), std::size_t(part.size()));
        return Content(one.getAllPages().at(0));
    };
    EXPECT_EQ(Content(pages[0]), contentOf(voyage));
    EXPECT_EQ(Content(pages[1]), contentOf(dimanche));
    EXPECT_EQ(Content(pages[2]), contentOf(chat));
    for (QPDFObjectHandle page : pages)
        EXPECT_NEAR(page.getKey("/MediaBox").getArrayItem(2).getNumericValue(), PagePoints(297),
                    1e-5);
    EXPECT_FALSE(pdf.anyWarnings()) << "a sound cross-reference table";
}

}  // namespace
