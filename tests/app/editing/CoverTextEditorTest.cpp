// Texts edited on the cover itself: the editor where the text is drawn in every zoom mode, the
// cover following what is typed, Return, Escape, Tab and Shift+Tab, the dialog's rules beside
// the box, the pointer, the double click, and each text kept as one step.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "EditingFixture.h"
#include "app/document/FilmHistory.h"
#include "app/document/VelorineView.h"
#include "app/editing/CoverTextEditor.h"

using namespace velorine;

namespace {

class CoverTextEditorTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        film = OpenKate();
        view = frame->ActiveMdiChild()->View();
        editor = view->findChild<CoverTextEditor*>();
        ASSERT_NE(editor, nullptr);
    }
    // Where field's box (or the spine's title) is shown in the viewport.
    QRectF Box(FilmField field, bool spine = false) const {
        for (const CoverTextPlace& place : CoverTextPlaces(view->ScreenPageSetup().layout))
            if (place.field == field && place.spine == spine) return editor->Shown(place.box);
        ADD_FAILURE() << "no place";
        return {};
    }
    void Click(FilmField field, bool spine = false) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          Box(field, spine).center().toPoint());
    }
    QLineEdit* Line() const { return qobject_cast<QLineEdit*>(editor->Editor()); }
    QPlainTextEdit* Text() const { return qobject_cast<QPlainTextEdit*>(editor->Editor()); }
    // A key pressed where the text is edited.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(editor->Editor(), Qt::Key(key), modifiers);
        Settle();
    }
    int Steps() const { return film->History().Stack().count(); }

    FilmDocument* film = nullptr;
    CVelorineView* view = nullptr;
    CoverTextEditor* editor = nullptr;
};

// The summary's yellow, as the view paints it, lies within the place the editor gives its box,
// in each mode; a click there edits the summary.
TEST_F(CoverTextEditorTest, TheBoxesAreWhereTheCoverDrawsThemInEveryMode) {
    frame->resize(1100, 800);
    Settle();
    struct Mode {
        const char* name;
        std::function<void()> set;
    };
    const Mode modes[] = {
        {"taille réelle", [&] { frame->Zoom().SetPhysicalSize(); }},
        {"ajustée", [&] { frame->Zoom().SetFit(); }},
        {"400 % défilée",
         [&] {
             frame->Zoom().SetZoom(400);
             Settle();
             // The summary's box from near the window's top left corner.
             const QPointF corner = Box(FilmField::Summary).topLeft() - QPointF(20, 20);
             QScrollBar* across = view->horizontalScrollBar();
             QScrollBar* down = view->verticalScrollBar();
             across->setValue(across->value() + int(corner.x()));
             down->setValue(down->value() + int(corner.y()));
             ASSERT_GT(across->value(), 0);
         }},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        mode.set();
        Settle();
        const QImage shown = view->viewport()->grab().toImage();
        const QRectF box = Box(FilmField::Summary).adjusted(-2, -2, 2, 2);
        int inside = 0, outside = 0;
        QRectF yellow;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                if (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) > 60) continue;
                const QPointF at = QPointF(x, y) / shown.devicePixelRatio();
                ++(box.contains(at) ? inside : outside);
                yellow |= QRectF(at, QSizeF(1, 1));
            }
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
        // The summary starts at its box's top left corner (or where the window cuts it).
        EXPECT_LT(yellow.top() - std::max(0.0, box.top()), box.height() / 8);
        EXPECT_LT(yellow.left() - std::max(0.0, box.left()), box.width() / 20);
        Click(FilmField::Summary);
        ASSERT_NE(Text(), nullptr);
        EXPECT_EQ(editor->Editing()->field, FilmField::Summary);
        EXPECT_TRUE(Box(FilmField::Summary).intersects(Text()->geometry()));
        Key(Qt::Key_Escape);
    }
}

// The pointer shows where a click edits; a double click on a text edits it, elsewhere it opens
// the properties.
TEST_F(CoverTextEditorTest, ThePointerAndTheDoubleClick) {
    const auto hover = [&](QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        return view->viewport()->cursor().shape();
    };
    EXPECT_EQ(hover(Box(FilmField::Year).center()), Qt::IBeamCursor);
    EXPECT_EQ(hover(Box(FilmField::Title, true).center()), Qt::IBeamCursor);
    const QRectF cover = view->CoverInViewport();
    const QPoint front(int(cover.right() - cover.width() / 10), int(cover.center().y()));
    EXPECT_EQ(hover(front), Qt::ArrowCursor);

    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       Box(FilmField::Genre).center().toPoint());
    EXPECT_TRUE(user.modalTitles.empty());
    EXPECT_NE(Line(), nullptr);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, front);
    EXPECT_EQ(user.modalTitles, std::vector<QString>({"Propriétés du film"}));
    EXPECT_EQ(editor->Editor(), nullptr);
}

// The cover follows what is typed; Return keeps it as a step of its own, Escape puts it back.
TEST_F(CoverTextEditorTest, ReturnKeepsEscapePutsBack) {
    Click(FilmField::Title);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->text(), "Kate & Leopold");
    EXPECT_TRUE(Box(FilmField::Title).intersects(Line()->geometry()));
    const int updates = view->UpdateCount();
    Line()->setText("Tom & Jerry");
    EXPECT_EQ(film->Doc().m_strTitre, "Tom && Jerry");
    EXPECT_GT(view->UpdateCount(), updates);
    EXPECT_EQ(Steps(), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(editor->Editor(), nullptr);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(film->History().Stack().undoText(), "Modifier le titre");
    EXPECT_EQ(frame->windowTitle(), "Velorine - Kate.Film*");

    Click(FilmField::Year);
    Line()->selectAll();
    QTest::keyClicks(Line(), "1999");
    EXPECT_EQ(film->Doc().m_strAnnee, "1999");
    Key(Qt::Key_Escape);
    EXPECT_EQ(editor->Editor(), nullptr);
    EXPECT_EQ(film->Doc().m_strAnnee, "2001");
    EXPECT_EQ(Steps(), 1);

    // Editing the same text again makes the same step.
    Click(FilmField::Title);
    Line()->setText("Tom et Jerry");
    Key(Qt::Key_Enter);
    EXPECT_EQ(Steps(), 1);
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(film->Doc().m_strTitre, "Kate && Leopold");
}

// Tab and Shift+Tab keep the text and go to the next or previous one, round the eight; the
// spine's title is the title.
TEST_F(CoverTextEditorTest, TabAndShiftTabGoFromTextToText) {
    // Large enough for the spine's whole title room, which the editor then spans.
    frame->resize(1100, 800);
    Settle();
    Click(FilmField::Title, true);
    ASSERT_NE(Line(), nullptr);
    EXPECT_TRUE(editor->Editing()->spine);
    EXPECT_EQ(Line()->text(), "Kate & Leopold");
    EXPECT_NEAR(Line()->geometry().center().x(), Box(FilmField::Title, true).center().x(), 2);
    std::vector<FilmField> visited;
    for (int i = 0; i < 8; ++i) {
        Key(Qt::Key_Tab);
        visited.push_back(editor->Editing()->field);
    }
    EXPECT_EQ(visited,
              std::vector<FilmField>({FilmField::Director, FilmField::Year, FilmField::Country,
                                      FilmField::Genre, FilmField::Duration, FilmField::Cast,
                                      FilmField::Summary, FilmField::Title}));
    EXPECT_FALSE(editor->Editing()->spine);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(editor->Editing()->field, FilmField::Summary);
    // Gone to by Tab, the text is selected: typing replaces it.
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Text()->textCursor().selectedText(), "");
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->selectedText(), "118 mn");
    QTest::keyClicks(Line(), "90 mn");
    Key(Qt::Key_Tab);
    EXPECT_EQ(film->Doc().m_strDuree, "90 mn");
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(film->History().Stack().undoText(), "Modifier la durée");
}

// As in the dialog: the cast one name a line (Return starts one, Ctrl+Return keeps), the summary
// one paragraph, what cannot be stored said and not kept, what will not print said.
TEST_F(CoverTextEditorTest, TheDialogsRulesBesideTheBox) {
    Click(FilmField::Cast);
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->toPlainText(), "Meg Ryan\nHugh Jackman");
    Text()->moveCursor(QTextCursor::End);
    Key(Qt::Key_Return);
    QTest::keyClicks(Text(), "Liev; Schreiber");
    ASSERT_NE(editor->Editor(), nullptr);
    EXPECT_TRUE(editor->Notes()->isVisible());
    EXPECT_EQ(editor->Notes()->text(),
              "Ligne 3 : Un nom ne peut pas contenir « ; », qui sépare les acteurs dans le "
              "fichier.");
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_NE(editor->Editor(), nullptr);                 // not kept
    for (int i = 0; i < 11; ++i) Key(Qt::Key_Backspace);  // "; Schreiber"
    QTest::keyClicks(Text(), " Schreiber");
    EXPECT_FALSE(editor->Notes()->isVisible());
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(editor->Editor(), nullptr);
    EXPECT_EQ(film->Edit().Texts().cast,
              std::vector<std::string>({"Meg Ryan", "Hugh Jackman", "Liev Schreiber"}));

    Click(FilmField::Summary);
    Text()->setPlainText("Un duc\ntombe.");
    EXPECT_EQ(film->Doc().m_strResume, "Un duc tombe.");
    Key(Qt::Key_Escape);

    Click(FilmField::Country);
    Line()->setText("日本");
    QTRY_VERIFY(editor->Notes()->text().contains("Windows-1252"));
    Key(Qt::Key_Return);
    EXPECT_EQ(editor->Editor(), nullptr);  // it prints "?" but is stored
}

// A text edited on the cover and saved changes only its line of the film; saving or undoing
// while a text is typed keeps it first.
TEST_F(CoverTextEditorTest, SavedOnlyItsLineChanges) {
    Click(FilmField::Genre);
    Line()->setText("Drame");
    Key(Qt::Key_Return);
    frame->Action(ID_FILE_SAVE)->trigger();
    std::string expected = kKateFilm;
    expected.replace(expected.find("Com\xE9"
                                   "die"),
                     7, "Drame");
    EXPECT_EQ(ReadBytes(scratch.File("Kate.Film")), expected);

    Click(FilmField::Year);
    Line()->setText("1999");
    frame->Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(editor->Editor(), nullptr);
    EXPECT_NE(ReadBytes(scratch.File("Kate.Film")).find("\r\n1999\r\n"), std::string::npos);
    EXPECT_FALSE(film->IsModified());

    Click(FilmField::Year);
    Line()->setText("1888");
    frame->Action(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(editor->Editor(), nullptr);
    EXPECT_EQ(film->Doc().m_strAnnee, "1999");
    frame->Action(ID_EDIT_REDO)->trigger();
    EXPECT_EQ(film->Doc().m_strAnnee, "1888");
}

}  // namespace
