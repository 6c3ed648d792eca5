// The status bar's message pane: a message shown whole on one line where it fits; where it does
// not, the names it holds (a film's file, its poster's) shortened in their middle, each no more
// than it must and never below the width of ten figures; and where even that is too long, the
// whole message, names included, on as many lines as it takes. The pane never widens the window,
// and a message that names files is its tooltip.
#pragma once

#include <QLabel>
#include <QStringList>

class QFontMetrics;

namespace velorine {

// The text that shows message in width pixels: the names found in it shortened in their middle
// as little as it takes. When even their shortest does not fit, the message as it is, and fits
// false.
struct FittedMessage {
    QString text;
    bool fits = true;
};
FittedMessage FitMessage(const QString& message, const QStringList& names,
                         const QFontMetrics& metrics, int width);

class MessagePane : public QLabel {
    Q_OBJECT
public:
    explicit MessagePane(QWidget* parent = nullptr);

    // names: parts of text that may be shortened, in the order they come.
    void ShowMessage(const QString& text, const QStringList& names = {});
    const QString& Message() const { return message_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    QString message_;
    QStringList names_;
};

}  // namespace velorine
