// Where the main window opens: maximised on a first run, as the last run left it afterwards, and
// always within the screen's available area.
#include <QDataStream>
#include <QScreen>
#include <QTest>

#include "AppTestSupport.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "platform/ProfileFile.h"

using namespace velorine;

namespace {

class WindowPlacementTest : public AppTest {
protected:
    // One run: start, act on the shown window, close it, exit.
    void Run(const std::function<void(CMainFrame&)>& act = {}) {
        CVelorineApp app(&user);
        ASSERT_TRUE(app.InitInstance({}));
        CMainFrame& frame = *app.MainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        seen = {frame.isMaximized(), frame.geometry(), frame.frameGeometry(),
                frame.normalGeometry(), frame.screen()->availableGeometry()};
        if (act) act(frame);
        frame.close();
        Settle();
        app.ExitInstance();
    }
    std::optional<std::string> Placement() const {
        return ProfileFile::Load(ProfilePath()).Find("Fenetre", "Placement");
    }

    struct Seen {
        bool maximised = false;
        QRect geometry, frame, normal, area;
    } seen;
};

TEST_F(WindowPlacementTest, FirstRunIsMaximisedWithinTheScreen) {
    Run();
    EXPECT_TRUE(seen.maximised);
    EXPECT_TRUE(seen.area.contains(seen.frame)) << seen.frame.y();
    // Restored from maximised, it is a window of its own inside the screen.
    EXPECT_TRUE(seen.area.contains(seen.normal));
    EXPECT_LT(seen.normal.width(), seen.area.width());
    // The place is written at exit, in a section of its own.
    EXPECT_TRUE(Placement().has_value());
    EXPECT_EQ(ProfileFile::Load(ProfilePath()).Find("Settings", "CouleurFondVelorine"),
              std::nullopt);
}

TEST_F(WindowPlacementTest, TheLastRunsGeometryComesBack) {
    Run([](CMainFrame& frame) {
        frame.showNormal();
        frame.setGeometry(120, 90, 500, 400);
    });
    Run();
    EXPECT_FALSE(seen.maximised);
    EXPECT_EQ(seen.geometry, QRect(120, 90, 500, 400));

    Run([](CMainFrame& frame) { frame.showMaximized(); });
    Run();
    EXPECT_TRUE(seen.maximised);
    EXPECT_EQ(seen.normal, QRect(120, 90, 500, 400));
}

TEST_F(WindowPlacementTest, AGeometryOffTheScreenIsBroughtBack) {
    Run([](CMainFrame& frame) {
        frame.showNormal();
        frame.setGeometry(6000, -4000, 500, 400);
    });
    Run();
    EXPECT_TRUE(seen.area.contains(seen.frame));
    EXPECT_EQ(seen.geometry.size(), QSize(500, 400));

    // Larger than the screen: as large as it allows.
    Run([](CMainFrame& frame) {
        frame.showNormal();
        frame.setGeometry(-300, -200, 5000, 4000);
    });
    Run();
    EXPECT_TRUE(seen.area.contains(seen.frame));
    EXPECT_GT(seen.frame.width(), seen.area.width() - 10);
}

// Qt's form of a saved geometry: the window at normal, its frame around it.
std::string SavedGeometry(const QRect& normal) {
    QByteArray saved;
    QDataStream out(&saved, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    const QRect frame = normal.marginsAdded(QMargins(4, 24, 4, 4));
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << normal << qint32(0)
        << quint8(0) << quint8(0) << qint32(800) << frame;
    return saved.toBase64().toStdString();
}

TEST_F(WindowPlacementTest, ATinyGeometryOffTheScreenOpensAtTheMinimumInside) {
    WriteBytes(ProfilePath(),
               "[Fenetre]\nPlacement=" + SavedGeometry(QRect(6000, 5000, 11, 11)) + "\n");
    Run();
    EXPECT_FALSE(seen.maximised);
    EXPECT_GT(seen.geometry.width(), 11);
    EXPECT_TRUE(seen.area.contains(seen.frame))
        << seen.frame.x() << "," << seen.frame.y() << " " << seen.frame.width() << "x"
        << seen.frame.height() << " in " << seen.area.width() << "x" << seen.area.height();
}

TEST_F(WindowPlacementTest, AValueThatIsNoGeometryOpensMaximised) {
    // Qt's own form with a window far beyond any screen.
    QByteArray far;
    QDataStream out(&far, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    const QRect everywhere(QPoint(-2000000000, -2000000000), QPoint(2000000000, 2000000000));
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << everywhere << everywhere << qint32(0)
        << quint8(0) << quint8(0) << qint32(800) << everywhere;
    // Then Qt's own form, cut short after its version.
    for (const std::string& value :
         {std::string(), std::string("abc"), far.toBase64().toStdString(),
          std::string("AdnQywADAAAAAAAA")}) {
        SCOPED_TRACE(value);
        WriteBytes(ProfilePath(), "[Fenetre]\nPlacement=" + value + "\n");
        Run();
        EXPECT_TRUE(seen.maximised);
        EXPECT_TRUE(seen.area.contains(seen.frame));
    }
}

TEST_F(WindowPlacementTest, APrintFromTheCommandLineLeavesNoPlace) {
    CVelorineApp app(&user);
    app.Printer().setOutputFormat(QPrinter::PdfFormat);
    app.Printer().setOutputFileName(QString::fromStdString(scratch.File("out.pdf")));
    EXPECT_FALSE(app.InitInstance({"/p", ExampleFilm()}));
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(Placement(), std::nullopt);
}

}  // namespace
