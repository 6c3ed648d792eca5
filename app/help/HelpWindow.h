// The user's guide in a window of the program's own: its HTML page in a text browser, which
// needs neither a network nor a web browser. Links within the guide follow in the window, with
// the buttons (and Alt+Left, Alt+Right) to go back and forth and to its beginning; a link out of
// it opens in the desktop's browser.
#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace velorine {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // page: the guide's HTML file (UserGuidePage).
    explicit HelpWindow(const QString& page, QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
};

}  // namespace velorine
