// An open film as the shell sees it: the document read from the file, its title, and the child
// frames showing it. The views share it; the last view to go takes the document with it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "film/VelorineDoc.h"

namespace velorine {

class CChildFrame;

class FilmDocument {
public:
    FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName);
    FilmDocument(const FilmDocument&) = delete;
    FilmDocument& operator=(const FilmDocument&) = delete;

    const CVelorineDoc& Doc() const { return *doc_; }
    // The full path it was opened from, and its title: the file's name.
    const QString& PathName() const { return pathName_; }
    const QString& Title() const { return title_; }

    // The frames in the order they were opened.
    const std::vector<CChildFrame*>& Frames() const { return frames_; }
    void AddFrame(CChildFrame* frame);
    void RemoveFrame(CChildFrame* frame);
    // The title of the frame at index: the document's title, followed by ":n" (n from 1) while
    // several frames show the document.
    QString FrameTitle(std::size_t index) const;

    // Every view redraws from the current settings.
    void UpdateAllViews();
    // Closes every frame of the document (which then goes with its last view).
    void OnCloseDocument();

private:
    void UpdateFrameCounts();

    std::unique_ptr<CVelorineDoc> doc_;
    QString pathName_;
    QString title_;
    std::vector<CChildFrame*> frames_;
};

}  // namespace velorine
