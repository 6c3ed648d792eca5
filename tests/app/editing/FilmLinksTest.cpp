// Saving where symbolic and hard links lead: an open film is known by the file its path names,
// not by the path's text, and a poster that is a link is never written through.
#include <unistd.h>

#include <filesystem>

#include "EditingFixture.h"

using namespace velorine;

namespace {

namespace fs = std::filesystem;

class FilmLinksTest : public EditingTest {
protected:
    void Choose(FilmDocument& film, const std::string& picture) {
        user.pictures = {picture};
        FilmPropertiesDialog dialog(film, user, frame);
        dialog.ChooseButton()->click();
    }
};

const std::string kOtherFilm = "Autre\r\nQuelqu'un\r\n1990\r\n\r\n\r\n\r\n\r\n\r\n";

TEST_F(FilmLinksTest, AnOpenFilmIsKnownThroughLinksToIt) {
    FilmDocument* kate = OpenKate();
    const std::string katePath = scratch.File("Kate.Film");
    fs::create_symlink(katePath, scratch.File("Lien.Film"));
    ASSERT_EQ(::link(katePath.c_str(), scratch.File("Dur.Film").c_str()), 0);
    FilmDocument* other = app->OpenDocumentFile(FilmOf("Autre.Film", kOtherFilm));
    ASSERT_NE(other, nullptr);

    // Saved under a name that leads to the open Kate: refused, Kate's file as it was.
    for (const char* name : {"Lien.Film", "Dur.Film"}) {
        SCOPED_TRACE(name);
        user.asked.clear();
        user.saves = {{QString::fromStdString(scratch.File(name)), {}}};
        user.answers = {IDYES};
        frame->Action(ID_FILE_SAVE_AS)->trigger();
        ASSERT_FALSE(user.asked.empty());
        EXPECT_EQ(user.asked.back().text,
                  "Le film « " + scratch.File(name) +
                      " » est ouvert dans une autre fenêtre : fermez-le avant d'enregistrer "
                      "sous ce nom.");
        EXPECT_EQ(ReadBytes(katePath), kKateFilm);
        EXPECT_EQ(other->PathName(), QString::fromStdString(scratch.File("Autre.Film")));
    }

    // Opened through a link, the film already open comes to the front.
    EXPECT_EQ(app->OpenDocumentFile(QString::fromStdString(scratch.File("Lien.Film"))), kate);
    EXPECT_EQ(app->Documents().size(), 2u);
}

TEST_F(FilmLinksTest, APosterThatIsALinkIsReplacedOnlyWhenAskedNeverWrittenThrough) {
    WriteBytes(scratch.File("precious.txt"), "precious");
    fs::create_symlink("precious.txt", scratch.File("Kate.jpg"));
    FilmDocument* film = OpenKate();
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "Oui" : "Non");
        Choose(*film, Picture("rouge.png", 20, 30));
        user.asked.clear();
        user.answers = {answer};
        frame->Action(ID_FILE_SAVE)->trigger();
        ASSERT_EQ(user.asked.size(), 1u);
        EXPECT_EQ(user.asked[0].text, "L'affiche « " + scratch.File("Kate.jpg") +
                                          " » est un lien symbolique vers « precious.txt ».\n"
                                          "Le remplacer par la nouvelle affiche ? Ce vers quoi "
                                          "il mène reste tel quel.");
        EXPECT_EQ(ReadBytes(scratch.File("precious.txt")), "precious");
        EXPECT_EQ(fs::is_symlink(scratch.File("Kate.jpg")), answer == IDNO);
    }
    EXPECT_EQ(ReadBytes(scratch.File("Kate.jpg")).substr(0, 3), "\xFF\xD8\xFF");

    // Saved under another name whose poster is a link: the same question before the copy.
    fs::create_symlink("precious.txt", scratch.File("Copie.jpg"));
    user.asked.clear();
    user.saves = {{QString::fromStdString(scratch.File("Copie.Film")), {}}};
    user.answers = {IDNO};
    frame->Action(ID_FILE_SAVE_AS)->trigger();
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_TRUE(fs::is_symlink(scratch.File("Copie.jpg")));
    EXPECT_EQ(ReadBytes(scratch.File("precious.txt")), "precious");
}

}  // namespace
