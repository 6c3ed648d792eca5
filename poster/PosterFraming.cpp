/*
 * Works out which part of a picture becomes a poster, and makes the poster from it.
 * ChosenPictureOf imports the whole picture and decodes its pixels as well when HasPanelShape
 * finds another shape. CentredFrame and FramePoster both pass their frame through BoundFrame, so
 * the limits on size and place are applied in one function.
 */
#include "poster/PosterFraming.h"

#include <algorithm>
#include <cmath>

#include "image/ImageObject.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

double Ratio(QSizeF panel) { return panel.width() / panel.height(); }

// The panel's height in pixels at the framed posters' resolution.
int PanelPixelHeight(QSizeF panel) {
    // Millimetres to inches to pixels: a panel 297 mm high gives 297 / 25.4 * 300 = 3507.9, so
    // 3508.
    return std::max(1, int(std::lround(panel.height() / 25.4 * kFramedPosterDpi)));
}

}  // namespace

bool HasPanelShape(QSize picture, QSizeF panel) {
    // Nothing can be framed from an empty size, so it counts as matching; this also keeps the
    // divisions below from a zero height.
    if (picture.isEmpty() || panel.isEmpty()) return true;
    const double ratio = double(picture.width()) / picture.height();
    // The difference is relative to the panel's ratio: for a ratio of 0.5, 504 x 1000 passes (0.8
    // %) and 510 x 1000 does not (2 %).
    return std::abs(ratio / Ratio(panel) - 1) <= 0.01;
}

QRectF CentredFrame(QSize picture, QSizeF panel) {
    // BoundFrame uses just the height and centre, so the width stays 0. The height is never less
    // than the largest that fits, and is cut down to it: 1000 x 800 with a ratio of 0.5 starts at
    // 2000 and ends as 400 x 800 at (300, 0).
    QRectF frame(0, 0, 0, std::max<double>(picture.width(), picture.height()) / Ratio(panel));
    frame.moveCenter(QPointF(picture.width() / 2.0, picture.height() / 2.0));
    return BoundFrame(frame, picture, panel);
}

QRectF BoundFrame(QRectF frame, QSize picture, QSizeF panel) {
    const double ratio = Ratio(panel);
    const double largest = std::min<double>(picture.height(), picture.width() / ratio);
    // std::clamp needs its low bound no higher than its high one, so in a picture too small for
    // kMinFrameHeight the minimum drops to largest.
    const double height = std::clamp(frame.height(), std::min(kMinFrameHeight, largest), largest);
    const QSizeF size(height * ratio, height);
    const QPointF centre = frame.center();
    // In a picture 1000 wide, a frame 400 wide centred at 900 would start at 700 and is moved back
    // to 600.
    const double x = std::clamp(centre.x() - size.width() / 2, 0.0, picture.width() - size.width());
    const double y =
        std::clamp(centre.y() - size.height() / 2, 0.0, picture.height() - size.height());
    return QRectF(QPointF(x, y), size);
}

QSize FramedPosterSize(double frameHeight, QSizeF panel) {
    const int height =
        std::max(1, std::min(PanelPixelHeight(panel), int(std::lround(frameHeight))));
    return QSize(std::max(1, int(std::lround(height * Ratio(panel)))), height);
}

bool FramePoster(const QImage& pixels, QRectF frame, QSizeF panel, const DecodedPicture& source,
                 Poster& poster, FailureReason& reason) {
    frame = BoundFrame(frame, pixels.size(), panel);
    const QSize size = FramedPosterSize(frame.height(), panel);
    // The frame to whole pixels; a pixel more or less on a side does not show once scaled.
    const QRect cut =
        QRect(QPoint(int(std::lround(frame.left())), int(std::lround(frame.top()))),
              QPoint(int(std::lround(frame.right())) - 1, int(std::lround(frame.bottom())) - 1))
            .intersected(pixels.rect());
    // Rounding can put cut slightly off the panel's ratio; ignoring the aspect ratio gives exactly
    // the size recorded in the poster.
    const QImage framed =
        pixels.copy(cut).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (framed.isNull()) {
        reason = FailureReason(ReasonCode::kOutOfMemory);
        return false;
    }
    // Filled here and moved out last, so that a failure on the way leaves poster as it was.
    Poster made;
    if (!EncodeJpeg(framed, kPosterJpegQuality, made.jpeg, reason)) return false;
    made.image = DecodePosterJpeg(made.jpeg, reason);
    if (!made.image) return false;
    made.format = source.format;
    made.sourceWidth = source.sourceSize.width();
    made.sourceHeight = source.sourceSize.height();
    made.width = size.width();
    made.height = size.height();
    made.scaled = size.height() < cut.height();
    poster = std::move(made);
    return true;
}

bool ReadChosenPicture(const std::string& path, QSizeF panel, ChosenPicture& chosen,
                       FailureReason& reason) {
    std::string bytes;
    if (const int failure = ReadRegularFile(path, kMaxPosterSourceBytes, bytes); failure != 0) {
        reason = FileFailure(failure, SizeLimit::kPosterSource);
        return false;
    }
    return ChosenPictureOf(bytes, panel, chosen, reason);
}

bool ChosenPictureOf(std::string_view bytes, QSizeF panel, ChosenPicture& chosen,
                     FailureReason& reason) {
    ChosenPicture read;
    if (!ImportPosterBytes(bytes, read.whole, reason)) return false;
    // The second decoding is spent only on a picture that needs framing; otherwise pixels stays
    // null.
    if (!HasPanelShape(QSize(read.whole.sourceWidth, read.whole.sourceHeight), panel) &&
        !DecodePicture(bytes, kPosterMaxSide, read.pixels, reason))
        return false;
    chosen = std::move(read);
    return true;
}

}  // namespace velorine
