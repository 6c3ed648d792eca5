#include "app/StringTable.h"

#include "app/CommandIds.h"

namespace velorine {

QString CommandPrompt(unsigned id) {
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE1 + 15) return "Ouvre ce document";
    switch (id) {
        case ID_FILE_OPEN:
            return "Ouvre un document existant\nOuvrir";
        case ID_FILE_CLOSE:
            return "Ferme le document actif\nFermer";
        case ID_FILE_PRINT_SETUP:
            return "Change les options d'imprimante et d'impression\nConfiguration de "
                   "l'impression";
        case ID_FILE_PRINT:
            return "Imprime le document actif\nImprimer";
        case ID_FILE_PRINT_PREVIEW:
            return "Affiche des pages entières\nAperçu avant impression";
        case ID_WINDOW_NEW:
            return "Ouvre une nouvelle fenêtre pour le document actif\nNouvelle fenêtre";
        case ID_WINDOW_ARRANGE:
            return "Réorganise les icônes en bas de la fenêtre\nRéorganise les icônes";
        case ID_WINDOW_CASCADE:
            return "Réorganise les fenêtres en cascade\nCascade";
        case ID_WINDOW_TILE_HORZ:
            return "Réorganise les fenêtres en une mosaïque\nMosaïque";
        case ID_APP_ABOUT:
            return "Affiche des informations sur le programme, le numéro de version et le "
                   "copyright\nA propos de";
        case ID_APP_EXIT:
            return "Ferme l'application ; propose d'enregistrer les documents\nQuitter";
        case ID_VIEW_TOOLBAR:
            return "Affiche ou masque la barre d'outils\nBarre d'outils";
        case ID_VIEW_STATUS_BAR:
            return "Affiche ou masque la barre d'état\nBarre d'état";
        default:
            return {};
    }
}

QString StatusPrompt(unsigned id) { return CommandPrompt(id).section('\n', 0, 0); }

QString ToolTipPrompt(unsigned id) {
    const QString prompt = CommandPrompt(id);
    const qsizetype newline = prompt.indexOf('\n');
    return newline < 0 ? QString() : prompt.mid(newline + 1);
}

}  // namespace velorine
