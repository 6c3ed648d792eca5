// A collection's entry is charged the memory its poster takes before any of it is made: from the
// size its picture declares, wherever the collection keeps it, with the full-colour picture that
// a conversion decodes first.
#include <gtest/gtest.h>

#include "cli/render/EntrySource.h"
#include "film/VelorineDoc.h"
#include "image/ImageObject.h"
#include "collection/ZipArchive.h"
#include "collection/ZipFixture.h"
#include "import/ImportFixture.h"
#include "render/FilmCosts.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

// The table states pixel counts only. The expected cost comes from FilmCost itself, so this test
// checks which counts an entry passes on, not the formula applied to them.
TEST(EntrySource, IsChargedForThePictureItsPosterIsMadeOf) {
    ScratchDir dir;
    WriteBytes(dir.File("a.png"), PictureBytes(300, 200, "PNG"));
    // Only the width exceeds what a poster keeps: 5000 x 10 is scaled by 0.8 to 4000 x 8, so
    // 50,000 pixels are decoded for the 32,000 that stay.
    WriteBytes(dir.File("wide.jpg"), PictureBytes(5000, 10, "JPEG"));
    std::string error;
    const std::shared_ptr<const ZipArchive> archive =
        ZipArchive::OpenBytes(ZipOf({{"images/a.jpeg", PictureBytes(600, 900, "JPEG")}}), error);
    ASSERT_TRUE(archive) << error;
    using Kind = EntryPicture::Kind;
    const struct {
        EntryPicture picture;
        // The JPEGs that fit have no decoded picture to pay for; the PNG counts its 60,000 pixels
        // twice. A missing file, a URL and an entry without a picture count for nothing.
        std::int64_t poster, decoded;  // pixels
    } cases[] = {
        {{Kind::kArchive, "images/a.jpeg", nullptr, archive}, 600 * 900, 0},
        {{Kind::kBytes, "b", std::make_shared<std::string>(PictureBytes(20, 30, "JPEG")), {}},
         20 * 30,
         0},
        {{Kind::kFile, dir.File("a.png"), nullptr, {}}, 300 * 200, 300 * 200},
        // Larger than a poster: decoded and scaled down.
        {{Kind::kFile, dir.File("wide.jpg"), nullptr, {}}, 4000 * 8, 5000 * 10},
        {{Kind::kFile, dir.File("missing.jpg"), nullptr, {}}, 0, 0},
        {{Kind::kUrl, "https://example.org/a.jpg", nullptr, {}}, 0, 0},
        {{}, 0, 0},
    };
    auto collection = std::make_shared<Collection>();
    // Entries go in by table order, so one index serves both the collection and the expected
    // counts below.
    for (const auto& c : cases) {
        CollectionEntry entry = EntryTitled("Titre");
        entry.picture = c.picture;
        collection->entries.push_back(entry);
    }
    CoverJob job;
    job.dpi = 100;
    for (const OutputKind kind : {OutputKind::Pdf, OutputKind::Png})
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(EntrySource(collection, i).Cost(kind, job),
                      FilmCost(kind, job, cases[i].poster, cases[i].decoded))
                << cases[i].picture.location;
}

// Three entries name the same picture in the same archive.
TEST(EntrySource, EntriesOfOneCollectionMakeTheirSharedPictureOnce) {
    std::string error;
    const std::shared_ptr<const ZipArchive> archive =
        ZipArchive::OpenBytes(ZipOf({{"images/c.png", PictureBytes(300, 450, "PNG")}}), error);
    ASSERT_TRUE(archive) << error;
    auto collection = std::make_shared<Collection>();
    for (int i = 0; i < 3; ++i) {
        CollectionEntry entry = EntryTitled("Titre " + std::to_string(i));
        entry.picture = {EntryPicture::Kind::kArchive, "images/c.png", nullptr, archive};
        collection->entries.push_back(entry);
    }
    const auto posters = std::make_shared<EntryPosters>(1000);
    // Each turn uses a new film and a new EntrySource, so the shared posters object is what can
    // carry the finished picture from one entry to the next.
    for (std::size_t i = 0; i < 3; ++i) {
        CVelorineDoc film;
        std::vector<std::string> said;
        ASSERT_TRUE(EntrySource(collection, i, {}, posters).Open(film, said, error)) << error;
        ASSERT_NE(film.m_pAffiche, nullptr);
        EXPECT_EQ(film.m_pAffiche->GetWidth(), 300);
    }
    // Three films were opened, each with a poster, yet only one was made.
    EXPECT_EQ(posters->MadeCount(), 1u);
}

}  // namespace
}  // namespace velorine
