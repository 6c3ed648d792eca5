// Qt's side of the interaction seam: the real message box (Qt's buttons in French, Yes the
// default of a question) and the platform's file filters as Qt's.
#include <gtest/gtest.h>
#include <utime.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <map>

#include "AppTestSupport.h"
#include "QStringPrinting.h"
#include "app/dialogs/QtUserInteraction.h"
#include "platform/Gdi.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

using namespace velorine;

namespace {

// Exercises the message boxes, their answers, the file choosers and the conversion of filter
// strings. The tests of a box's looks inspect what MakeMessageBox returns without entering a modal
// loop. Ask and the choosers do block, so a zero-delay timer is queued before each call; its
// callback finds the active modal widget, reads it and closes it, which lets the call return.
// French is expected except while a LanguageScope sets English.
TEST(MessageBoxTest, QuestionHasFrenchYesAndNoWithYesTheDefault) {
    auto box =
        MakeMessageBox("Vous avez modifié les options des velorine. Voulez-vous les sauver ?",
                       "Velorine", MB_YESNO);
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    ASSERT_NE(box->button(QMessageBox::No), nullptr);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Oui");
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "&Non");
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->windowTitle(), "Velorine");
}

// The save question: Escape is "Annuler", which keeps the film open.
TEST(MessageBoxTest, SaveQuestionHasCancelForEscape) {
    auto box = MakeMessageBox("Enregistrer les modifications de \u00ab a.Film \u00bb ?", "Velorine",
                              MB_YESNOCANCEL);
    EXPECT_EQ(box->buttons().size(), 3);
    ASSERT_NE(box->button(QMessageBox::Cancel), nullptr);
    // The mnemonic's mark is taken out of the copy that text() returns, so the check holds
    // whichever letter carries it.
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text().remove(u'&'), "Annuler");
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
}

// A message warns unless it only says what was done.
TEST(MessageBoxTest, NewsHasTheInformationIconAndOkAlone) {
    EXPECT_EQ(MakeMessageBox("Impossible", "Velorine", MB_OK)->icon(), QMessageBox::Warning);
    // Buttons and icon share one flag word: the information flag must change the icon and still
    // leave Ok as the one button.
    auto news = MakeMessageBox("3 films import\u00e9s", "Velorine", MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(news->icon(), QMessageBox::Information);
    EXPECT_EQ(news->buttons().size(), 1);
    EXPECT_NE(news->button(QMessageBox::Ok), nullptr);
}

// Details are the box's detailed text, under a button in the program's words, in its language,
// that shows and hides them.
TEST(MessageBoxTest, DetailsAreShownAndHiddenByAButtonOfTheProgramsWords) {
    // Without a details argument the box has Ok alone, so the extra button sought below comes from
    // the details text.
    EXPECT_EQ(MakeMessageBox("3 films", "Velorine", MB_OK)->buttons().size(), 1);
    const struct {
        const char* language;
        const char* show;
        const char* hide;
    } cases[] = {
        {"fr", "&Afficher les d\u00e9tails...", "&Masquer les d\u00e9tails..."},
        {"en", "&Show Details\u2026", "&Hide Details\u2026"},
    };
    for (const auto& c : cases) {
        // Declared before the box and so destroyed after it: the language holds while the box is
        // built, shown and clicked.
        LanguageScope language(c.language);
        auto box = MakeMessageBox("3 films", "Velorine", MB_OK | MB_ICONINFORMATION,
                                  "ligne 2 : une\nligne 3 : deux");
        EXPECT_EQ(box->detailedText(), "ligne 2 : une\nligne 3 : deux");
        // The details button has no StandardButton value to look it up by. It is found by its
        // ActionRole, which Ok, an accepting button, does not have.
        QAbstractButton* details = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole) details = button;
        ASSERT_NE(details, nullptr);
        // show() returns at once where exec() would wait, so the test can click the button itself.
        box->show();
        EXPECT_EQ(details->text(), QString::fromUtf8(c.show));
        details->click();
        EXPECT_EQ(details->text(), QString::fromUtf8(c.hide));
        details->click();
        EXPECT_EQ(details->text(), QString::fromUtf8(c.show));
        // A click on a message box's button normally closes it; the two clicks on this one must
        // not.
        EXPECT_TRUE(box->isVisible());
    }
}

// The answer must be the platform's ID and not Qt's button value: Cancel pressed in an
// MB_YESNOCANCEL box gives IDCANCEL.
TEST(MessageBoxTest, AskReturnsTheButtonPressed) {
    struct Case {
        unsigned type;
        QMessageBox::StandardButton press;
        int answer;
    };
    for (const Case& c :
         {Case{MB_YESNO, QMessageBox::No, IDNO}, Case{MB_YESNO, QMessageBox::Yes, IDYES},
          Case{MB_OK, QMessageBox::Ok, IDOK},
          Case{MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, IDOK},
          Case{MB_YESNOCANCEL, QMessageBox::Yes, IDYES},
          Case{MB_YESNOCANCEL, QMessageBox::No, IDNO},
          Case{MB_YESNOCANCEL, QMessageBox::Cancel, IDCANCEL}}) {
        QString title;
        // Queued before Ask, because nothing after that call runs until the box is closed. The
        // title is copied before the click, while the box is still up.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            box->button(c.press)->click();
        });
        QtUserInteraction user;
        EXPECT_EQ(user.Ask("Texte", "Velorine", c.type), c.answer);
        EXPECT_EQ(title, "Velorine");
    }
}

// The rows of the file chooser's detail view in dir, by name: name, size, kind, date. picture:
// the picture chooser's, else the film chooser's.
std::map<QString, QStringList> ListedRows(const ScratchDir& dir, bool picture) {
    QtUserInteraction user;
    std::map<QString, QStringList> rows;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QString::fromStdString(dir.Path().string()));
        // The last filter is the one for all files in the strings passed below; voyage.Film must
        // pass it to be listed.
        dialog->selectNameFilter(dialog->nameFilters().back());
        // "treeView" is the object name inside Qt's own dialog; a native dialog would have no such
        // child.
        auto* view = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* model = view->model();
        // Qt's file system model reads a folder in the background, so the rows come in while
        // qWaitFor runs events. The count of two means that dir must hold exactly two entries.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 2; }));
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            QStringList columns;
            for (int column = 0; column < 4; ++column)
                columns << model->index(row, column, view->rootIndex()).data().toString();
            // Keyed by the name column, so a row is found whatever the sort order.
            rows[columns.front()] = columns;
        }
        dialog->reject();
    });
    // Both calls return once the callback has rejected the dialog, and each has its own sign of a
    // cancelled choice: nullopt for a picture, an empty name for a film.
    if (picture)
        EXPECT_EQ(user.ChoosePicture(nullptr, "", "Tous les Fichiers (*.*)|*.*||"), std::nullopt);
    else
        EXPECT_EQ(user.OpenFileName(nullptr, "Ouvrir", "Tous les fichiers (*)", QString()), "");
    return rows;
}

// Qt formats them with the environment's locale, and has no word of its own for a folder's kind
// there: they are given in the interface's language.
TEST(FileDialogTest, SizesDatesAndFoldersAreInTheInterfacesLanguageWhateverTheEnvironment) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("Dossier"));
    const std::string film = dir.File("voyage.Film");
    WriteBytes(film, std::string(100, 'x'));
    // Built in local time, so 14:30 is expected back in any time zone.
    const QDateTime modified(QDate(2024, 3, 5), QTime(14, 30));
    const utimbuf times{modified.toSecsSinceEpoch(), modified.toSecsSinceEpoch()};
    ASSERT_EQ(utime(film.c_str(), &times), 0);

    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "picture" : "film");
        std::map<QString, QStringList> rows = ListedRows(dir, picture);
        // Checked before the lookups, since operator[] would add a missing name; value() then
        // gives an empty string, not a crash, for a missing column.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows["Dossier"].value(2), "Dossier");
        EXPECT_EQ(rows["voyage.Film"].value(1), "100 octets");
        EXPECT_EQ(rows["voyage.Film"].value(3), "05/03/2024 14:30");
    }
    LanguageScope english("en");
    std::map<QString, QStringList> rows = ListedRows(dir, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows["Dossier"].value(2), "Folder");
    EXPECT_EQ(rows["voyage.Film"].value(1), "100 bytes");
    // Only the date, month first, is compared; the form of the time after it is left free.
    EXPECT_TRUE(rows["voyage.Film"].value(3).startsWith("3/5/24"))
        << rows["voyage.Film"].value(3).toStdString();
}

// Names and patterns alternate between bars, and a double bar ends the list. Qt reads its patterns
// from the brackets, separated by spaces, so "(*.jpg;*.jpeg)" becomes "(*.jpg *.jpeg)".
TEST(QtNameFilters, BecomeQtsSpaceSeparatedPatterns) {
    EXPECT_EQ(
        QtNameFilters("Fichiers BMP (*.bmp)|*.bmp|Fichiers JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
                      "Fichiers GIF (*.gif)|*.gif|Fichiers PNG (*.png)|*.png|Tous les "
                      "Fichiers (*.*)|*.*||"),
        (QStringList{"Fichiers BMP (*.bmp)", "Fichiers JPEG (*.jpg *.jpeg)", "Fichiers GIF (*.gif)",
                     "Fichiers PNG (*.png)", "Tous les Fichiers (*.*)"}));
    // A name without brackets gets its patterns appended in brackets.
    EXPECT_EQ(QtNameFilters("Images|*.bmp;*.gif||"), (QStringList{"Images (*.bmp *.gif)"}));
    // An empty string gives an empty list, not a list of one empty filter.
    EXPECT_EQ(QtNameFilters(""), QStringList{});
}

}  // namespace
