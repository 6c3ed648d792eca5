// The commands of the "&Couleurs" menu and the question at exit: what reaches the settings and
// the background picture, when the views repaint, when the settings are marked for saving, and
// what is written at exit.
#include <filesystem>
#include <functional>

#include "app/shell/SettingsCommands.h"
#include "dialogs/OptionsDialogFixture.h"
#include "platform/ProfileFile.h"

using namespace velorine;

namespace {

// Runs the settings commands with scripted answers in place of a user, then looks at what they
// share: the global style record, the background picture and the mark that says the settings need
// saving. Run opens the options dialog, lets a test act on its controls and close it, and counts
// the repaints asked for. The expectations come in two kinds, nothing committed or committed with
// exactly one repaint. Later tests call the preset command and the question at exit directly.
class OptionsCommandTest : public OptionsDialogTest {
protected:
    // Runs the command with the user's actions in place of the modal loop.
    void Run(std::function<int(COptionsDialog&)> act) {
        user.onModal = [this, act](QDialog& dialog) {
            // A cast to a reference throws when the dialog is of another type, so a wrong dialog
            // cannot be taken for the options.
            auto& d = dynamic_cast<COptionsDialog&>(dialog);
            const int result = act(d);
            // The dialog's own flag is copied after the actions and before the handler returns,
            // while the dialog surely still exists.
            modifiedAtClose = d.m_bModified;
            return result;
        };
        OnOptions(user, nullptr, [this] { ++refreshes; });
    }
    static int Cancel(COptionsDialog& d) {
        Button(d, IDCANCEL)->click();
        return d.result();
    }
    void ExpectNothingCommitted(const CoverStyleRecord& before) {
        EXPECT_EQ(CoverStyle, before);
        EXPECT_EQ(refreshes, 0);
        EXPECT_EQ(IsOptionsModifiees, 0);
    }
    void ExpectCommitted() {
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(IsOptionsModifiees, 1);
    }

    int refreshes = 0;
    // -1 is neither 0 nor 1, so a test that reads it can tell a handler that never ran from an
    // unmodified dialog.
    std::int32_t modifiedAtClose = -1;
};

TEST_F(OptionsCommandTest, OkWithoutChangesCommitsNothing) {
    // These values differ from a fresh record, so an OK that wrote defaults back would be noticed.
    CoverStyle.CouleurResume = RGB(9, 8, 7);
    CoverStyle.IsFondImage = 1;
    CoverStyle.ProblemeTitre = 1;
    const CoverStyleRecord before = CoverStyle;
    Run(PressOk);
    ExpectNothingCommitted(before);
}

TEST_F(OptionsCommandTest, CancelLeavesEverythingAsItWas) {
    const std::string old = WriteQuadrants("old.gif");
    BackgroundImage.Load(old, IMAGE_UNKNOWN);
    const CoverStyleRecord before = CoverStyle;
    Run([this](COptionsDialog& d) {
        // Answers are queued before the click that asks for them, because the click does not
        // return until it has been answered.
        user.colours.push_back(RGB(1, 2, 3));
        Button(d, 1004)->click();
        Button(d, IDC_IMAGE_DE_FOND)->click();
        user.pictures.push_back(WriteGif("new.gif", 1, 1, {RGB(0, 0, 255)}));
        // The same button asks for a colour or for a picture, depending on the background box. The
        // box was clicked just above, so it takes the queued picture here.
        Button(d, IDC_BACKGROUND_CHANGE)->click();
        Edit(d, IDC_NB_X_MOSAIQUE)->setText("5");
        return Cancel(d);
    });
    ExpectNothingCommitted(before);
    // The picture is kept outside the style record, so the comparison of records says nothing
    // about it.
    EXPECT_EQ(BackgroundImage.GetFileName(), old);
    EXPECT_TRUE(BackgroundImage.IsValid());
}

// The cover's words alone commit, as the other values typed do; a preset leaves them.
TEST_F(OptionsCommandTest, TheCoverWordsAloneCommitAndOutliveAPreset) {
    Run([](COptionsDialog& d) {
        Edit(d, IDC_PREFIXE_ACTEURS)->setText("Starring");
        return PressOk(d);
    });
    // Typing does not set the dialog's flag. The commit checked below therefore comes from
    // comparing the values, not from the flag.
    EXPECT_EQ(modifiedAtClose, 0);
    EXPECT_EQ(CoverStyle.PrefixeActeurs, "Starring");
    EXPECT_EQ(CoverStyle.PrefixeRealisateur, "Film de ");
    ExpectCommitted();
    OnColourPreset(ColourPreset::Blanc, [] {});
    EXPECT_EQ(CoverStyle.PrefixeActeurs, "Starring");
}

// The comparison looks at the tile counts and the two boxes; a change there commits although
// no button was used.
TEST_F(OptionsCommandTest, ATileCountAloneCommitsAndRepaints) {
    CoverStyle.IsFondImage = 1;
    Run([](COptionsDialog& d) {
        Edit(d, IDC_NB_Y_MOSAIQUE)->setText("37");
        return PressOk(d);
    });
    EXPECT_EQ(modifiedAtClose, 0);
    // Only the count typed in has changed; the other keeps its 10.
    EXPECT_EQ(CoverStyle.NbYMosaique, 37);
    EXPECT_EQ(CoverStyle.NbXMosaique, 10);
    ExpectCommitted();
}

// Each case uses a button yet leaves the record equal to what it was. Comparing values would find
// nothing, so these commits rest on the use of the button alone.
TEST_F(OptionsCommandTest, ChangesThatLeaveTheValuesEqualStillCommit) {
    const std::pair<const char*, std::function<void(COptionsDialog&)>> cases[] = {
        {"the same colour chosen again",
         [this](COptionsDialog& d) {
             user.colours.push_back(CoverStyle.CouleurResume);
             Button(d, 1018)->click();
         }},
        {"the same background colour chosen again",
         [this](COptionsDialog& d) {
             user.colours.push_back(CoverStyle.CouleurFondVelorine);
             Button(d, IDC_BACKGROUND_CHANGE)->click();
         }},
        {"a box clicked twice",
         [](COptionsDialog& d) {
             Button(d, IDC_PROBLEME_TITRE)->click();
             Button(d, IDC_PROBLEME_TITRE)->click();
         }},
    };
    for (const auto& [name, act] : cases) {
        // The counter and the mark outlive a round, so both go back to zero or the second case
        // would count two repaints.
        refreshes = 0;
        IsOptionsModifiees = 0;
        const CoverStyleRecord before = CoverStyle;
        Run([&act](COptionsDialog& d) {
            act(d);
            return PressOk(d);
        });
        EXPECT_EQ(CoverStyle, before) << name;
        EXPECT_EQ(refreshes, 1) << name;
        EXPECT_EQ(IsOptionsModifiees, 1) << name;
    }
}

TEST_F(OptionsCommandTest, EveryEditedValueReachesTheSettings) {
    CoverStyle.NbXMosaique = 0;  // refused until corrected
    Run([this](COptionsDialog& d) {
        // The colours are used up in order by the three clicks that follow: background, outline
        // button 1004, then 1026. The background comes before the box is ticked, since afterwards
        // its button would ask for a picture.
        user.colours = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
        Button(d, IDC_BACKGROUND_CHANGE)->click();
        Button(d, 1004)->click();
        Button(d, 1026)->click();
        Button(d, IDC_IMAGE_DE_FOND)->click();
        Button(d, IDC_PROBLEME_TITRE)->click();
        Edit(d, IDC_NB_Y_MOSAIQUE)->setText("100");
        EXPECT_EQ(Edit(d, IDC_PREFIXE_REALISATEUR)->text(), "Film de ");
        EXPECT_EQ(Edit(d, IDC_PREFIXE_ACTEURS)->text(), "Avec...");
        Edit(d, IDC_PREFIXE_REALISATEUR)->setText("R\u00e9alis\u00e9 par ");
        Edit(d, IDC_PREFIXE_ACTEURS)->clear();
        // The first OK has to be refused because of the zero tile count. Should it be accepted,
        // the run ends here and the comparison below fails on NbXMosaique.
        if (PressOk(d) == QDialog::Accepted) return int(QDialog::Accepted);
        Edit(d, IDC_NB_X_MOSAIQUE)->setText("1");
        return PressOk(d);
    });
    // Starting from a fresh record and setting just the edited fields also checks that the other
    // fields kept their values.
    CoverStyleRecord expected;
    expected.CouleurFondVelorine = RGB(1, 2, 3);
    expected.CouleurTourVelorine = RGB(4, 5, 6);
    expected.CouleurDuree = RGB(7, 8, 9);
    expected.NbXMosaique = 1;
    expected.NbYMosaique = 100;
    expected.IsFondImage = 1;
    expected.ProblemeTitre = 1;
    expected.PrefixeRealisateur = "R\u00e9alis\u00e9 par ";
    expected.PrefixeActeurs = "";
    EXPECT_EQ(CoverStyle, expected);
    // The single message is the refusal of the zero count; the second OK asks nothing.
    EXPECT_EQ(user.asked.size(), 1u);
    ExpectCommitted();
}

TEST_F(OptionsCommandTest, AChosenPictureIsCommittedEvenWhenUntickedAgain) {
    for (const bool untick : {false, true}) {
        // Style and picture are both reset, so the second round cannot pass on what the first one
        // committed.
        CoverStyle = CoverStyleRecord{};
        BackgroundImage.Load("", IMAGE_UNKNOWN);
        const std::string chosen = WriteQuadrants(untick ? "unticked.gif" : "ticked.gif");
        Run([&](COptionsDialog& d) {
            Button(d, IDC_IMAGE_DE_FOND)->click();
            user.pictures.push_back(chosen);
            Button(d, IDC_BACKGROUND_CHANGE)->click();
            if (untick) Button(d, IDC_IMAGE_DE_FOND)->click();
            return PressOk(d);
        });
        EXPECT_EQ(BackgroundImage.GetFileName(), chosen);
        // The type is the one found for the chosen file, and the width of 2 shows that its pixels
        // were read, not merely its name kept.
        EXPECT_EQ(BackgroundImage.GetType(), IMAGE_GIF);
        EXPECT_EQ(BackgroundImage.GetWidth(), 2);
        EXPECT_EQ(CoverStyle.IsFondImage, untick ? 0 : 1);
    }
}

TEST_F(OptionsCommandTest, AnUnreadablePictureKeepsThePreviousOneAndCommitsTheRest) {
    const std::string old = WriteQuadrants("old.gif");
    BackgroundImage.Load(old, IMAGE_UNKNOWN);
    Run([this](COptionsDialog& d) {
        Button(d, IDC_IMAGE_DE_FOND)->click();
        user.pictures.push_back(scratch.File("missing.gif"));
        Button(d, IDC_BACKGROUND_CHANGE)->click();
        return PressOk(d);
    });
    EXPECT_EQ(BackgroundImage.GetFileName(), old);
    EXPECT_TRUE(BackgroundImage.IsValid());
    EXPECT_EQ(CoverStyle.IsFondImage, 1);
    EXPECT_EQ(user.asked.size(), 1u) << "the refusal is told in the dialog";
    ExpectCommitted();
}

// The commit reads the file again; one that went away meanwhile must not leave the previous
// picture standing under its name.
TEST_F(OptionsCommandTest, APictureGoneBeforeOkLeavesNoPictureUnderItsName) {
    BackgroundImage.Load(WriteQuadrants("old.gif"), IMAGE_UNKNOWN);
    const std::string chosen = WriteQuadrants("chosen.gif");
    Run([&](COptionsDialog& d) {
        Button(d, IDC_IMAGE_DE_FOND)->click();
        user.pictures.push_back(chosen);
        Button(d, IDC_BACKGROUND_CHANGE)->click();
        // The file goes after the dialog has accepted it and before OK, so the failure falls in
        // the commit and not in the choice.
        std::filesystem::remove(chosen);
        return PressOk(d);
    });
    EXPECT_EQ(BackgroundImage.GetFileName(), chosen);
    EXPECT_FALSE(BackgroundImage.IsValid());
}

using SettingsCommandTest = AppTest;

// The colours themselves are the presets' own (tests/settings); here, what the command does.
TEST_F(SettingsCommandTest, PresetsApplyThenRefreshThenMarkChanged) {
    for (const ColourPreset preset : {ColourPreset::Blanc, ColourPreset::Noir}) {
        CoverStyle = CoverStyleRecord{};
        CoverStyle.NbXMosaique = 3;
        CoverStyle.IsFondImage = 1;
        CoverStyle.CouleurTitre = RGB(1, 2, 3);
        BackgroundImage.Load("/img/fond.gif", IMAGE_GIF);
        IsOptionsModifiees = 0;
        // The expected record is worked out before the call, since the command changes the global
        // it starts from. The tile count and picture box set above let a preset that touches more
        // than colours show up.
        const CoverStyleRecord expected = WithPreset(CoverStyle, preset);
        int refreshes = 0;
        OnColourPreset(preset, [&] {
            ++refreshes;
            EXPECT_EQ(CoverStyle, expected) << "the views repaint the new colours";
            // The mark is still 0 inside the callback and 1 after it, which fixes the order:
            // apply, refresh, mark.
            EXPECT_EQ(IsOptionsModifiees, 0);
        });
        EXPECT_EQ(CoverStyle, expected);
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(IsOptionsModifiees, 1);
        EXPECT_EQ(BackgroundImage.GetFileName(), "/img/fond.gif");
    }
}

TEST_F(SettingsCommandTest, ExitQuestionWritesOnlyOnYesAndCancelGoesOn) {
    const std::string before = "[Settings]\nCouleurTitre=5\n";
    struct Case {
        int modified, answer;
        bool asked, written, ends;
    };
    // Unmodified settings end the program without a question, whatever answer is queued. Modified
    // ones ask: No ends without writing, Yes writes and ends, Cancel writes nothing and keeps the
    // program running.
    for (const Case c : {Case{0, IDYES, false, false, true}, Case{1, IDNO, true, false, true},
                         Case{1, IDYES, true, true, true}, Case{1, IDCANCEL, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "modified " << c.modified << ", answer " << c.answer);
        WriteBytes(ProfilePath(), before);
        user.asked.clear();
        user.answers = {c.answer};
        // The file says 5 and the settings say 7, so reading 7 back proves a write, while an
        // untouched file must equal its former text exactly.
        CoverStyle.CouleurTitre = 7;
        IsOptionsModifiees = c.modified;
        EXPECT_EQ(OfferToSaveSettings(user, ProfilePath()), c.ends);
        ASSERT_EQ(user.asked.size(), c.asked ? 1u : 0u);
        if (c.asked) ScriptedInteraction::ExpectSettingsQuestion(user.asked[0]);
        if (c.written)
            EXPECT_EQ(ProfileFile::Load(ProfilePath()).GetInt("Settings", "CouleurTitre", 0), 7);
        else
            EXPECT_EQ(Profile(), before);
    }
}

}  // namespace
