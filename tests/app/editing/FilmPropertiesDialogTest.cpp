// The film-properties dialog: its fields show the texts as printed, every change redraws the
// film's windows at once, what cannot be stored is said on its field, and Cancel puts back what
// was there, the poster included.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <set>

#include "AccessibleChecks.h"
#include "EditingFixture.h"
#include "app/document/ChildFrame.h"
#include "app/document/VelorineView.h"
#include "image/ImageObject.h"

using namespace velorine;

namespace {

using FilmPropertiesTest = EditingTest;

// The letter after the '&' of a label or button.
std::optional<QChar> Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    if (at < 0 || at + 1 >= text.size()) return std::nullopt;
    return text[at + 1].toLower();
}

TEST_F(FilmPropertiesTest, FieldsShowTheTextsAsPrintedWithLabelsOfTheirOwn) {
    FilmDocument* film = OpenKate();
    FilmPropertiesDialog dialog(*film, user, frame);
    EXPECT_EQ(dialog.windowTitle(), "Propriétés du film");
    EXPECT_EQ(dialog.LineField(FilmField::Title)->text(), "Kate & Leopold");
    EXPECT_EQ(dialog.LineField(FilmField::Director)->text(), "J&acques Tati");  // no "Film de "
    EXPECT_EQ(dialog.LineField(FilmField::Country)->text(), "États-Unis");
    EXPECT_EQ(dialog.LineField(FilmField::Genre)->text(), "Comédie");
    EXPECT_EQ(dialog.TextField(FilmField::Cast)->toPlainText(), "Meg Ryan\nHugh Jackman");
    EXPECT_EQ(dialog.TextField(FilmField::Summary)->toPlainText(),
              "Un duc tombe dans le New York de 2001.");

    // Each label names its field; no two labels or buttons answer the same letter.
    QStringList labels;
    std::set<QChar> letters;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->buddy() && label->text() != "Affiche") continue;
        labels << label->text();
        if (const auto letter = Mnemonic(label->text())) {
            EXPECT_TRUE(letters.insert(*letter).second) << label->text().toStdString();
        }
    }
    EXPECT_EQ(labels, QStringList({"&Titre", "&Réalisateur", "A&nnée", "&Pays", "&Genre", "&Durée",
                                   "A&cteurs", "Ré&sumé", "Affiche"}));
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (const auto letter = Mnemonic(button->text())) {
            EXPECT_TRUE(letters.insert(*letter).second) << button->text().toStdString();
        }
    }
    EXPECT_EQ(dialog.ChooseButton()->text(), "C&hoisir...");
    EXPECT_EQ(dialog.RemoveButton()->text(), "Ret&irer");

    // Tab goes down the fields, then to the poster's buttons, OK and Cancel.
    std::vector<QWidget*> order;
    QWidget* at = dialog.Field(FilmField::Title);
    for (int i = 0; i < 12; ++i, at = at->nextInFocusChain()) {
        while (!(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
        order.push_back(at);
    }
    std::vector<QWidget*> expected;
    for (FilmField field : kFilmFields) expected.push_back(dialog.Field(field));
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    expected.insert(expected.end(),
                    {dialog.ChooseButton(), dialog.RemoveButton(),
                     box->button(QDialogButtonBox::Ok), box->button(QDialogButtonBox::Cancel)});
    EXPECT_EQ(order, expected);

    // A 1366 x 768 screen holds it, with room for its frame and a panel.
    EXPECT_LE(dialog.sizeHint().width(), 1366 - 40);
    EXPECT_LE(dialog.sizeHint().height(), 768 - 100);
    // Shown and left as it was, it changes nothing.
    EXPECT_FALSE(film->IsModified());
    EXPECT_EQ(dialog.TypedTexts(), film->Edit().Original().Texts());
}

TEST_F(FilmPropertiesTest, EveryChangeRedrawsEveryWindowOfTheFilmAtOnce) {
    FilmDocument* film = OpenKate();
    frame->OnWindowNew();
    const std::vector<CChildFrame*> windows = FramesOf(*film);
    ASSERT_EQ(windows.size(), 2u);
    FilmPropertiesDialog dialog(*film, user, frame);
    const int before = windows[0]->View()->UpdateCount();

    Type(dialog, FilmField::Title, "Tom & Jerry");
    EXPECT_EQ(film->Doc().m_strTitre, "Tom && Jerry");
    EXPECT_EQ(windows[0]->View()->UpdateCount(), before + 1);
    EXPECT_EQ(windows[1]->View()->UpdateCount(), before + 1);
    Settle();
    EXPECT_EQ(windows[0]->windowTitle(), "Kate.Film*:1");
    EXPECT_EQ(frame->windowTitle(), "Velorine - Kate.Film*");

    // Only its line changes: the director's hand-made underline stays as it was read.
    EXPECT_EQ(film->Edit().Write().bytes, "Tom && Jerry" + kKateFilm.substr(15));

    Type(dialog, FilmField::Director, "Agnès Varda");
    EXPECT_EQ(film->Doc().m_strRealisateur, "Film de Agn\xE8s Varda");
    Type(dialog, FilmField::Cast, "Meg Ryan\nHugh Jackman\nLiev Schreiber");
    EXPECT_EQ(film->Doc().m_strActeurs, "Avec...\nMeg Ryan\nHugh Jackman\nLiev Schreiber");
    // The summary is one line of the file: a line break typed in it prints as a space.
    Type(dialog, FilmField::Summary, "Un duc\ntombe.");
    EXPECT_EQ(film->Doc().m_strResume, "Un duc tombe.");

    // Back as it was, the film is no longer modified.
    Type(dialog, FilmField::Title, "Kate & Leopold");
    Type(dialog, FilmField::Director, "J&acques Tati");
    Type(dialog, FilmField::Cast, "Meg Ryan\nHugh Jackman");
    Type(dialog, FilmField::Summary, "Un duc tombe dans le New York de 2001.");
    EXPECT_FALSE(film->IsModified());
    Settle();
    EXPECT_EQ(windows[0]->windowTitle(), "Kate.Film:1");
}

TEST_F(FilmPropertiesTest, CancelPutsBackTextsAndPosterAndOkKeepsThem) {
    FilmDocument* film = app->OpenDocumentFile(ExampleFilm());
    ASSERT_NE(film, nullptr);
    const CImageObject* poster = film->Doc().m_pAffiche.get();
    ASSERT_NE(poster, nullptr);
    const FilmRecord record = film->Doc();
    user.pictures = {Picture("rouge.png", 40, 60)};

    OnDialog([&](FilmPropertiesDialog& dialog) {
        Type(dialog, FilmField::Title, "Autre titre");
        dialog.ChooseButton()->click();
        EXPECT_NE(film->Doc().m_pAffiche.get(), poster);
        EXPECT_EQ(film->Doc().m_pAffiche->GetWidth(), 40);
        dialog.RemoveButton()->click();
        EXPECT_EQ(film->Doc().m_pAffiche, nullptr);
        dialog.show();
        QTest::keyClick(dialog.Field(FilmField::Title), Qt::Key_Escape);
        return dialog.result();
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    EXPECT_EQ(user.modalTitles.size(), 1u);
    EXPECT_TRUE(SameRecord(film->Doc(), record));
    EXPECT_EQ(film->Doc().m_pAffiche.get(), poster);
    EXPECT_EQ(film->PosterChange().change, PosterEdit::Change::None);
    EXPECT_FALSE(film->IsModified());

    // Return in a one-line field is OK: the changes stay.
    OnDialog([&](FilmPropertiesDialog& dialog) {
        Type(dialog, FilmField::Year, "1980");
        dialog.show();
        QTest::keyClick(dialog.Field(FilmField::Year), Qt::Key_Return);
        return dialog.result();
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    EXPECT_EQ(film->Doc().m_strAnnee, "1980");
    EXPECT_TRUE(film->IsModified());

    // Ctrl+Return in a box, where Return starts a line, is OK too.
    OnDialog([&](FilmPropertiesDialog& dialog) {
        Type(dialog, FilmField::Genre, "Drame");
        dialog.show();
        QTest::keyClick(dialog.Field(FilmField::Cast), Qt::Key_Return, Qt::ControlModifier);
        return dialog.result();
    });
    frame->Action(ID_FILM_PROPERTIES)->trigger();
    EXPECT_EQ(user.modalTitles.size(), 3u);
    EXPECT_EQ(film->Doc().m_strType, "Drame");
}

TEST_F(FilmPropertiesTest, DoubleClickInTheViewOpensTheProperties) {
    OpenKate();
    // On the part of the view that shows the cover, as a pointer would.
    QTest::mouseDClick(frame->ActiveMdiChild()->View()->viewport(), Qt::LeftButton);
    EXPECT_EQ(user.modalTitles, std::vector<QString>({"Propriétés du film"}));
}

TEST_F(FilmPropertiesTest, WhatCannotBeStoredIsSaidOnItsFieldAndOkWaits) {
    FilmDocument* film = OpenKate();
    FilmPropertiesDialog dialog(*film, user, frame);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    Type(dialog, FilmField::Cast, "Meg Ryan\nHugh; Jackman");
    EXPECT_FALSE(dialog.ProblemLabel(FilmField::Cast)->isHidden());
    EXPECT_EQ(dialog.ProblemLabel(FilmField::Cast)->text(),
              "Ligne 2 : Un nom ne peut pas contenir « ; », qui sépare les acteurs dans le "
              "fichier.");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // A screen reader hears it with the field.
    EXPECT_EQ(AccessibleDescription(dialog.Field(FilmField::Cast)),
              dialog.ProblemLabel(FilmField::Cast)->text());
    Type(dialog, FilmField::Cast, "Meg Ryan\nHugh Jackman");
    EXPECT_TRUE(dialog.ProblemLabel(FilmField::Cast)->isHidden());
    EXPECT_EQ(AccessibleDescription(dialog.Field(FilmField::Cast)), "");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());

    // The reader's 1 MiB bounds the film: the summary is told by how much it is over.
    Type(dialog, FilmField::Summary, QString(1 << 20, u'x'));
    EXPECT_NE(dialog.ProblemLabel(FilmField::Summary)->text().indexOf("(1 Mio)"), -1);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

TEST_F(FilmPropertiesTest, NotesStayBetweenTheirFieldsOnALaptopsScreen) {
    FilmDocument* film = OpenKate();
    FilmPropertiesDialog dialog(*film, user, frame);
    dialog.show();
    QApplication::processEvents();
    // A cast pasted with its roles after ';', too long for its box on the back, and a title
    // too long for the spine: notes of two lines under the two fields.
    Type(dialog, FilmField::Cast,
         "Meg Ryan;Kate\nHugh Jackman;Leopold\nLiev Schreiber;Stuart\nBreckin Meyer;Charlie\n"
         "Natasha Lyonne;Darci\nBradley Whitford;J.J.\nPhilip Bosco;Otis");
    Type(dialog, FilmField::Title, "Abracadabrantesque");
    dialog.UpdateHints();
    QApplication::processEvents();
    ASSERT_FALSE(dialog.ProblemLabel(FilmField::Cast)->isHidden());
    ASSERT_FALSE(dialog.HintLabel(FilmField::Cast)->isHidden());
    // Each note whole, under its field and above the next field.
    const auto place = [&dialog](const QWidget* w) {
        return QRect(w->mapTo(&dialog, QPoint()), w->size());
    };
    for (std::size_t i = 0; i < kFilmFieldCount; ++i) {
        const FilmField field = kFilmFields[i];
        for (QLabel* note : {dialog.ProblemLabel(field), dialog.HintLabel(field)}) {
            if (note->isHidden()) continue;
            SCOPED_TRACE(note->text().toStdString());
            EXPECT_GE(note->height(), note->heightForWidth(note->width()));
            EXPECT_GE(place(note).top(), place(dialog.Field(field)).bottom());
            if (i + 1 < kFilmFieldCount) {
                EXPECT_LE(place(note).bottom(), place(dialog.Field(kFilmFields[i + 1])).top());
            }
        }
    }
    // Within a 768-pixel screen, with room for a panel.
    EXPECT_LE(dialog.frameGeometry().height(), 768 - 40);
}

TEST_F(FilmPropertiesTest, AScreenReaderHearsEveryControlAndThePoster) {
    FilmDocument* film = OpenKate();
    FilmPropertiesDialog dialog(*film, user, frame);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->isHidden()) continue;
        EXPECT_FALSE(AccessibleName(control).isEmpty()) << control->metaObject()->className();
    }
    EXPECT_EQ(AccessibleLabels(dialog.Field(FilmField::Cast)), QStringList{"Acteurs"});
    QWidget* poster = dialog.Thumbnail();
    EXPECT_EQ(Accessible(poster)->role(), QAccessible::Graphic);
    EXPECT_EQ(AccessibleName(poster), "Affiche");
    EXPECT_EQ(AccessibleLabels(poster), QStringList{"Affiche"});
    EXPECT_EQ(AccessibleDescription(poster), dialog.PosterText()->text());
    EXPECT_FALSE(dialog.PosterText()->text().isEmpty());
}

TEST_F(FilmPropertiesTest, HintsSayWhatWillNotPrintAsTyped) {
    FilmDocument* film = OpenKate();
    FilmPropertiesDialog dialog(*film, user, frame);
    for (FilmField field : kFilmFields) EXPECT_TRUE(dialog.HintLabel(field)->isHidden());

    Type(dialog, FilmField::Title, "Abracadabrantesque");
    Type(dialog, FilmField::Country, "日本");
    dialog.UpdateHints();
    EXPECT_EQ(dialog.HintLabel(FilmField::Title)->text(),
              "Sans espace où le couper, ce titre est trop long pour la tranche : il n'y sera "
              "pas imprimé.");
    EXPECT_EQ(dialog.HintLabel(FilmField::Country)->text(),
              "« 日 », « 本 » : les polices de la jaquette (Windows-1252) n'en ont pas, elle "
              "imprime « ? » à la place ; le fichier les garde.");
    EXPECT_EQ(AccessibleDescription(dialog.Field(FilmField::Country)),
              dialog.HintLabel(FilmField::Country)->text());
    Type(dialog, FilmField::Summary, QString("Un mot de trop. ").repeated(200));
    dialog.UpdateHints();
    EXPECT_TRUE(dialog.HintLabel(FilmField::Summary)
                    ->text()
                    .startsWith("Au dos, ce texte dépasse son cadre : seule(s) "));
    // Characters beyond Windows-1252 are no fault: the film can be saved.
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
}

TEST_F(FilmPropertiesTest, PosterChosenFromAPictureAndTakenAway) {
    FilmDocument* film = OpenKate();
    FilmPropertiesDialog dialog(*film, user, frame);
    EXPECT_EQ(dialog.PosterText()->text(), "Aucune affiche.");
    EXPECT_FALSE(dialog.RemoveButton()->isEnabled());

    // The chooser starts in the film's folder and offers the kinds that are read.
    user.pictures = {Picture("affiche.bmp", 30, 45, "BMP")};
    dialog.ChooseButton()->click();
    EXPECT_EQ(user.pictureCurrents.back(), scratch.Path().string());
    EXPECT_TRUE(user.pictureFilters.back().startsWith("Images (*.bmp;*.gif;*.png;*.jpg;*.jpeg"));
    ASSERT_NE(film->Doc().m_pAffiche, nullptr);
    EXPECT_EQ(film->Doc().m_pAffiche->GetWidth(), 30);
    EXPECT_EQ(film->PosterChange().change, PosterEdit::Change::Chosen);
    EXPECT_TRUE(film->IsModified());
    EXPECT_EQ(dialog.PosterText()->text(),
              "« affiche.bmp » : BMP de 30 × 45 pixels, convertie en JPEG (qualité 90). Elle "
              "sera écrite à côté du film à l'enregistrement.");
    EXPECT_TRUE(dialog.RemoveButton()->isEnabled());

    // A picture that cannot be read is told, and the poster stays.
    WriteBytes(scratch.File("faux.png"), "pas une image");
    user.pictures = {scratch.File("faux.png")};
    dialog.ChooseButton()->click();
    ASSERT_EQ(user.asked.size(), 1u);
    const std::string told = "Impossible d'utiliser l'image « " + scratch.File("faux.png") +
                             " » comme affiche.\nCe n'est pas une image d'un genre que ce "
                             "programme lit (BMP, GIF, PNG, JPEG";
    EXPECT_EQ(user.asked[0].text.rfind(told, 0), 0u) << user.asked[0].text;
    EXPECT_EQ(film->Doc().m_pAffiche->GetWidth(), 30);
    user.asked.clear();

    // A picture larger than any cover needs is made smaller, and the dialog says so.
    user.pictures = {Picture("large.bmp", 4100, 20, "BMP")};
    dialog.ChooseButton()->click();
    EXPECT_NE(dialog.PosterText()->text().indexOf("BMP de 4100 × 20 pixels, réduite à 4000 × 20 "
                                                  "pour l'affiche (JPEG, qualité 90)"),
              -1)
        << dialog.PosterText()->text().toStdString();

    // With no file beside the film, taking it away leaves nothing to do at the save.
    dialog.RemoveButton()->click();
    EXPECT_EQ(film->Doc().m_pAffiche, nullptr);
    EXPECT_EQ(film->PosterChange().change, PosterEdit::Change::None);
    EXPECT_FALSE(film->IsModified());
    EXPECT_FALSE(dialog.RemoveButton()->isEnabled());
}

// A new film: an empty window titled "Sans titre", then its properties at once.
TEST_F(FilmPropertiesTest, NewFilmOpensAnEmptyWindowAndItsProperties) {
    OnDialog([&](FilmPropertiesDialog& dialog) {
        for (FilmField field : kFilmFields) {
            if (QLineEdit* line = dialog.LineField(field)) {
                EXPECT_EQ(line->text(), "");
            }
        }
        return int(QDialog::Rejected);
    });
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(user.modalTitles, std::vector<QString>({"Propriétés du film"}));
    ASSERT_EQ(app->Documents().size(), 1u);
    FilmDocument* film = app->Documents().front();
    EXPECT_EQ(film->Title(), "Sans titre");
    EXPECT_EQ(film->Doc().m_strRealisateur, "Film de ");
    EXPECT_EQ(film->Doc().m_strActeurs, "Avec...\n");
    EXPECT_EQ(film->Doc().m_pAffiche, nullptr);
    EXPECT_FALSE(film->IsModified());
    Settle();
    EXPECT_EQ(frame->ActiveMdiChild()->windowTitle(), "Sans titre");
}

}  // namespace
