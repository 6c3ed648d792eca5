#include "app/shell/MessagePane.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>
#include <numeric>
#include <vector>

namespace velorine {

namespace {

// A piece of the message: a name that may be shortened, or the text between names.
struct Piece {
    QString text;
    bool name = false;
};

std::vector<Piece> Pieces(const QString& message, const QStringList& names) {
    std::vector<Piece> pieces;
    qsizetype from = 0;
    for (const QString& name : names) {
        const qsizetype at = name.isEmpty() ? -1 : message.indexOf(name, from);
        if (at < 0) continue;
        pieces.push_back({message.mid(from, at - from), false});
        pieces.push_back({name, true});
        from = at + name.size();
    }
    pieces.push_back({message.mid(from), false});
    return pieces;
}

// Each name's share of budget pixels: the narrow ones whole, the rest alike.
std::vector<int> Shares(const std::vector<int>& widths, int budget) {
    std::vector<std::size_t> order(widths.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return widths[a] < widths[b]; });
    std::vector<int> shares(widths.size());
    int left = budget;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int fair = std::max(0, left / int(order.size() - k));
        shares[order[k]] = std::min(widths[order[k]], fair);
        left -= shares[order[k]];
    }
    return shares;
}

}  // namespace

FittedMessage FitMessage(const QString& message, const QStringList& names,
                         const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(message) <= width) return {message, true};
    const std::vector<Piece> pieces = Pieces(message, names);
    int fixed = 0;
    std::vector<int> widths;
    for (const Piece& piece : pieces)
        if (piece.name)
            widths.push_back(metrics.horizontalAdvance(piece.text));
        else
            fixed += metrics.horizontalAdvance(piece.text);
    if (widths.empty()) return {message, false};
    const int shortest = metrics.horizontalAdvance(QStringLiteral("0000000000"));
    // Pieces measured apart may come out a few pixels wider together: the budget shrinks by what
    // the whole overflows.
    int budget = width - fixed;
    for (int attempt = 0;; ++attempt) {
        const std::vector<int> shares = Shares(widths, budget);
        FittedMessage fitted;
        std::size_t n = 0;
        for (const Piece& piece : pieces) {
            if (!piece.name) {
                fitted.text += piece.text;
                continue;
            }
            const int floor = std::min(widths[n], shortest);
            if (shares[n] < floor) fitted.fits = false;
            fitted.text +=
                metrics.elidedText(piece.text, Qt::ElideMiddle, std::max(shares[n], floor));
            ++n;
        }
        const int over = metrics.horizontalAdvance(fitted.text) - width;
        if (over <= 0 && fitted.fits) return fitted;
        // Lines enough for it anyway: the names whole.
        if (!fitted.fits || attempt == 2) return {message, false};
        budget -= over;
    }
}

MessagePane::MessagePane(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void MessagePane::ShowMessage(const QString& text, const QStringList& names) {
    message_ = text;
    names_ = names;
    setToolTip(names.isEmpty() ? QString() : text);
    Fit();
}

// Any width, one line high: a message that wraps asks for its lines itself (Fit).
QSize MessagePane::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return QSize(0, fontMetrics().height() + margins.top() + margins.bottom());
}

void MessagePane::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) Fit();
}

void MessagePane::Fit() {
    const int room = contentsRect().width();
    // Not laid out yet: fitted once it is.
    if (room <= 0) return setText(message_);
    const FittedMessage fitted = FitMessage(message_, names_, fontMetrics(), room);
    setWordWrap(!fitted.fits);
    setText(fitted.text);
    // The status bar grows for the lines of a message that wraps.
    setMinimumHeight(fitted.fits ? 0 : heightForWidth(room));
}

}  // namespace velorine
