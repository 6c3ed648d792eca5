// "I&mporter une collection..." as a person runs it: a collection and a folder chosen, the films
// written there with the progress box, the first one opened, and the count told; "Annuler"
// keeping what was written, whole; a collection that cannot be read told, nothing opened.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "AppTestSupport.h"
#include "ShownBoxes.h"
#include "app/dialogs/ReasonText.h"
#include "app/document/FilmDocument.h"
#include "app/importing/CollectionImport.h"
#include "app/shell/CommandTable.h"
#include "platform/FailureReason.h"

using namespace velorine;

namespace {

namespace fs = std::filesystem;

// Runs the import end to end on a scratch folder made afresh for each test. A test queues the
// person's choices in user.files and user.folders, triggers the command and settles, then reads
// the boxes told in user.asked, the folder questions put, the files on disk and the open
// documents. Tests about the result itself call ImportCollection directly, which takes the
// collection and folder as arguments and returns the message, the first film and whether it warns.
// The last test checks only how the list of details is cut.
class CollectionImportTest : public RunningAppTest {
protected:
    void SetUp() override {
        RunningAppTest::SetUp();
        // The examples' spreadsheet with the posters it names beside it.
        fs::copy_file(SourcePath("examples/cassettes.csv"), scratch.File("cassettes.csv"));
        // All three posters have to be there: a missing one becomes a remark and lowers the count,
        // and the first test expects 3 posters and 0 ignored.
        for (const char* poster :
             {"le-voyage.jpg", "cent-ans-plus-tard.jpg", "le-chat-et-la-souris.jpg"})
            fs::copy_file(SourcePath(std::string("examples/") + poster), scratch.File(poster));
    }
    QString Collection() const { return QString::fromStdString(scratch.File("cassettes.csv")); }
    QString Folder(const std::string& name) const {
        return QString::fromStdString(scratch.File(name));
    }
    // The names in folder, sorted.
    std::vector<std::string> Files(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(scratch.File(folder)))
            names.push_back(file.path().filename().string());
        // directory_iterator gives names in no set order, so they are sorted before being compared
        // with a list. A folder that does not exist makes it throw rather than give an empty list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The latest box's text, or an empty string when none was shown, so that a missing box fails
    // the comparison instead of reading the back of an empty vector.
    std::string Told() const { return user.asked.empty() ? "" : user.asked.back().text; }
};

TEST_F(CollectionImportTest, WritesTheFilmsOpensTheFirstAndSaysHowMany) {
    user.files = {Collection()};
    user.folders = {Folder("films")};
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    Settle();

    EXPECT_EQ(user.lastFilters, "Collections (*.tc *.gcs *.xml *.csv);;Tous les fichiers (*)");
    ASSERT_EQ(user.folderQuestions.size(), 1u);
    // The folder chooser starts in the folder that holds the collection, here the scratch folder
    // itself.
    EXPECT_EQ(user.folderQuestions[0].start, QString::fromStdString(scratch.Path().string()));
    EXPECT_EQ(Files("films"),
              std::vector<std::string>({"Cent ans plus tard.Film", "Cent ans plus tard.jpg",
                                        "Le Chat & la Souris.Film", "Le Chat & la Souris.jpg",
                                        "Le Voyage.Film", "Le Voyage.jpg"}));
    // A JPEG is copied as it is.
    EXPECT_EQ(ReadBytes(scratch.File("films/Le Voyage.jpg")),
              ReadBytes(SourcePath("examples/le-voyage.jpg")));
    ASSERT_EQ(app->Documents().size(), 1u);
    // The first film is the first in the spreadsheet's order, not in the alphabet's: "Cent ans
    // plus tard" comes first in the sorted names above, yet "Le Voyage" is opened.
    EXPECT_EQ(app->Documents()[0]->PathName(), Folder("films/Le Voyage.Film"));
    EXPECT_NE(app->Documents()[0]->Doc().m_pAffiche, nullptr);
    EXPECT_EQ(Told(), "3 films import\u00e9s dans " + scratch.File("films") +
                          " (3 affiches, 0 ignor\u00e9).");
    EXPECT_EQ(user.asked.back().type, MB_OK | MB_ICONINFORMATION);

    // Again into the same folder: nothing is written over, nothing new opens.
    const std::string before = ReadBytes(scratch.File("films/Le Voyage.Film"));
    // Each queued choice serves one chooser, so both are given again for the second run.
    user.files = {Collection()};
    user.folders = {Folder("films")};
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    Settle();
    EXPECT_EQ(Files("films").size(), 6u);
    EXPECT_EQ(ReadBytes(scratch.File("films/Le Voyage.Film")), before);
    EXPECT_EQ(app->Documents().size(), 1u);
    EXPECT_EQ(Told(), "Aucun film import\u00e9 dans " + scratch.File("films") +
                          " : 3 films y sont d\u00e9j\u00e0.");
    // Equality is strict here: the box must come without the information icon that a run with
    // films written has.
    EXPECT_EQ(user.asked.back().type, MB_OK);

    // Either chooser cancelled: nothing asked further, nothing written.
    const std::size_t told = user.asked.size();
    user.files = {Collection()};
    // The two triggers cancel different choosers. The first takes the one queued file and finds no
    // folder queued, so the folder question is put and cancelled; the second has no file left and
    // stops before that question. Hence 3 folder questions in all: one from each full run and one
    // from here.
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    EXPECT_EQ(user.folderQuestions.size(), 3u);
    EXPECT_EQ(user.asked.size(), told);
}

TEST_F(CollectionImportTest, AnnulerKeepsTheFilmsWrittenWhole) {
    // A full import of the same collection gives the reference bytes against which the cancelled
    // run's files are compared.
    const CollectionImport all = ImportCollection(Collection(), Folder("all"), frame);
    // "Annuler" as the box counts the first film, with one thread: no other film is on its way.
    QStringList lines;
    ShownBoxes boxes([&](ProgressDialog& box) {
        QObject::connect(&box, &ProgressDialog::statusShown, &box, [&] {
            // Only the first status is kept, as later ones could replace the text being checked.
            // ImportCollection returns after the box is done, so lines outlives the connection.
            if (lines.isEmpty()) lines = box.Lines();
            box.CancelButton()->click();
        });
    });
    const CollectionImport part = ImportCollection(Collection(), Folder("part"), frame, 1);

    EXPECT_EQ(lines, QStringList({"Importation...", "cassettes.csv", "dans", Folder("part"),
                                  "Film 1 sur 3"}));
    EXPECT_EQ(Files("part"), std::vector<std::string>({"Le Voyage.Film", "Le Voyage.jpg"}));
    // Equal bytes show that cancelling left no film or poster cut short.
    for (const char* file : {"Le Voyage.Film", "Le Voyage.jpg"})
        EXPECT_EQ(ReadBytes(scratch.File(std::string("part/") + file)),
                  ReadBytes(scratch.File(std::string("all/") + file)))
            << file;
    EXPECT_EQ(part.firstFilm, Folder("part/Le Voyage.Film"));
    // Cancelling is the person's own choice, so the result does not warn, and its message accounts
    // for the whole collection: 1 film written and 2 not, of 3.
    EXPECT_FALSE(part.warns);
    EXPECT_EQ(part.message.toStdString(), "Importation annul\u00e9e : 1 film import\u00e9 dans " +
                                              scratch.File("part") +
                                              " (1 affiche, 0 ignor\u00e9), 2 non import\u00e9s.");
    EXPECT_EQ(all.firstFilm, Folder("all/Le Voyage.Film"));
}

TEST_F(CollectionImportTest, WhatCannotBeReadOrWrittenIsToldAndNothingOpens) {
    // Three different failures: "Nom" is not accepted as a title column, a header with no row
    // under it holds no film, and a plain file stands where a folder is expected, which gives
    // ENOTDIR.
    WriteBytes(scratch.File("sans-titre.csv"), "Nom;Ann\u00e9e\nLe Voyage;1979\n");
    WriteBytes(scratch.File("vide.csv"), "Titre;Ann\u00e9e\n");
    WriteBytes(scratch.File("un-fichier"), "");
    const std::string missing = scratch.File("absente.csv");
    const struct {
        QString collection, folder;
        std::string told;
    } cases[] = {
        {QString::fromStdString(missing), Folder("films"),
         "Impossible de lire la collection \u00ab " + missing + " \u00bb.\n" +
             ReasonText(SystemFailure(ENOENT)).toStdString()},
        {Folder("sans-titre.csv"), Folder("films"),
         "Impossible de lire la collection \u00ab " + scratch.File("sans-titre.csv") +
             " \u00bb.\nAucune colonne de titre (titre ou title) dans la ligne d'en-t\u00eate"},
        {Folder("vide.csv"), Folder("films"),
         "La collection \u00ab vide.csv \u00bb ne contient aucun film."},
        {Collection(), Folder("un-fichier"),
         "Impossible d'importer dans le dossier \u00ab " + scratch.File("un-fichier") +
             " \u00bb.\n" + ReasonText(SystemFailure(ENOTDIR)).toStdString()},
    };
    for (const auto& c : cases) {
        const CollectionImport done = ImportCollection(c.collection, c.folder, frame);
        EXPECT_EQ(done.message.toStdString(), c.told);
        EXPECT_TRUE(done.firstFilm.isEmpty());
        EXPECT_TRUE(done.warns);
    }
    // The first three cases name this folder, so its absence shows that a collection is refused
    // before the destination is created.
    EXPECT_FALSE(fs::exists(scratch.File("films")));

    // Through the command: told, and no film opens.
    user.files = {QString::fromStdString(missing)};
    user.folders = {Folder("films")};
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    Settle();
    // rfind with position 0 can match only at the start, which makes this a test of the message's
    // beginning.
    EXPECT_EQ(Told().rfind("Impossible de lire la collection", 0), 0u);
    EXPECT_TRUE(app->Documents().empty());
}

// A collection that cannot be imported costs no choice of a folder: it is read first.
TEST_F(CollectionImportTest, ACollectionThatCannotBeImportedIsToldBeforeAnyFolderIsAsked) {
    WriteBytes(scratch.File("livres.xml"),
               "<tellico xmlns='http://periapsis.org/tellico/'><collection type='2'>"
               "<entry><title>Un livre</title></entry></collection></tellico>");
    // Both rows have a year but an empty title, so the message counts 2 untitled entries, unlike a
    // file with a header alone.
    WriteBytes(scratch.File("sans-titres.csv"), "Titre;Ann\u00e9e\n;1979\n;1980\n");
    const struct {
        std::string collection, told;
    } cases[] = {
        {"livres.xml", "Impossible de lire la collection \u00ab " + scratch.File("livres.xml") +
                           " \u00bb.\nUne collection de livres Tellico (type 2), et non une "
                           "collection vid\u00e9o"},
        {"sans-titres.csv",
         "La collection \u00ab sans-titres.csv \u00bb ne contient aucun film : 2 entr\u00e9es "
         "sans titre."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collection);
        user.files = {Folder(c.collection)};
        // A folder is queued although it must not be asked for: were the question put, the import
        // would go on and create the folder, and the last check would fail as well.
        user.folders = {Folder("films")};
        frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
        Settle();
        EXPECT_TRUE(user.folderQuestions.empty());
        EXPECT_EQ(Told(), c.told);
    }
    EXPECT_FALSE(fs::exists(scratch.File("films")));
}

TEST_F(CollectionImportTest, TheFolderDialogStartsBesideTheCollectionOnlyWhereFilmsCanBeWritten) {
    const std::string locked = scratch.File("verrouille");
    fs::create_directory(locked);
    fs::copy_file(scratch.File("cassettes.csv"), locked + "/cassettes.csv");
    // Root writes anywhere but in an immutable folder.
    const bool root = ::geteuid() == 0;
    // Either call returns non-zero when the folder could not be locked, and the test is then
    // skipped. Mode 0555 still lets the collection be read and the folder entered, but nothing be
    // created in it.
    if (root ? std::system(("chattr +i '" + locked + "' 2>/dev/null").c_str()) != 0
             : ::chmod(locked.c_str(), 0555) != 0)
        GTEST_SKIP() << "no folder can be made unwritable here";
    // No folder is queued, so each folder question is cancelled and only the place it starts from
    // is recorded.
    user.files = {QString::fromStdString(locked + "/cassettes.csv"), Collection()};
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    // Unlocked before the first ASSERT, which would return from the test on failure and leave a
    // folder whose contents cannot be deleted.
    if (root)
        (void)std::system(("chattr -i '" + locked + "'").c_str());
    else
        ::chmod(locked.c_str(), 0755);
    ASSERT_EQ(user.folderQuestions.size(), 2u);
    // Where films cannot be written beside the collection, the chooser falls back to the home
    // folder.
    EXPECT_EQ(user.folderQuestions[0].start, QDir::homePath());
    EXPECT_EQ(user.folderQuestions[1].start, QString::fromStdString(scratch.Path().string()));
}

// What the import went past is in the closing box's details, in French, naming each entry as the
// tools do; the tools' English still goes to standard error.
TEST_F(CollectionImportTest, WarningsAreShownInFrenchInTheDetails) {
    WriteBytes(scratch.File("remarques.csv"),
               "Titre;Affiche;Note\n"
               "Le Voyage;le-voyage.jpg;5\n"
               "Sans affiche;absente.jpg;3\n"
               "Sur le web;https://example.org/a.jpg;4\n"
               ";le-voyage.jpg;1\n");
    user.files = {Folder("remarques.csv")};
    user.folders = {Folder("films")};
    testing::internal::CaptureStderr();
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    Settle();
    // The capture ends before any ASSERT, since returning early would leave standard error
    // captured for the tests that follow.
    const std::string said = testing::internal::GetCapturedStderr();

    ASSERT_FALSE(user.asked.empty());
    // Of four rows, three have a title and become films, and the untitled one is the 1 ignored. A
    // film whose poster is not shown is still imported, so only the posters' count drops to 1.
    EXPECT_EQ(Told(), "3 films import\u00e9s dans " + scratch.File("films") +
                          " (1 affiche, 1 ignor\u00e9).\n4 remarques dans les d\u00e9tails.");
    EXPECT_EQ(user.asked.back().type, MB_OK | MB_ICONINFORMATION);
    const std::string missing = scratch.File("absente.jpg");
    EXPECT_EQ(user.asked.back().details,
              "colonnes ignor\u00e9es : Note\n"
              "1 entr\u00e9e sans titre ignor\u00e9e\n"
              "ligne 3 \u00ab Sans affiche \u00bb : affiche " +
                  missing +
                  " non affich\u00e9e : " + ReasonText(SystemFailure(ENOENT), false).toStdString() +
                  "\n"
                  "ligne 4 \u00ab Sur le web \u00bb : affiche https://example.org/a.jpg non "
                  "affich\u00e9e : une URL, jamais t\u00e9l\u00e9charg\u00e9e");
    EXPECT_NE(said.find(scratch.File("remarques.csv") +
                        ": line 4 \u00ab Sur le web \u00bb: poster https://example.org/a.jpg not "
                        "shown: a URL, not fetched"),
              std::string::npos)
        << said;
}

TEST(ImportDetails, ShowAFewHundredLinesThenHowManyMore) {
    const auto lines = [](int n) {
        QStringList list;
        for (int i = 1; i <= n; ++i) list << QString::number(i);
        return list;
    };
    EXPECT_EQ(DetailLines(lines(kMaxDetailLines)), lines(kMaxDetailLines).join(u'\n'));
    // The limit applies to the lines shown, and the closing line comes on top of it: with two too
    // many, the first kMaxDetailLines stay and the rest are only counted. Exactly at the limit
    // nothing is added.
    EXPECT_EQ(DetailLines(lines(kMaxDetailLines + 2)),
              lines(kMaxDetailLines).join(u'\n') + QStringLiteral("\n\u2026 et 2 autres"));
    EXPECT_EQ(DetailLines({}), QString());
}

}  // namespace
