// What the Options dialog tests share: the scripted interaction and the settings put back
// after every test (AppTest), pictures made on the spot, and ways to reach the controls.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/dialogs/OptionsDialog.h"
#include "support/GifWriter.h"

namespace velorine {

class OptionsDialogTest : public AppTest {
protected:
    // A width x height GIF whose pixel i has colour colours[i] (0x00BBGGRR), top row first.
    std::string WriteGif(const std::string& name, int width, int height,
                         const std::vector<COLORREF>& colours) {
        gifwriter::Picture p;
        p.minCodeSize = 2;
        p.width = width;
        p.height = height;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            p.pixels.push_back(std::uint8_t(i));
            p.globalTable.insert(p.globalTable.end(), {GetRValue(colours[i]), GetGValue(colours[i]),
                                                       GetBValue(colours[i])});
        }
        while ((std::size_t(1) << p.minCodeSize) < colours.size()) ++p.minCodeSize;
        const std::vector<std::uint8_t> bytes = gifwriter::Encode(p);
        const std::string path = scratch.File(name);
        WriteBytes(path, std::string(bytes.begin(), bytes.end()));
        return path;
    }
    // Red, green / blue, yellow.
    std::string WriteQuadrants(const std::string& name) {
        return WriteGif(name, 2, 2,
                        {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)});
    }

    static QAbstractButton* Button(COptionsDialog& d, int id) {
        return qobject_cast<QAbstractButton*>(d.GetDlgItem(id));
    }
    static QLineEdit* Edit(COptionsDialog& d, int id) {
        return qobject_cast<QLineEdit*>(d.GetDlgItem(id));
    }
    static QCheckBox* Check(COptionsDialog& d, int id) {
        return qobject_cast<QCheckBox*>(d.GetDlgItem(id));
    }
    static QImage Grab(COptionsDialog& d, int id) {
        return d.GetDlgItem(id)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static COLORREF PixelAt(const QImage& image, int x, int y) {
        const QRgb c = image.pixel(x, y);
        return RGB(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
    }
    // Presses OK and returns what the modal loop would have: the dialog's result.
    static int PressOk(COptionsDialog& d) {
        Button(d, IDOK)->click();
        return d.result();
    }
};

}  // namespace velorine
