#include "app/shell/CaseControls.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include "app/dialogs/UserInteraction.h"
#include "app/document/CoverCaseSetting.h"
#include "app/shell/CustomCaseDialog.h"

namespace velorine {

CaseControls::CaseControls(CoverCaseSetting& setting, const QMap<CoverCase, QAction*>& actions,
                           QWidget* parent)
    : QObject(parent),
      setting_(setting),
      actions_(actions),
      group_(new QActionGroup(this)),
      pane_(new QLabel(parent)),
      parent_(parent) {
    group_->setExclusive(true);
    for (QAction* action : actions_) {
        action->setChecked(false);
        group_->addAction(action);
    }
    pane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane_->setAlignment(Qt::AlignCenter);
    pane_->setToolTip(QCoreApplication::translate("CaseControls", "Boîtier"));
    connect(&setting_, &CoverCaseSetting::changed, this, &CaseControls::Update);
    Update();
}

QString CaseControls::Name(const CaseChoice& choice) {
    switch (choice.id) {
        case CoverCase::VideoCassette:
            return QCoreApplication::translate("CaseControls", "Cassette vidéo");
        case CoverCase::Dvd:
            return QCoreApplication::translate("CaseControls", "DVD");
        case CoverCase::SlimDvd:
            return QCoreApplication::translate("CaseControls", "DVD fin");
        case CoverCase::BluRay:
            return QCoreApplication::translate("CaseControls", "Blu-ray");
        case CoverCase::Cd:
            return QCoreApplication::translate("CaseControls", "CD");
        case CoverCase::Custom:
            break;
    }
    const QLocale french(QLocale::French);
    return QCoreApplication::translate("CaseControls", "Sur mesure %1 × %2 mm")
        .arg(french.toString(choice.custom.width / 100.0, 'g', 5),
             french.toString(choice.custom.height / 100.0, 'g', 5));
}

// A checked item clicked again, or « Sur mesure... » cancelled, would move the mark: the marks
// follow the case, not the clicks.
void CaseControls::Update() {
    if (QAction* action = actions_.value(setting_.Choice().id)) action->setChecked(true);
    pane_->setText(Name(setting_.Choice()));
}

void CaseControls::Choose(CoverCase id) {
    setting_.Choose(id);
    Update();
}

void CaseControls::ChooseCustom(UserInteraction& user) {
    CustomCaseDialog dialog(setting_.Choice().custom, parent_);
    if (user.RunModal(dialog) == QDialog::Accepted) setting_.ChooseCustom(dialog.Size());
    Update();
}

}  // namespace velorine
