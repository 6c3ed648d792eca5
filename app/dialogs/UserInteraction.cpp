#include "app/dialogs/UserInteraction.h"

#include "app/resources/ShellResources.h"

namespace velorine {

void Tell(UserInteraction& user, const QString& text) {
    user.Ask(text, QString::fromUtf8(kAppTitle), MB_OK);
}

void Inform(UserInteraction& user, const QString& text) {
    user.Ask(text, QString::fromUtf8(kAppTitle), MB_OK | MB_ICONINFORMATION);
}

bool AskYesNo(UserInteraction& user, const QString& text) {
    return user.Ask(text, QString::fromUtf8(kAppTitle), MB_YESNO) == IDYES;
}

int AskYesNoCancel(UserInteraction& user, const QString& text) {
    return user.Ask(text, QString::fromUtf8(kAppTitle), MB_YESNOCANCEL);
}

}  // namespace velorine
