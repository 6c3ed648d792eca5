// The Options dialog on its own: layout, keyboard, painting, choosers and validation.
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>

#include "AccessibleChecks.h"
#include "OptionsDialogFixture.h"
#include "app/dialogs/ReasonText.h"
#include "platform/FailureReason.h"

using namespace velorine;

namespace {

// The template's 316 units across, as every French text fits its control: nothing grew. Below
// its 205 units, the cover's words make it 241 high.
TEST_F(OptionsDialogTest, ClientAreaPreviewAndSwatchesHaveTheirPixelSizesAt96Dpi) {
    COptionsDialog d(user);
    ASSERT_EQ(d.logicalDpiY(), 96);
    EXPECT_EQ(d.size(), QSize(474, 391));
    EXPECT_EQ(d.windowTitle(), "Options");
    EXPECT_EQ(d.GetDlgItem(IDC_BACKGROUND_PREVIEW)->geometry(), QRect(235, 39, 123, 100));
    for (int swatch = 1003; swatch <= 1025; swatch += 2)
        EXPECT_EQ(d.GetDlgItem(swatch)->size(), QSize(60, 22)) << swatch;
    EXPECT_EQ(Grab(d, IDC_BACKGROUND_PREVIEW).size(), QSize(123, 100));
    EXPECT_EQ(d.GetDlgItem(IDOK)->geometry(), QRect(388, 11, 75, 22));
}

// English words are longer: the dialog grows where they need it, every text shows whole, and no
// two controls run into each other.
TEST_F(OptionsDialogTest, EnglishWordsShowWholeInAWiderDialog) {
    LanguageScope english("en");
    COptionsDialog d(user);
    EXPECT_EQ(d.windowTitle(), "Options");
    EXPECT_GT(d.width(), 474);
    EXPECT_EQ(d.height(), 391);
    EXPECT_EQ(Button(d, IDC_IMAGE_DE_FOND)->text(), "Background Picture");
    std::vector<QWidget*> controls;
    for (QWidget* w : d.findChildren<QWidget*>())
        if (w->parentWidget() == &d && !qobject_cast<QGroupBox*>(w)) controls.push_back(w);
    for (QWidget* w : controls) {
        const QString text = w->property("text").toString().remove(u'&');
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(d.rect().contains(w->geometry()));
        if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) {
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width());
        }
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            EXPECT_LE(box->sizeHint().width(), box->width() + 6);
        }
        for (QWidget* other : controls) {
            if (other == w) continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << other->property("text").toString().toStdString();
        }
    }
    // The preview and the swatches keep their sizes.
    EXPECT_EQ(d.GetDlgItem(IDC_BACKGROUND_PREVIEW)->size(), QSize(123, 100));
}

TEST_F(OptionsDialogTest, ShowsTheTextsAsWritten) {
    COptionsDialog d(user);
    std::set<QString> labels;
    for (QLabel* label : d.findChildren<QLabel*>()) labels.insert(label->text());
    for (const char* text :
         {"Tour Velorine", "Fond Petite Affiche", "Tour Petite Affiche", "Titre Tranche",
          "Titre Dos", "R\u00e9alisateur", "Acteurs", "R\u00e9sun\u00e9", "Ann\u00e9e", "Pays",
          "Genre", "Dur\u00e9e", "Horizontal", "Vertical"})
        EXPECT_EQ(labels.count(QString::fromUtf8(text)), 1u) << text;
    std::set<QString> groups;
    for (QGroupBox* group : d.findChildren<QGroupBox*>()) groups.insert(group->title());
    EXPECT_EQ(groups, (std::set<QString>{"Options Fond", "Mosaique", "Textes de la jaquette"}));
    EXPECT_EQ(Button(d, IDC_IMAGE_DE_FOND)->text(), "Image de Fond");
    EXPECT_EQ(Button(d, IDC_PROBLEME_TITRE)->text(), "Probleme titre");
    EXPECT_EQ(Button(d, IDCANCEL)->text(), "Cancel");
}

TEST_F(OptionsDialogTest, TabOrderIsTheTemplatesFromOkToProblemeTitreThenTheCoverWords) {
    COptionsDialog d(user);
    std::map<QWidget*, int> ids;
    for (int id : {IDOK, IDCANCEL, 1001, 1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018,
                   1020, 1022,     1024, 1026, 1032, 1034, 1035, 1040, 1041, 1042})
        ids[d.GetDlgItem(id)] = id;
    std::vector<int> order;
    QWidget* w = d.GetDlgItem(IDOK);
    do {
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(ids.count(w) ? ids[w] : -1);
        w = w->nextInFocusChain();
    } while (w != d.GetDlgItem(IDOK));
    EXPECT_EQ(order, (std::vector<int>{IDOK, IDCANCEL, 1001, 1004, 1006, 1008, 1010,
                                       1012, 1014,     1016, 1018, 1020, 1022, 1024,
                                       1026, 1032,     1034, 1035, 1040, 1041, 1042}));
}

TEST_F(OptionsDialogTest, ReturnAcceptsFromAnEditBoxAndEscapeCancels) {
    CoverStyle.IsFondImage = 1;
    {
        COptionsDialog d(user);
        d.show();
        Edit(d, IDC_NB_X_MOSAIQUE)->setFocus();
        QTest::keyClick(Edit(d, IDC_NB_X_MOSAIQUE), Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        COptionsDialog d(user);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
}

// The group boxes lie over the check box and the button they frame; clicks go to the window, as
// a user's do, so that they reach whatever lies on top.
TEST_F(OptionsDialogTest, MouseReachesTheControlsInsideTheGroups) {
    COptionsDialog d(user);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const auto clickAt = [&d](int id, QPoint inside) {
        QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {},
                          d.GetDlgItem(id)->mapTo(&d, inside));
    };
    QCheckBox* box = Check(d, IDC_IMAGE_DE_FOND);
    clickAt(IDC_IMAGE_DE_FOND, QPoint(8, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(d.m_bModified, 1);
    clickAt(IDC_BACKGROUND_CHANGE, d.GetDlgItem(IDC_BACKGROUND_CHANGE)->rect().center());
    EXPECT_EQ(user.pictureCurrents.size(), 1u);
}

TEST_F(OptionsDialogTest, TileCountsFromTheProfileAreShownAsTheirLow16Bits) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {10, "10"}, {0, "0"}, {-3, "-3"}, {65537, "1"}, {40000, "-25536"}};
    for (const auto& [count, shown] : cases) {
        CoverStyle.NbXMosaique = count;
        CoverStyle.NbYMosaique = count;
        COptionsDialog d(user);
        EXPECT_EQ(Edit(d, IDC_NB_X_MOSAIQUE)->text(), shown) << count;
        EXPECT_EQ(Edit(d, IDC_NB_Y_MOSAIQUE)->text(), shown) << count;
    }
}

TEST_F(OptionsDialogTest, MosaiqueGroupFollowsTheImageDeFondBox) {
    CoverStyle.IsFondImage = 1;
    COptionsDialog d(user);
    const int group[] = {IDC_MOSAIQUE_GROUP, IDC_HORIZONTAL_LABEL, IDC_VERTICAL_LABEL,
                         IDC_NB_X_MOSAIQUE, IDC_NB_Y_MOSAIQUE};
    for (int id : group) EXPECT_TRUE(d.GetDlgItem(id)->isEnabled()) << id;
    Button(d, IDC_IMAGE_DE_FOND)->click();
    for (int id : group) EXPECT_FALSE(d.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(d.m_style.IsFondImage, 1) << "reaches m_style only on OK";
    Button(d, IDC_IMAGE_DE_FOND)->click();
    for (int id : group) EXPECT_TRUE(d.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(d.m_bModified, 1) << "back as it was, still a change";
}

TEST_F(OptionsDialogTest, PreviewShowsColourDiagonalsOrThePictureStretched) {
    CoverStyle.CouleurFondVelorine = RGB(10, 20, 200);
    COptionsDialog d(user);
    QImage preview = Grab(d, IDC_BACKGROUND_PREVIEW);
    for (QPoint p : {QPoint(0, 0), QPoint(122, 99), QPoint(60, 20)})
        EXPECT_EQ(PixelAt(preview, p.x(), p.y()), RGB(10, 20, 200)) << p.x() << "," << p.y();

    Button(d, IDC_IMAGE_DE_FOND)->click();
    preview = Grab(d, IDC_BACKGROUND_PREVIEW);
    // Both diagonals, corner to corner, in the default black pen.
    for (int x : {0, 30, 61, 90, 121}) {
        const int down = x * 99 / 122, up = 99 - down;
        for (int y : {down, up}) {
            bool black = false;
            for (int dy = -1; dy <= 1; ++dy)
                black |= y + dy >= 0 && y + dy < 100 && PixelAt(preview, x, y + dy) == 0;
            EXPECT_TRUE(black) << x << "," << y;
        }
    }
    EXPECT_NE(PixelAt(preview, 61, 10), 0u);
    EXPECT_NE(PixelAt(preview, 61, 10), RGB(10, 20, 200));

    user.pictures.push_back(WriteQuadrants("quadrants.gif"));
    Button(d, IDC_BACKGROUND_CHANGE)->click();
    ASSERT_TRUE(d.m_image.IsValid());
    preview = Grab(d, IDC_BACKGROUND_PREVIEW);
    EXPECT_EQ(PixelAt(preview, 2, 2), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(preview, 120, 2), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(preview, 2, 97), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(preview, 120, 97), RGB(255, 255, 0));

    Button(d, IDC_IMAGE_DE_FOND)->click();
    EXPECT_EQ(PixelAt(Grab(d, IDC_BACKGROUND_PREVIEW), 2, 2), RGB(10, 20, 200));
    EXPECT_TRUE(d.m_image.IsValid()) << "unticking keeps the picture";
}

TEST_F(OptionsDialogTest, StartsFromTheBackgroundPictureReadAgain) {
    const std::string path = WriteQuadrants("start.gif");
    BackgroundImage.Load(path, IMAGE_UNKNOWN);
    ASSERT_TRUE(BackgroundImage.IsValid());
    CoverStyle.IsFondImage = 1;
    COptionsDialog d(user);
    EXPECT_TRUE(d.m_image.IsValid());
    EXPECT_EQ(d.m_image.GetFileName(), path);
    EXPECT_NE(d.m_image.GetImpl(), BackgroundImage.GetImpl());
    EXPECT_EQ(PixelAt(Grab(d, IDC_BACKGROUND_PREVIEW), 120, 97), RGB(255, 255, 0));
}

TEST_F(OptionsDialogTest, AStoredPathWithoutPictureGivesAnEmptyImage) {
    BackgroundImage.Load(scratch.File("missing.gif"), IMAGE_UNKNOWN);
    COptionsDialog d(user);
    EXPECT_FALSE(d.m_image.IsValid());
    EXPECT_EQ(d.m_image.GetFileName(), "");
    EXPECT_EQ(d.m_image.GetType(), IMAGE_UNKNOWN);
}

TEST_F(OptionsDialogTest, SharedChangeButtonChoosesAPictureOrTheBackgroundColour) {
    CoverStyle.CouleurFondVelorine = RGB(1, 2, 3);
    COptionsDialog d(user);
    user.colours.push_back(RGB(200, 100, 50));
    Button(d, IDC_BACKGROUND_CHANGE)->click();
    EXPECT_EQ(user.colourInitials, (std::vector<COLORREF>{RGB(1, 2, 3)}));
    EXPECT_EQ(d.m_style.CouleurFondVelorine, RGB(200, 100, 50));
    EXPECT_EQ(PixelAt(Grab(d, IDC_BACKGROUND_PREVIEW), 5, 5), RGB(200, 100, 50));
    EXPECT_TRUE(user.pictureCurrents.empty());

    Button(d, IDC_IMAGE_DE_FOND)->click();
    const std::string first = WriteQuadrants("first.gif");
    user.pictures.push_back(first);
    Button(d, IDC_BACKGROUND_CHANGE)->click();
    Button(d, IDC_BACKGROUND_CHANGE)->click();  // cancelled
    // Without a background yet, from the home folder; then from the picture chosen.
    EXPECT_EQ(user.pictureCurrents,
              (std::vector<std::string>{QDir::homePath().toStdString(), first}));
    EXPECT_EQ(user.pictureFilters.at(0),
              "Fichiers BMP (*.bmp)|*.bmp|Fichiers JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Fichiers GIF "
              "(*.gif)|*.gif|Fichiers PNG (*.png)|*.png|Tous les Fichiers (*.*)|*.*||");
    EXPECT_EQ(d.m_image.GetFileName(), first);
    EXPECT_EQ(d.m_image.GetType(), IMAGE_GIF);
    EXPECT_EQ(user.colourInitials.size(), 1u);
}

// A picture that cannot be used is refused with the reason, in French, and the dialog keeps the
// one it had: the same picture shown, under its own name.
TEST_F(OptionsDialogTest, APictureThatCannotBeUsedIsRefusedAndTheOldOneKept) {
    const std::string damaged = scratch.File("damaged.gif");
    WriteBytes(damaged, "GIF89a\x02");
    // A 65535 x 65535 picture: the screen and the image of a small one made that large.
    std::string huge = ReadBytes(WriteQuadrants("huge.gif"));
    const std::size_t image = 13 + (std::size_t(3) << ((std::uint8_t(huge[10]) & 7) + 1));
    for (const std::size_t at : {std::size_t(6), image + 5})
        huge.replace(at, 4, "\xFF\xFF\xFF\xFF");
    WriteBytes(scratch.File("huge.gif"), huge);
    std::vector<COLORREF> stripes;
    for (int i = 0; i < 40 * 40; ++i) stripes.push_back(RGB(i % 7 * 30, i % 5 * 50, i % 3 * 90));
    const std::string whole = ReadBytes(WriteGif("truncated.gif", 40, 40, stripes));
    WriteBytes(scratch.File("truncated.gif"), whole.substr(0, whole.size() / 2));
    ASSERT_EQ(mkfifo(scratch.File("tube.gif").c_str(), 0600), 0);
    WriteBytes(scratch.File("affiche.jpg"), "ceci n'est pas un JPEG");

    const struct {
        std::string path;
        std::optional<FailureReason> reason;  // nothing: any reason the reader gives
    } cases[] = {
        {scratch.File("missing.gif"), SystemFailure(ENOENT)},
        {scratch.File("tube.gif"), SystemFailure(kNotRegularFile)},
        {scratch.File("huge.gif"), std::nullopt},
        {scratch.File("truncated.gif"), std::nullopt},
        {damaged, std::nullopt},
        {WriteQuadrants("picture.txt"), UnknownPictureTypeFailure("txt")},
        // The JPEG reader, refusing a file, would keep the pixels it held.
        {scratch.File("affiche.jpg"), std::nullopt},
    };
    const std::string good = WriteQuadrants("good.gif");
    const std::string poster = SourcePath("examples/le-voyage.jpg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const bool jpeg = c.path.ends_with(".jpg");
        user.asked.clear();
        COptionsDialog d(user);
        Button(d, IDC_IMAGE_DE_FOND)->click();
        user.pictures = {jpeg ? poster : good, c.path};
        Button(d, IDC_BACKGROUND_CHANGE)->click();
        ASSERT_TRUE(d.m_image.IsValid());
        const QImage before = Grab(d, IDC_BACKGROUND_PREVIEW);
        d.m_bModified = 0;
        Button(d, IDC_BACKGROUND_CHANGE)->click();

        ASSERT_EQ(user.asked.size(), 1u);
        EXPECT_EQ(user.asked[0].caption, "Velorine");
        EXPECT_EQ(user.asked[0].type, MB_OK);
        const std::string prefix = "Impossible d'utiliser l'image « " + c.path + " » comme fond.\n";
        EXPECT_EQ(user.asked[0].text.substr(0, prefix.size()), prefix);
        const std::string reason = user.asked[0].text.substr(prefix.size());
        if (c.reason) {
            EXPECT_EQ(reason, ReasonText(*c.reason).toStdString());
        } else {
            EXPECT_FALSE(reason.empty());
        }
        EXPECT_TRUE(d.m_image.IsValid());
        EXPECT_EQ(d.m_image.GetFileName(), jpeg ? poster : good);
        EXPECT_EQ(Grab(d, IDC_BACKGROUND_PREVIEW), before);
        EXPECT_EQ(d.m_bModified, 0);
    }
}

TEST_F(OptionsDialogTest, EachRowChangesItsOwnColour) {
    struct Row {
        int button, swatch;
        COLORREF CoverStyleRecord::*field;
    };
    const Row rows[] = {
        {1004, 1003, &CoverStyleRecord::CouleurTourVelorine},
        {1006, 1005, &CoverStyleRecord::CouleurFondPetiteAffiche},
        {1008, 1007, &CoverStyleRecord::CouleurTourPetiteAffiche},
        {1010, 1009, &CoverStyleRecord::CouleurTitreTranche},
        {1012, 1011, &CoverStyleRecord::CouleurTitre},
        {1014, 1013, &CoverStyleRecord::CouleurRealisateur},
        {1016, 1015, &CoverStyleRecord::CouleurActeurs},
        {1018, 1017, &CoverStyleRecord::CouleurResume},
        {1020, 1019, &CoverStyleRecord::CouleurAnnee},
        {1022, 1021, &CoverStyleRecord::CouleurPays},
        {1024, 1023, &CoverStyleRecord::CouleurType},
        {1026, 1025, &CoverStyleRecord::CouleurDuree},
    };
    int n = 0;
    for (const Row& row : rows) CoverStyle.*row.field = RGB(0, 0, std::uint8_t(++n));
    for (const Row& row : rows) {
        COptionsDialog d(user);
        user.colourInitials.clear();
        user.colours.push_back(RGB(250, 128, 7));
        Button(d, row.button)->click();
        EXPECT_EQ(user.colourInitials, (std::vector<COLORREF>{CoverStyle.*row.field}))
            << row.button;
        CoverStyleRecord edited = CoverStyle;
        CopyOptionsStyle(d.m_style, edited);
        CoverStyleRecord expected = CoverStyle;
        expected.*row.field = RGB(250, 128, 7);
        EXPECT_EQ(edited, expected) << row.button;
        const QImage swatch = Grab(d, row.swatch);
        EXPECT_EQ(PixelAt(swatch, 0, 0), RGB(250, 128, 7)) << row.swatch;
        EXPECT_EQ(PixelAt(swatch, 59, 21), RGB(250, 128, 7)) << row.swatch;
        EXPECT_EQ(d.m_bModified, 1);
    }
}

TEST_F(OptionsDialogTest, CancelledChooserChangesNothing) {
    COptionsDialog d(user);
    Button(d, 1004)->click();
    Button(d, IDC_BACKGROUND_CHANGE)->click();
    Button(d, IDC_IMAGE_DE_FOND)->click();
    d.m_bModified = 0;
    Button(d, IDC_BACKGROUND_CHANGE)->click();
    EXPECT_EQ(user.colourInitials.size(), 2u);
    EXPECT_EQ(user.pictureCurrents.size(), 1u);
    EXPECT_EQ(d.m_bModified, 0);
    EXPECT_FALSE(d.m_image.IsValid());
}

// Every change repaints the whole dialog, not only the control that changed.
TEST_F(OptionsDialogTest, AColourChangeRepaintsEverySwatchAndThePreview) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    };
    COptionsDialog d(user);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    PaintCounter last, preview;
    d.GetDlgItem(1025)->installEventFilter(&last);
    d.GetDlgItem(IDC_BACKGROUND_PREVIEW)->installEventFilter(&preview);
    QApplication::processEvents();
    last.paints = preview.paints = 0;
    user.colours.push_back(RGB(1, 1, 1));
    Button(d, 1004)->click();
    QApplication::processEvents();
    EXPECT_GT(last.paints, 0);
    EXPECT_GT(preview.paints, 0);
}

struct CountCase {
    const char* x;
    const char* y;
    bool ticked;
    const char* message;  // null: accepted
    int focus;            // the box that gets the focus back
};

TEST_F(OptionsDialogTest, OkRefusesTileCountsThatAreNotWholeNumbersFrom1To100) {
    const char* range = "Tapez un nombre entier compris entre 1 et 100.";
    const char* whole = "Tapez un nombre entier.";
    const CountCase cases[] = {
        {"1", "100", true, nullptr, 0},
        {"0", "10", true, range, IDC_NB_X_MOSAIQUE},
        {"10", "101", true, range, IDC_NB_Y_MOSAIQUE},
        {"-4", "10", true, range, IDC_NB_X_MOSAIQUE},
        {"abc", "10", true, whole, IDC_NB_X_MOSAIQUE},
        {"10", "", true, whole, IDC_NB_Y_MOSAIQUE},
        {"12a", "10", true, whole, IDC_NB_X_MOSAIQUE},
        {"70000", "10", true, whole, IDC_NB_X_MOSAIQUE},
        {"65537", "10", true, whole, IDC_NB_X_MOSAIQUE},
        {"0", "0", false, range, IDC_NB_X_MOSAIQUE},  // checked while the group is disabled
        {" 7 ", "8", false, nullptr, 0},
    };
    for (const CountCase& c : cases) {
        user.asked.clear();
        CoverStyle.IsFondImage = c.ticked;
        COptionsDialog d(user);
        d.show();
        Edit(d, IDC_NB_X_MOSAIQUE)->setText(c.x);
        Edit(d, IDC_NB_Y_MOSAIQUE)->setText(c.y);
        Button(d, 1004)->click();  // a colour chooser, cancelled: the dialog keeps its edits
        const int result = PressOk(d);
        if (!c.message) {
            EXPECT_EQ(result, QDialog::Accepted) << c.x << " " << c.y;
            EXPECT_TRUE(user.asked.empty()) << c.x << " " << c.y;
            continue;
        }
        EXPECT_EQ(result, QDialog::Rejected) << c.x << " " << c.y;
        EXPECT_TRUE(d.isVisible()) << c.x << " " << c.y;
        ASSERT_EQ(user.asked.size(), 1u) << c.x << " " << c.y;
        EXPECT_EQ(user.asked[0].text, c.message) << c.x << " " << c.y;
        EXPECT_EQ(user.asked[0].caption, "Velorine");
        EXPECT_EQ(user.asked[0].type, MB_OK);
        if (c.ticked) {
            EXPECT_EQ(d.focusWidget(), d.GetDlgItem(c.focus)) << c.x << " " << c.y;
        }
        EXPECT_EQ(Edit(d, IDC_NB_X_MOSAIQUE)->text(), c.x);
    }
}

TEST_F(OptionsDialogTest, EditBoxesTakeOnlyDigitsFromTheKeyboard) {
    CoverStyle.IsFondImage = 1;
    COptionsDialog d(user);
    d.show();
    QLineEdit* edit = Edit(d, IDC_NB_X_MOSAIQUE);
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, "4x-2");
    EXPECT_EQ(edit->text(), "42");
}

TEST_F(OptionsDialogTest, AScreenReaderHearsEachControlByItsOwnName) {
    CoverStyle.CouleurTourVelorine = RGB(1, 2, 3);
    COptionsDialog d(user);
    // The keyboard's stops, the swatches and the preview: each named, no two alike, so the
    // thirteen "Change" buttons are told apart.
    std::vector<int> ids = {IDOK,
                            IDCANCEL,
                            IDC_BACKGROUND_CHANGE,
                            IDC_BACKGROUND_PREVIEW,
                            IDC_IMAGE_DE_FOND,
                            IDC_NB_X_MOSAIQUE,
                            IDC_NB_Y_MOSAIQUE,
                            IDC_PROBLEME_TITRE};
    for (int row = 0; row < 12; ++row)
        ids.insert(ids.end(), {IDC_FIRST_SWATCH + 2 * row, IDC_FIRST_COLOUR_CHANGE + 2 * row});
    std::set<QString> names;
    for (const int id : ids) {
        const QString name = AccessibleName(d.GetDlgItem(id));
        EXPECT_FALSE(name.isEmpty()) << id;
        EXPECT_TRUE(names.insert(name).second) << id << " " << name.toStdString();
    }

    // A row's "Change" by its label, which is its label for the reader too, and its colour.
    QWidget* change = d.GetDlgItem(IDC_FIRST_COLOUR_CHANGE);
    EXPECT_EQ(AccessibleName(change), "Changer la couleur « Tour Velorine »");
    EXPECT_EQ(AccessibleLabels(change), QStringList{"Tour Velorine"});
    EXPECT_EQ(AccessibleDescription(change), "rouge 1, vert 2, bleu 3");
    QWidget* swatch = d.GetDlgItem(IDC_FIRST_SWATCH);
    EXPECT_EQ(Accessible(swatch)->role(), QAccessible::Graphic);
    EXPECT_EQ(AccessibleName(swatch), "Couleur « Tour Velorine »");
    EXPECT_EQ(AccessibleDescription(swatch), "rouge 1, vert 2, bleu 3");
    user.colours.push_back(RGB(250, 128, 7));
    Button(d, IDC_FIRST_COLOUR_CHANGE)->click();
    EXPECT_EQ(AccessibleDescription(swatch), "rouge 250, vert 128, bleu 7");

    // The counts by the labels beside them.
    EXPECT_EQ(AccessibleName(Edit(d, IDC_NB_X_MOSAIQUE)), "Horizontal");
    EXPECT_EQ(AccessibleLabels(Edit(d, IDC_NB_Y_MOSAIQUE)), QStringList{"Vertical"});
    EXPECT_NE(AccessibleDescription(Edit(d, IDC_NB_X_MOSAIQUE)).indexOf("de 1 à 100"), -1);

    // The background's "Change" says what it changes.
    QWidget* background = d.GetDlgItem(IDC_BACKGROUND_CHANGE);
    EXPECT_EQ(AccessibleName(background), "Changer la couleur de fond");
    EXPECT_EQ(AccessibleDescription(d.GetDlgItem(IDC_BACKGROUND_PREVIEW)),
              "rouge 0, vert 0, bleu 0");
    Check(d, IDC_IMAGE_DE_FOND)->click();
    EXPECT_EQ(AccessibleName(background), "Changer l'image de fond");
    EXPECT_EQ(AccessibleDescription(background), "aucune image");
}

}  // namespace
