/*
 * Holds the program's commands as constant rows and hands them out as a span. A row joins what the
 * user sees to a slot, and a slot gets the application object and the item's check state when its
 * command runs. From there control goes to a method of the application, to the main window through
 * Frame, or to a free function such as TileHorizontally or OnColourPreset; the colour slots also
 * pass on Refresh, so that the views can be redrawn after a change. Nothing here changes at run
 * time: a command's place comes from its row's position and group numbers, its availability from
 * the row's flags.
 */
#include "app/shell/CommandTable.h"

#include <QMdiArea>

#include "app/shell/MainFrame.h"
#include "app/shell/SettingsCommands.h"
#include "app/shell/VelorineApp.h"
#include "app/shell/WindowTiling.h"

namespace velorine {

namespace {

// Dereferences the main window without a test, so a slot that uses it may run only once the
// application has its main window and while that window exists.
CMainFrame& Frame(CVelorineApp& app) { return *app.MainFrame(); }
// Gives the colour commands a callback instead of a redraw on the spot, so they choose when the
// views are refreshed. It holds app by reference: it must not be called after the application
// object is gone.
std::function<void()> Refresh(CVelorineApp& app) {
    return [&app] { app.RefreshAllViews(); };
}

// Designated initialisers must follow the order of Command's fields, and a field left out keeps
// its default: no shortcut, no toolbar button, enabled without a document but disabled during the
// preview. Row order is menu order, so rows of one group stay together: in the File menu, groups 0
// to 3 give Ouvrir and Fermer, the three print items, the recent files, then Quitter, with three
// separators. The toolbar takes Ouvrir, Imprimer and A propos, in groups 0, 1 and 2. The lambdas
// capture nothing, because slot is a plain function pointer; app reaches them as an argument.
constexpr Command kCommands[] = {
    {.id = ID_FILE_OPEN,
     .menu = Menu::File,
     .text = "&Ouvrir...",
     .keys = "Ctrl+O",
     .prompt = "Ouvre un document existant",
     .toolTip = "Ouvrir",
     .toolBarGroup = 0,
     .slot = [](CVelorineApp& app, bool) { app.OnFileOpen(); }},
    {.id = ID_FILE_CLOSE,
     .menu = Menu::File,
     .text = "&Fermer",
     .prompt = "Ferme le document actif",
     .toolTip = "Fermer",
     .needsDocument = true,
     .slot = [](CVelorineApp& app, bool) { Frame(app).OnFileClose(); }},
    {.id = ID_FILE_PRINT,
     .menu = Menu::File,
     .group = 1,
     .text = "&Imprimer...",
     .keys = "Ctrl+P",
     .prompt = "Imprime le document actif",
     .toolTip = "Imprimer",
     .toolBarGroup = 1,
     .needsDocument = true,
     .slot = [](CVelorineApp& app, bool) { app.OnFilePrint(); }},
    {.id = ID_FILE_PRINT_PREVIEW,
     .menu = Menu::File,
     .group = 1,
     .text = "Aper\u00e7u a&vant impression",
     .prompt = "Affiche des pages enti\u00e8res",
     .toolTip = "Aper\u00e7u avant impression",
     .needsDocument = true,
     .slot = [](CVelorineApp& app, bool) { Frame(app).OnFilePrintPreview(); }},
    {.id = ID_FILE_PRINT_SETUP,
     .menu = Menu::File,
     .group = 1,
     .text = "C&onfiguration de l'impression...",
     .prompt = "Change les options d'imprimante et d'impression",
     .toolTip = "Configuration de l'impression",
     .slot = [](CVelorineApp& app, bool) { app.OnFilePrintSetup(); }},
    // The place of the recent files: this text, greyed, while the list is empty.
    {.id = ID_FILE_MRU_FILE1,
     .menu = Menu::File,
     .group = 2,
     .text = "Fichier r\u00e9cent",
     .prompt = "Ouvre ce document"},
    {.id = ID_APP_EXIT,
     .menu = Menu::File,
     .group = 3,
     .text = "&Quitter",
     .keys = "Ctrl+Q",
     .prompt = "Ferme l'application ; propose d'enregistrer les documents",
     .toolTip = "Quitter",
     .duringPreview = true,
     .slot = [](CVelorineApp& app, bool) { app.OnAppExit(); }},

    {.id = ID_COULEURS_NOIR,
     .menu = Menu::Colours,
     .text = "&Noir",
     .duringPreview = true,
     .slot = [](CVelorineApp& app, bool) { OnColourPreset(ColourPreset::Noir, Refresh(app)); }},
    {.id = ID_COULEURS_BLANC,
     .menu = Menu::Colours,
     .text = "&Blanc",
     .duringPreview = true,
     .slot = [](CVelorineApp& app, bool) { OnColourPreset(ColourPreset::Blanc, Refresh(app)); }},
    {.id = ID_COULEURS_OPTIONS,
     .menu = Menu::Colours,
     .text = "&Options",
     .duringPreview = true,
     .slot = [](CVelorineApp& app,
                bool) { OnOptions(app.Interaction(), app.MainFrame(), Refresh(app)); }},

    {.id = ID_VIEW_TOOLBAR,
     .menu = Menu::View,
     .text = "&Barre d'outils",
     .prompt = "Affiche ou masque la barre d'outils",
     .toolTip = "Barre d'outils",
     .checkable = true,
     .slot = [](CVelorineApp& app, bool on) { Frame(app).ShowToolBar(on); }},
    {.id = ID_VIEW_STATUS_BAR,
     .menu = Menu::View,
     .text = "Barre d'\u00e9&tat",
     .prompt = "Affiche ou masque la barre d'\u00e9tat",
     .toolTip = "Barre d'\u00e9tat",
     .checkable = true,
     .slot = [](CVelorineApp& app, bool on) { Frame(app).ShowStatusBar(on); }},

    {.id = ID_WINDOW_NEW,
     .menu = Menu::Window,
     .text = "&Nouvelle fen\u00eatre",
     .prompt = "Ouvre une nouvelle fen\u00eatre pour le document actif",
     .toolTip = "Nouvelle fen\u00eatre",
     .needsDocument = true,
     .slot = [](CVelorineApp& app, bool) { Frame(app).OnWindowNew(); }},
    {.id = ID_WINDOW_CASCADE,
     .menu = Menu::Window,
     .text = "&Cascade",
     .prompt = "R\u00e9organise les fen\u00eatres en cascade",
     .toolTip = "Cascade",
     .needsDocument = true,
     .slot = [](CVelorineApp& app, bool) { Frame(app).MdiArea()->cascadeSubWindows(); }},
    {.id = ID_WINDOW_TILE_HORZ,
     .menu = Menu::Window,
     .text = "&Mosa\u00efque",
     .prompt = "R\u00e9organise les fen\u00eatres en une mosa\u00efque",
     .toolTip = "Mosa\u00efque",
     .needsDocument = true,
     .slot = [](CVelorineApp& app, bool) { TileHorizontally(*Frame(app).MdiArea()); }},
    {.id = ID_WINDOW_ARRANGE,
     .menu = Menu::Window,
     .text = "&R\u00e9organiser les ic\u00f4nes",
     .prompt = "R\u00e9organise les ic\u00f4nes en bas de la fen\u00eatre",
     .toolTip = "R\u00e9organise les ic\u00f4nes",
     .needsDocument = true,
     .slot = [](CVelorineApp& app, bool) { Frame(app).OnWindowArrange(); }},

    {.id = ID_APP_ABOUT,
     .menu = Menu::Help,
     .text = "&A propos de Velorine...",
     .prompt = "Affiche des informations sur le programme, le num\u00e9ro de version et le "
               "copyright",
     .toolTip = "A propos de",
     .toolBarGroup = 2,
     .slot = [](CVelorineApp& app, bool) { app.OnAppAbout(); }},
};

}  // namespace

// The span views an array of static storage, so it and pointers to its rows stay valid for the
// whole run. HistoryActions relies on this kind of lifetime: it keeps pointers to rows of the span
// it is given.
std::span<const Command> Commands() { return kCommands; }

}  // namespace velorine
