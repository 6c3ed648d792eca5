// The same line breaks at every resolution: the lines a cover's texts are broken into, at the
// resolutions of screens, PNG files and printers, against those of the PDF the renderer writes.
#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "film/FilmReader.h"
#include "film/VelorineDoc.h"
#include "render/CoverPage.h"
#include "render/TextFitNotes.h"
#include "settings/CoverStyle.h"
#include "support/Paths.h"
#include "support/PdfPages.h"
#include "support/RunTool.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

struct DrawnText {
    QString text;
    QColor colour;
};

// A device that keeps the texts drawn on it, each with its pen's colour, and draws nothing.
class TextEngine : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen) colour_ = state.pen().color();
    }
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        texts.push_back({item.text(), colour_});
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    Type type() const override { return User; }

    std::vector<DrawnText> texts;

private:
    QColor colour_;
};

class TextDevice : public QPaintDevice {
public:
    TextDevice(double dpi, QSize size) : dpi_(dpi), size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& Texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return int(size_.width() * 25.4 / dpi_);
            case PdmHeightMM:
                return int(size_.height() * 25.4 / dpi_);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return int(dpi_);
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            case PdmNumColors:
                return 0xffffff;
            case PdmDepth:
                return 32;
            default:
                return 1;
        }
    }

private:
    double dpi_;
    QSize size_;
    mutable TextEngine engine_;
};

// The lines of the summary as a PNG file (a raster page) draws them at dpi.
QStringList SummaryLines(const CVelorineDoc& film, const CoverStyleRecord& style, double dpi) {
    PageSetup setup;
    setup.dpi = dpi;
    setup.printing = true;
    setup.raster = true;
    TextDevice device(dpi, PixelSize(setup.page, dpi));
    {
        QPainter painter(&device);
        DrawCoverPage(painter, film, style, nullptr, setup);
    }
    const QColor summary(GetRValue(style.CouleurResume), GetGValue(style.CouleurResume),
                         GetBValue(style.CouleurResume));
    QStringList lines;
    for (const DrawnText& drawn : device.Texts())
        if (drawn.colour == summary) lines << drawn.text;
    return lines;
}

// Screens (their physical densities are rarely whole), PNG files and printers.
constexpr double kResolutions[] = {30,  50,  60,     72,  75,  86.7, 96,
                                   100, 120, 137.16, 150, 200, 300,  600};

TEST(LineBreaks, TheSummaryBreaksAsInThePdfAtEveryResolution) {
    const std::string path = SourcePath("examples/le-long-dimanche.Film");
    CVelorineDoc film;
    std::string error;
    ASSERT_TRUE(LoadFilmFile(path, film, error)) << error;
    const CoverStyleRecord style;
    ScratchDir scratch;
    if (!HasTool("pdftotext", scratch.Path())) GTEST_SKIP() << "pdftotext is missing";
    const std::string pdf = scratch.File("cover.pdf");
    ASSERT_EQ(RunTool(VELORINE_RENDER,
                      {"--no-progress", "--profile", scratch.File("none.INI"), path, "-o", pdf},
                      scratch.Path())
                  .status,
              0);
    const QString pdfText =
        QString::fromStdString(RunTool("pdftotext", {pdf, "-"}, scratch.Path()).out);

    PageSetup atPdf;
    atPdf.dpi = 1200;
    const std::vector<std::string> pdfNotes = TextFitNotes(film, style, atPdf);
    EXPECT_NE(std::find(pdfNotes.begin(), pdfNotes.end(), "summary clipped after 14 lines"),
              pdfNotes.end());
    for (const double dpi : kResolutions) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        const QStringList lines = SummaryLines(film, style, dpi);
        ASSERT_GE(lines.size(), 14);
        EXPECT_TRUE(pdfText.contains(lines.join(u'\n') + u'\n')) << "lines not in the PDF:\n"
                                                                 << lines.join(u'\n').toStdString();
        PageSetup setup;
        setup.dpi = dpi;
        setup.raster = true;
        EXPECT_EQ(TextFitNotes(film, style, setup), pdfNotes);
    }
}

}  // namespace
