/*
 * Wraps UserInteraction's two message calls for ordinary use, filling in the program's title as
 * caption and the button and icon flags.
 */
#include "app/dialogs/UserInteraction.h"

#include "app/resources/ShellResources.h"

namespace velorine {

namespace {

void Say(UserInteraction& user, const QString& text, const QString& details, unsigned type) {
    const QString caption = QString::fromUtf8(kAppTitle);
    // Empty details take the plain call, so a box has a details part only when there is something
    // in it.
    if (details.isEmpty())
        user.Ask(text, caption, type);
    else
        user.AskWithDetails(text, details, caption, type);
}

}  // namespace

void Tell(UserInteraction& user, const QString& text, const QString& details) {
    Say(user, text, details, MB_OK);
}

void Inform(UserInteraction& user, const QString& text, const QString& details) {
    Say(user, text, details, MB_OK | MB_ICONINFORMATION);
}

bool AskYesNo(UserInteraction& user, const QString& text) {
    // Any answer other than IDYES counts as No.
    return user.Ask(text, QString::fromUtf8(kAppTitle), MB_YESNO) == IDYES;
}

int AskYesNoCancel(UserInteraction& user, const QString& text) {
    return user.Ask(text, QString::fromUtf8(kAppTitle), MB_YESNOCANCEL);
}

}  // namespace velorine
