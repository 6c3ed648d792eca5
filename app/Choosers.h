// The colour and file choosers that the dialogs open, behind a small interface so that tests can
// answer them. The real ones are Qt's standard dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/Gdi.h"

class QWidget;

namespace velorine {

class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // The colour the user chose, or nothing when the chooser was cancelled.
    virtual std::optional<COLORREF> Choose(QWidget* parent, COLORREF initial) = 0;
};

class PictureChooser {
public:
    virtual ~PictureChooser() = default;
    // Asks for a file to open, starting from the file current (may be empty). filter is in the
    // platform's form: "name|patterns|name|patterns||", patterns separated by ';'. Returns the
    // full path in the file system's encoding, or nothing when the chooser was cancelled.
    virtual std::optional<std::string> Choose(QWidget* parent, const std::string& current,
                                              const QString& filter) = 0;
};

// The choosers in use: the installed ones, otherwise Qt's.
ColourChooser& CurrentColourChooser();
PictureChooser& CurrentPictureChooser();
// Install a chooser (null restores Qt's); the previous one is returned (null for Qt's). The
// caller keeps ownership.
ColourChooser* SetColourChooser(ColourChooser* chooser);
PictureChooser* SetPictureChooser(PictureChooser* chooser);

// QColorDialog. Its sixteen custom colours are one set for the whole run, all white when the
// first chooser is made, whatever an earlier run left in Qt's own settings.
class QtColourChooser : public ColourChooser {
public:
    QtColourChooser();
    std::optional<COLORREF> Choose(QWidget* parent, COLORREF initial) override;
};

// QFileDialog for opening a file.
class QtPictureChooser : public PictureChooser {
public:
    std::optional<std::string> Choose(QWidget* parent, const std::string& current,
                                      const QString& filter) override;
};

// A platform filter as Qt's name filters: "Fichiers JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg" becomes
// "Fichiers JPEG (*.jpg *.jpeg)", since Qt reads the patterns from the parentheses and splits
// them on spaces. A name without parentheses gets the patterns appended in them.
QStringList QtNameFilters(const QString& platformFilter);

}  // namespace velorine
