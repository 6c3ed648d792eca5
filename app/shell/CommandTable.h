// Every command of the menus, the toolbar and the accelerators, declared once: its id, menu
// text, shortcut, status-bar prompt, tooltip, where it shows and the slot it runs. The main
// window makes its actions, menus, toolbar and accelerators from the table it is given; the
// application object connects each action to its slot. A new command is one row of
// CommandTable.cpp plus its slot. The texts are French, marked for translation in the context
// "Commands" (QT_TRANSLATE_NOOP) and translated as the window makes its menus.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <span>

namespace velorine {

class CVelorineApp;

// The ids the actions carry: the usual numbers of a desktop shell's standard commands, and the
// program's own: the three of the "&Couleurs" menu and the film's properties.
enum CommandId : unsigned {
    ID_COULEURS_NOIR = 0x8003,
    ID_COULEURS_BLANC = 0x8004,
    ID_COULEURS_OPTIONS = 0x8005,
    // Making and editing films.
    ID_FILM_PROPERTIES = 0x8010,
    // Seeing, exporting and printing every cover, and the printer's calibration.
    ID_VIEW_ACTUAL_SIZE = 0x8020,
    ID_VIEW_FIT = 0x8021,
    ID_VIEW_ZOOM_IN = 0x8022,
    ID_VIEW_ZOOM_OUT = 0x8023,
    ID_FILE_EXPORT = 0x8024,
    ID_FILE_EXPORT_ALL = 0x8025,
    ID_FILE_PRINT_ALL = 0x8026,
    ID_FILE_CALIBRATE = 0x8027,
    // Importing a collection's films.
    ID_FILE_IMPORT_COLLECTION = 0x8030,
    ID_FILE_NEW = 0xE100,
    ID_FILE_OPEN = 0xE101,
    ID_FILE_CLOSE = 0xE102,
    ID_FILE_SAVE = 0xE103,
    ID_FILE_SAVE_AS = 0xE104,
    ID_FILE_PRINT_SETUP = 0xE106,
    ID_FILE_PRINT = 0xE107,
    ID_FILE_PRINT_PREVIEW = 0xE109,
    ID_FILE_MRU_FILE1 = 0xE110,  // the recent files, ID_FILE_MRU_FILE1 + index
    ID_WINDOW_NEW = 0xE130,
    ID_WINDOW_ARRANGE = 0xE131,
    ID_WINDOW_CASCADE = 0xE132,
    ID_WINDOW_TILE_HORZ = 0xE133,
    ID_APP_ABOUT = 0xE140,
    ID_APP_EXIT = 0xE141,
    ID_HELP_FINDER = 0xE143,  // the user's guide
    ID_VIEW_TOOLBAR = 0xE800,
    ID_VIEW_STATUS_BAR = 0xE801,
};

// The two menu bars: one while no document window is active, one while a document window is.
enum class MenuBar { NoDocument, Document };

// The menus, in menu-bar order.
enum class Menu { File, Colours, View, Window, Help };
struct MenuInfo {
    Menu menu;
    const char* title;  // UTF-8
    bool documentOnly;  // on the document window's menu bar only
};
inline constexpr MenuInfo kMenus[] = {
    {Menu::File, QT_TRANSLATE_NOOP("Commands", "&Fichier"), false},
    {Menu::Colours, QT_TRANSLATE_NOOP("Commands", "&Couleurs"), false},
    {Menu::View, QT_TRANSLATE_NOOP("Commands", "&Affichage"), false},
    {Menu::Window, QT_TRANSLATE_NOOP("Commands", "Fe&nêtre"), true},
    {Menu::Help, QT_TRANSLATE_NOOP("Commands", "&?"), false},
};

struct Command {
    CommandId id;
    Menu menu;
    // Items of a menu appear in table order; a separator parts items of different groups.
    int group = 0;
    const char* text = "";  // the menu item, '&' before its mnemonic (UTF-8)
    // The shortcut in Qt's portable form ("Ctrl+O"), shown after a tab in the menu and working
    // whichever menu bar is shown; empty for none.
    const char* keys = "";
    const char* prompt = "";   // the status bar's line while the item or button is pointed at
    const char* toolTip = "";  // the toolbar button's tip and, without the picture, its text
    // The toolbar's buttons in table order, a separator between different groups; -1: none.
    int toolBarGroup = -1;
    // A button's picture: resources/toolbar/ICON.svg, listed in resources/velorine.qrc.
    const char* icon = "";
    // Enabled, and on a menu at all, only while a document window is active.
    bool needsDocument = false;
    bool checkable = false;  // a check mark, set at start
    // Stays enabled while the print preview takes the place of the document windows, which
    // hides the menus: every other command is disabled then, its shortcut included, so that
    // nothing opens or acts behind the preview.
    bool duringPreview = false;
    // What the command does; checked is the new check state of a checkable item. Null for the
    // recent files, whose items the main window makes and numbers itself.
    void (*slot)(CVelorineApp& app, bool checked) = nullptr;
};
// The table; its slots call the application object and the main window.
std::span<const Command> Commands();

// A text of the table in the interface's language.
inline QString CommandWords(const char* text) {
    return *text ? QCoreApplication::translate("Commands", text) : QString();
}

// The menu item's text: the text, then a tab and the shortcut when there is one, its keys named
// as the language's keyboards label them.
inline QString MenuText(const Command& command) {
    QString text = CommandWords(command.text);
    if (*command.keys)
        text += u'\t' + QString::fromLatin1(command.keys)
                            .replace(QStringLiteral("Return"),
                                     QCoreApplication::translate("Commands", "Entrée"));
    return text;
}

// Keys of the accelerator table with no command behind them, pressed they do nothing: copy, cut,
// paste and undo, and the next and previous pane.
inline constexpr const char* kUnusedAccelerators[] = {
    "Ctrl+C",    "Ctrl+Ins", "Ctrl+X",        "Shift+Del", "Ctrl+V",
    "Shift+Ins", "Ctrl+Z",   "Alt+Backspace", "F6",        "Shift+F6",
};

}  // namespace velorine
