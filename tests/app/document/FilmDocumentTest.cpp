// The film document on its own: it numbers the windows that show it, knowing nothing of what they
// are, and tells them when the numbers change.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "QStringPrinting.h"
#include "app/document/FilmDocument.h"

using namespace velorine;

namespace {

TEST(FilmDocument, NumbersItsWindowsWhileSeveralShowIt) {
    FilmDocument film(std::make_unique<CVelorineDoc>(), "/films/Voyage.Film");
    EXPECT_EQ(film.Title(), "Voyage.Film");
    QSignalSpy titles(&film, &FilmDocument::titleChanged);
    QObject first, second, third, stranger;

    film.AddWindow(&first);
    EXPECT_EQ(film.WindowTitle(&first), "Voyage.Film");
    film.AddWindow(&second);
    film.AddWindow(&third);
    EXPECT_EQ(film.WindowTitle(&first), "Voyage.Film:1");
    EXPECT_EQ(film.WindowTitle(&third), "Voyage.Film:3");
    EXPECT_EQ(film.WindowTitle(&stranger), "Voyage.Film");
    film.RemoveWindow(&second);
    EXPECT_EQ(film.WindowTitle(&third), "Voyage.Film:2");
    film.RemoveWindow(&stranger);  // not one of its windows: nothing to renumber
    EXPECT_EQ(titles.count(), 4);
    EXPECT_EQ(film.Windows(), (std::vector<QObject*>{&first, &third}));
}

}  // namespace
