// Where the file dialogs start: in the folder last used for their kind of file (films, pictures,
// collections), kept from one run to the next, else in the home folder, never in the folder the
// program was started from.
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <filesystem>

#include "AppTestSupport.h"
#include "app/dialogs/FileFolders.h"
#include "app/editing/FilmPropertiesDialog.h"
#include "app/shell/CommandTable.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"
#include "platform/ProfileFile.h"

using namespace velorine;

namespace {

TEST(FileFolders, EachKindHasItsOwnLastFolderWhileItExists) {
    ScratchDir scratch;
    const std::filesystem::path films = scratch.Path() / "films",
                                covers = scratch.Path() / "covers";
    std::filesystem::create_directories(films);
    std::filesystem::create_directories(covers);
    FileFolders folders;
    EXPECT_EQ(folders.Start(FileKind::Film), QDir::homePath());
    folders.Used(FileKind::Film, QString::fromStdString((films / "a.Film").string()));
    folders.Used(FileKind::Export, QString::fromStdString((covers / "a.pdf").string()));
    EXPECT_EQ(folders.Start(FileKind::Film), QString::fromStdString(films.string()));
    EXPECT_EQ(folders.Start(FileKind::Export), QString::fromStdString(covers.string()));
    EXPECT_EQ(folders.Start(FileKind::Picture), QDir::homePath());
    EXPECT_FALSE(folders.Last(FileKind::Collection));

    // Kept in the profile, read back; a folder gone since is no start.
    ProfileFile profile = ProfileFile::FromText("[Settings]\nNbXMosaique=3\n");
    folders.Write(profile);
    EXPECT_EQ(profile.Find("Dossiers", "Films"), films.string());
    EXPECT_FALSE(profile.Find("Dossiers", "Images"));
    std::filesystem::remove(covers);
    FileFolders next;
    next.Read(profile);
    EXPECT_EQ(next.Start(FileKind::Film), QString::fromStdString(films.string()));
    EXPECT_EQ(next.Start(FileKind::Export), QDir::homePath());
}

class FileFoldersTest : public RunningAppTest {};

TEST_F(FileFoldersTest, DialogsStartInTheLastFolderOfTheirKindElseTheHomeFolder) {
    // The program runs from the project's checkout (ctest's working folder): no dialog there.
    ASSERT_NE(QDir::currentPath(), QDir::homePath());
    frame->Action(ID_FILE_OPEN)->trigger();
    EXPECT_EQ(user.lastStart, QDir::homePath());
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    EXPECT_EQ(user.lastStart, QDir::homePath());

    // A film opened: the next film opens from its folder; collections still from home.
    const QString scratchFolder = QString::fromStdString(scratch.Path().string());
    user.files = {Film()};
    frame->Action(ID_FILE_OPEN)->trigger();
    ASSERT_EQ(app->Documents().size(), 1u);
    frame->Action(ID_FILE_OPEN)->trigger();
    EXPECT_EQ(user.lastStart, scratchFolder);
    frame->Action(ID_FILE_IMPORT_COLLECTION)->trigger();
    EXPECT_EQ(user.lastStart, QDir::homePath());

    // A new film's poster is chosen from home, the next new film's from the pictures' folder.
    std::filesystem::create_directories(scratch.Path() / "affiches");
    const std::string picture = scratch.File("affiches/affiche.png");
    QImage poster(20, 30, QImage::Format_RGB32);
    poster.fill(Qt::darkGreen);
    ASSERT_TRUE(poster.save(QString::fromStdString(picture)));
    user.pictures = {picture};
    for (int i = 0; i < 2; ++i) {
        app->OnFileNew();
        FilmPropertiesDialog dialog(*app->Documents().back(), user, frame);
        dialog.ChooseButton()->click();
    }
    ASSERT_EQ(user.pictureCurrents.size(), 2u);
    EXPECT_EQ(user.pictureCurrents[0], QDir::homePath().toStdString());
    EXPECT_EQ(user.pictureCurrents[1], (scratch.Path() / "affiches").string());

    // A new film is saved, as first proposed, in the films' folder.
    frame->Action(ID_FILE_SAVE_AS)->trigger();
    ASSERT_FALSE(user.saveQuestions.empty());
    EXPECT_EQ(QFileInfo(user.saveQuestions.back().proposed).path(), scratchFolder);

    // Kept for the next run.
    frame->close();
    Settle();
    app->ExitInstance();
    CVelorineApp next(&user);
    ASSERT_TRUE(next.InitInstance({}));
    next.MainFrame()->Action(ID_FILE_OPEN)->trigger();
    EXPECT_EQ(user.lastStart, scratchFolder);
}

}  // namespace
