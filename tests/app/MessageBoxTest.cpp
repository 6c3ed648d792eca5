// The real message box behind the seam: Qt's buttons in French, Yes the default of a question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "QStringPrinting.h"
#include "app/QtMessagePrompter.h"
#include "platform/Gdi.h"

using namespace velorine;

namespace {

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

TEST(MessageBoxTest, AskReturnsTheButtonPressed) {
    struct Case {
        unsigned type;
        QMessageBox::StandardButton press;
        int answer;
    };
    for (const Case& c :
         {Case{MB_YESNO, QMessageBox::No, IDNO}, Case{MB_YESNO, QMessageBox::Yes, IDYES},
          Case{MB_OK, QMessageBox::Ok, IDOK}}) {
        QString title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            box->button(c.press)->click();
        });
        QtMessagePrompter prompter;
        EXPECT_EQ(prompter.Ask("Texte", "Velorine", c.type), c.answer);
        EXPECT_EQ(title, "Velorine");
    }
}

}  // namespace
