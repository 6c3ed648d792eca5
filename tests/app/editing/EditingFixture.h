// What the editing tests share: a running program, films and pictures made in the scratch
// folder, and the film-properties dialog as the command runs it.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "AppTestSupport.h"
#include "app/document/ChildFrame.h"
#include "app/document/FilmDocument.h"
#include "app/editing/FilmPropertiesDialog.h"
#include "app/shell/CommandTable.h"

namespace velorine {

class EditingTest : public RunningAppTest {
protected:
    // A film of the bytes given, in the scratch folder.
    QString FilmOf(const std::string& name, const std::string& bytes) const {
        WriteBytes(scratch.File(name), bytes);
        return QString::fromStdString(scratch.File(name));
    }
    // A picture of width x height in the format ("PNG", "BMP"...), its top half red.
    std::string Picture(const std::string& name, int width, int height,
                        const char* format = "PNG") const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
        const std::string path = scratch.File(name);
        image.save(QString::fromStdString(path), format);
        return path;
    }
    // kKateFilm opened from the scratch folder as Kate.Film.
    FilmDocument* OpenKate();
    // The film open in the active window.
    FilmDocument* Active() const { return frame->ActiveMdiChild()->GetDocument(); }

    // The next film-properties dialog is run by act, as the person would, and ends with its
    // result.
    void OnDialog(std::function<int(FilmPropertiesDialog&)> act) {
        user.onModal = [act](QDialog& dialog) {
            auto* properties = qobject_cast<FilmPropertiesDialog*>(&dialog);
            EXPECT_NE(properties, nullptr) << dialog.windowTitle().toStdString();
            return properties ? act(*properties) : int(QDialog::Rejected);
        };
    }
    void Type(FilmPropertiesDialog& dialog, FilmField field, const QString& text) {
        if (QLineEdit* line = dialog.LineField(field))
            line->setText(text);
        else
            dialog.TextField(field)->setPlainText(text);
    }
};

// A film of the format's own, Windows-1252 with CR LF: "&&" is a printed '&', and the
// director's "J&acques" an underline made by hand.
inline const std::string kKateFilm =
    "Kate && Leopold\r\nJ&acques Tati\r\n2001\r\n\xC9tats-Unis\r\nCom\xE9"
    "die\r\n118 mn\r\nMeg Ryan;Hugh Jackman\r\nUn duc tombe dans le New York de 2001.\r\n";

inline FilmDocument* EditingTest::OpenKate() {
    FilmDocument* film = app->OpenDocumentFile(FilmOf("Kate.Film", kKateFilm));
    EXPECT_NE(film, nullptr);
    return film;
}

}  // namespace velorine
