// An open film as the shell sees it: the document read from the file, its title, and the windows
// showing it. The views share it; the last view to go takes the document with it. It knows its
// windows only as objects to count and number: frames and views follow it through its signals.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "film/VelorineDoc.h"

namespace velorine {

class FilmDocument : public QObject {
    Q_OBJECT
public:
    FilmDocument(std::unique_ptr<CVelorineDoc> doc, QString pathName);

    const CVelorineDoc& Doc() const { return *doc_; }
    // The full path it was opened from, and its title: the file's name.
    const QString& PathName() const { return pathName_; }
    const QString& Title() const { return title_; }

    // The windows showing the document, in the order they were opened. Adding or removing one
    // renumbers the others: titleChanged().
    const std::vector<QObject*>& Windows() const { return windows_; }
    void AddWindow(QObject* window);
    void RemoveWindow(QObject* window);
    // The title of window: the document's title, followed by ":n" (n from 1, in the order the
    // windows were opened) while several windows show the document.
    QString WindowTitle(const QObject* window) const;

    // Every view redraws: changed().
    void UpdateAllViews();
    // Every window showing the document closes (and the document goes with the last view):
    // closeRequested().
    void OnCloseDocument();

signals:
    // What the views draw has changed: the film or the settings it is drawn with.
    void changed();
    // The title, or the numbering of the windows, has changed.
    void titleChanged();
    void closeRequested();

private:
    std::unique_ptr<CVelorineDoc> doc_;
    QString pathName_;
    QString title_;
    std::vector<QObject*> windows_;
};

}  // namespace velorine
