// Pictures, entries and films for the import tests, all made here.
#pragma once

#include <QBuffer>
#include <QImage>
#include <string>

#include "collection/CollectionEntry.h"
#include "film/FilmTexts.h"
#include "import/EntryFilm.h"

namespace velorine {

// A picture of width x height in format ("PNG", "JPEG", "BMP"...): a gradient, so that every
// size gives other bytes.
inline std::string PictureBytes(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, 90, y * 255 / height));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// An entry as a reader gives it, with its title alone.
inline CollectionEntry EntryTitled(std::string title) {
    CollectionEntry entry;
    entry.source = "films.csv: line 2 \xC2\xAB " + title + " \xC2\xBB";
    entry.title = std::move(title);
    return entry;
}

// An entry's film with the poster given, as MakeEntryFilm would make it.
inline EntryFilm FilmOf(const std::string& title, std::string summary = {}, std::string jpeg = {}) {
    EntryFilm film;
    film.texts.title = title;
    film.texts.summary = std::move(summary);
    film.film = WriteFilm(film.texts);
    film.poster.jpeg = std::move(jpeg);
    return film;
}

}  // namespace velorine
