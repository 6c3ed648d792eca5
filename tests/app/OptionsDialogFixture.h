// What the Options dialog tests share: choosers and a message box that answer from a script,
// a repaint counter, pictures made on the spot, and the process-wide settings put back after
// every test.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/Choosers.h"
#include "app/OptionsDialog.h"
#include "platform/MessageBox.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"
#include "settings/RefreshAllViews.h"
#include "support/GifWriter.h"
#include "support/ScratchDir.h"

namespace velorine {

class ScriptedColourChooser : public ColourChooser {
public:
    std::optional<COLORREF> Choose(QWidget*, COLORREF initial) override {
        initials.push_back(initial);
        if (answers.empty()) return std::nullopt;
        const std::optional<COLORREF> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<COLORREF>> answers;  // nothing left: cancelled
    std::vector<COLORREF> initials;
};

class ScriptedPictureChooser : public PictureChooser {
public:
    std::optional<std::string> Choose(QWidget*, const std::string& current,
                                      const QString& filter) override {
        currents.push_back(current);
        filters.push_back(filter);
        if (answers.empty()) return std::nullopt;
        const std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> currents;
    std::vector<QString> filters;
};

class RecordingPrompter : public MessagePrompter {
public:
    int Ask(std::string_view text, std::string_view caption, unsigned) override {
        texts.emplace_back(text);
        captions.emplace_back(caption);
        return IDOK;
    }
    std::vector<std::string> texts, captions;
};

class OptionsDialogTest : public testing::Test {
protected:
    void SetUp() override {
        savedStyle_ = CoverStyle;
        savedModified_ = IsOptionsModifiees;
        CoverStyle = CoverStyleRecord{};
        IsOptionsModifiees = 0;
        BackgroundImage.Load("", IMAGE_UNKNOWN);
        previousColour_ = SetColourChooser(&colours);
        previousPicture_ = SetPictureChooser(&pictures);
        previousPrompter_ = SetMessagePrompter(&messages);
        SetApplicationTitle("Velorine");
        SetRefreshAllViewsHook([this] { ++refreshes; });
    }
    void TearDown() override {
        SetRefreshAllViewsHook(nullptr);
        SetMessagePrompter(previousPrompter_);
        SetPictureChooser(previousPicture_);
        SetColourChooser(previousColour_);
        BackgroundImage.Load("", IMAGE_UNKNOWN);
        CoverStyle = savedStyle_;
        IsOptionsModifiees = savedModified_;
    }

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
    // Presses OK and says what the modal loop would have returned.
    static int PressOk(COptionsDialog& d) {
        Button(d, IDOK)->click();
        return d.result() == QDialog::Accepted ? IDOK : IDCANCEL;
    }

    ScratchDir scratch;
    ScriptedColourChooser colours;
    ScriptedPictureChooser pictures;
    RecordingPrompter messages;
    int refreshes = 0;

private:
    CoverStyleRecord savedStyle_;
    std::int32_t savedModified_ = 0;
    ColourChooser* previousColour_ = nullptr;
    PictureChooser* previousPicture_ = nullptr;
    MessagePrompter* previousPrompter_ = nullptr;
};

}  // namespace velorine
