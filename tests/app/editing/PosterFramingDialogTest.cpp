// A picture of another shape than the front panel's, framed in the film's properties: the
// frame centred to start, moved and sized with the keyboard and the mouse, « Entière », the
// JPEG written at the save, the frame found again, and « Cadrer » for the poster beside a film.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "EditingFixture.h"
#include "app/document/FilmHistory.h"
#include "app/editing/PosterFramer.h"
#include "image/ImageObject.h"
#include "poster/PosterFraming.h"
#include "support/Paths.h"

using namespace velorine;

namespace {

constexpr double kPanelRatio = 114.0 / 197.0;

class PosterFramingDialogTest : public EditingTest {
protected:
    // The dialog on film, shown, as a person sees it.
    std::unique_ptr<FilmPropertiesDialog> Shown(FilmDocument& film) {
        auto dialog = std::make_unique<FilmPropertiesDialog>(film, user, frame);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    static QSize PosterSize(const FilmDocument& film) {
        CImageObject* image = film.Doc().m_pAffiche.get();
        return image ? QSize(image->GetWidth(), image->GetHeight()) : QSize();
    }
};

// A 1600 x 900 still chosen as the poster and saved is a JPEG of the front panel's shape.
TEST_F(PosterFramingDialogTest, AWidePictureIsFramedAndSavedAsAPosterOfThePanelsShape) {
    FilmDocument* film = OpenKate();
    user.pictures = {Picture("still.png", 1600, 900)};
    auto dialog = Shown(*film);
    dialog->ChooseButton()->click();
    PosterFramer* framer = dialog->Framer();
    ASSERT_TRUE(framer->isVisible());
    EXPECT_TRUE(dialog->WholeBox()->isVisible());
    EXPECT_FALSE(dialog->FrameButton()->isEnabled());
    EXPECT_EQ(framer->Frame(), CentredFrame({1600, 900}, {114, 197}));
    EXPECT_EQ(PosterSize(*film), QSize(521, 900));
    EXPECT_EQ(dialog->PosterText()->text(),
              "« still.png » : PNG de 1600 × 900 pixels, cadrée : 521 × 900 pixels en JPEG "
              "(qualité 90). Elle sera écrite à côté du film à l'enregistrement.");

    // The arrows move it a pixel shown, ten with Shift; Ctrl sizes it. The poster follows.
    const double pixel = 1600 / framer->ShownPicture().width();
    const QRectF start = framer->Frame();
    framer->setFocus();
    QTest::keyClick(framer, Qt::Key_Left);
    EXPECT_NEAR(framer->Frame().left(), start.left() - pixel, 1e-6);
    QTest::keyClick(framer, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(framer->Frame().left(), start.left() - 11 * pixel, 1e-6);
    QTest::keyClick(framer, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NEAR(framer->Frame().height(), 900 - 10 * pixel, 1e-6);
    EXPECT_NEAR(framer->Frame().width() / framer->Frame().height(), kPanelRatio, 1e-9);
    QTest::keyClick(framer, Qt::Key_Plus);
    EXPECT_NEAR(framer->Frame().height(), 900 - 9 * pixel, 1e-6);
    dialog->ApplyFraming();
    EXPECT_EQ(PosterSize(*film).height(), int(std::lround(900 - 9 * pixel)));

    // Dragged by its middle, it follows the pointer; by a corner, it is sized (here along its
    // diagonal, the other corner staying).
    const QRectF shown = framer->ShownFrame();
    QTest::mousePress(framer, Qt::LeftButton, {}, shown.center().toPoint());
    QTest::mouseMove(framer, (shown.center() + QPointF(-30, 0)).toPoint());
    QTest::mouseRelease(framer, Qt::LeftButton, {}, (shown.center() + QPointF(-30, 0)).toPoint());
    EXPECT_NEAR(framer->ShownFrame().center().x(), shown.center().x() - 30, 1);
    const QRectF moved = framer->ShownFrame();
    QTest::mousePress(framer, Qt::LeftButton, {}, moved.bottomRight().toPoint());
    QTest::mouseMove(framer, (moved.bottomRight() - QPointF(40 * kPanelRatio, 40)).toPoint());
    QTest::mouseRelease(framer, Qt::LeftButton, {},
                        (moved.bottomRight() - QPointF(40 * kPanelRatio, 40)).toPoint());
    EXPECT_NEAR(framer->ShownFrame().height(), moved.height() - 40, 1.5);
    EXPECT_NEAR(framer->ShownFrame().top(), moved.top(), 1);

    // « Entière »: the whole picture, as it is taken without a frame; unticked, the frame again.
    const QRectF kept = framer->Frame();
    dialog->WholeBox()->click();
    EXPECT_EQ(PosterSize(*film), QSize(1600, 900));
    EXPECT_FALSE(film->PosterChange().framed);
    dialog->WholeBox()->click();
    EXPECT_EQ(framer->Frame(), kept);
    EXPECT_TRUE(film->PosterChange().framed);

    // OK leaves the frame where it is, even within the pause before the poster follows it.
    framer->setFocus();
    QTest::keyClick(framer, Qt::Key_Right, Qt::ShiftModifier);
    dialog->accept();
    EXPECT_EQ(film->PosterChange().frame, framer->Frame());
    film->CommitPreview();
    EXPECT_EQ(film->History().Stack().undoText(), "Changer l'affiche");
    frame->Action(ID_FILE_SAVE)->trigger();
    CImageObject saved(scratch.File("Kate.jpg"), IMAGE_JPEG);
    ASSERT_GT(saved.GetHeight(), 0);
    EXPECT_NEAR(double(saved.GetWidth()) / saved.GetHeight() / kPanelRatio, 1, 0.01);
}

// Reopened on a poster framed before it is saved, the dialog shows the frame where it was; moved,
// it is one more step, named for the framing.
TEST_F(PosterFramingDialogTest, TheFrameIsFoundAgainAndFramingIsOneStep) {
    FilmDocument* film = OpenKate();
    user.pictures = {Picture("still.png", 1600, 900)};
    OnDialog([&](FilmPropertiesDialog& dialog) {
        dialog.ChooseButton()->click();
        dialog.Framer()->SetFrame(QRectF(0, 0, 400 * kPanelRatio, 400));
        return int(QDialog::Accepted);
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    const QRectF framed = film->PosterChange().frame;
    EXPECT_EQ(PosterSize(*film), QSize(231, 400));

    QRectF found;
    OnDialog([&](FilmPropertiesDialog& dialog) {
        found = dialog.Framer()->Frame();
        EXPECT_FALSE(dialog.Framer()->isHidden());
        dialog.Framer()->SetFrame(found.translated(600, 300));  // over the blue half
        return int(QDialog::Accepted);
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    EXPECT_EQ(found, framed);
    EXPECT_EQ(film->History().Stack().count(), 2);
    EXPECT_EQ(film->History().Stack().undoText(), "Cadrer l'affiche");
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(film->PosterChange().frame, framed);
}

// The poster beside a film is drawn as it is until it is framed: « Cadrer » frames it, and the
// file is written framed at the save; a poster of the panel's shape has nothing to frame.
TEST_F(PosterFramingDialogTest, ThePosterBesideTheFilmIsFramedOnlyWhenAsked) {
    WriteBytes(scratch.File("Voyage.jpg"), ReadBytes(SourcePath("examples/le-voyage.jpg")));
    FilmDocument* film = app->OpenDocumentFile(Film("Voyage.Film"));
    EXPECT_EQ(PosterSize(*film), QSize(600, 900));
    OnDialog([&](FilmPropertiesDialog& dialog) {
        EXPECT_TRUE(dialog.Framer()->isHidden());
        EXPECT_TRUE(dialog.FrameButton()->isEnabled());
        dialog.FrameButton()->click();
        EXPECT_FALSE(dialog.Framer()->isHidden());
        EXPECT_FALSE(dialog.FrameButton()->isEnabled());
        return int(QDialog::Accepted);
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    EXPECT_EQ(PosterSize(*film), QSize(521, 900));
    EXPECT_EQ(film->History().Stack().undoText(), "Cadrer l'affiche");
    frame->Action(ID_FILE_SAVE)->trigger();
    CImageObject saved(scratch.File("Voyage.jpg"), IMAGE_JPEG);
    EXPECT_EQ(saved.GetWidth(), 521);

    // Undone, the film's poster is the picture it had, kept in the history while the file
    // beside the film is the framed one: that picture is what is framed again.
    frame->Action(ID_EDIT_UNDO)->trigger();
    OnDialog([&](FilmPropertiesDialog& dialog) {
        EXPECT_EQ(dialog.Framer()->Picture().size(), QSize(600, 900));
        EXPECT_TRUE(dialog.WholeBox()->isChecked());
        return int(QDialog::Rejected);
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    frame->Action(ID_EDIT_REDO)->trigger();

    // Framed, or chosen of that shape, there is nothing more to frame.
    OnDialog([&](FilmPropertiesDialog& dialog) {
        EXPECT_FALSE(dialog.FrameButton()->isEnabled());
        user.pictures = {Picture("affiche.png", 114, 197)};
        dialog.ChooseButton()->click();
        EXPECT_TRUE(dialog.Framer()->isHidden());
        EXPECT_FALSE(dialog.FrameButton()->isEnabled());
        return int(QDialog::Rejected);
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
}

}  // namespace
