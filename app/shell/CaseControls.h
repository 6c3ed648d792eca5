// The case in the main window: the radio marks of the « &Boîtier » menu, the status bar's pane
// naming the case, and the commands that choose one.
#pragma once

#include <QMap>
#include <QObject>

class QAction;
class QActionGroup;
class QLabel;
class QWidget;

namespace velorine {

class CoverCaseSetting;
class UserInteraction;
struct CaseChoice;
enum class CoverCase;

class CaseControls : public QObject {
    Q_OBJECT
public:
    // actions: the menu's item for each case, « Sur mesure... » for the custom one.
    CaseControls(CoverCaseSetting& setting, const QMap<CoverCase, QAction*>& actions,
                 QWidget* parent);

    QLabel* Pane() const { return pane_; }

    void Choose(CoverCase id);
    // « Sur mesure... »: the sizes asked, starting from the custom size remembered.
    void ChooseCustom(UserInteraction& user);

    // The case as the status bar names it: « DVD », « Sur mesure 190 × 135 mm ».
    static QString Name(const CaseChoice& choice);

private:
    void Update();

    CoverCaseSetting& setting_;
    QMap<CoverCase, QAction*> actions_;
    QActionGroup* group_;
    QLabel* pane_;
    QWidget* parent_;
};

}  // namespace velorine
