#include <gtest/gtest.h>

#include <filesystem>

#include "image/ImageImplBMP.h"
#include "image/ImageImplGIF.h"
#include "image/ImageImplJPEG.h"
#include "image/ImageImplPNG.h"
#include "image/ImageObject.h"

using namespace velorine;

namespace {

// A path in a fresh folder where nothing exists, so every reader fails without a file.
std::string Missing(const std::string& name) {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "velorine-image-object-test";
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return (dir / name).string();
}

}  // namespace

TEST(ImageObject, ExtensionsAndTheirTypes) {
    struct Case {
        const char* name;
        const char* extension;
        int type;
    } const cases[] = {
        {"poster.JPG", "JPG", IMAGE_JPEG},
        {"logo.Gif", "Gif", IMAGE_GIF},
        {"a.b.png", "png", IMAGE_PNG},
        {"x.bmp", "bmp", IMAGE_BMP},
        {"icon.xPm", "xPm", IMAGE_XPM},
        {"photo.jpeg", "jpeg", IMAGE_UNKNOWN},
        {"noext", "", IMAGE_UNKNOWN},
        {"trailing.", "", IMAGE_UNKNOWN},
        {"C:\\dir.x\\file", "x\\file", IMAGE_UNKNOWN},
        {"/dir.png/file", "png/file", IMAGE_UNKNOWN},
        {"short.BM", "BM", IMAGE_UNKNOWN},
        {"long.BMPX", "BMPX", IMAGE_UNKNOWN},
        {"a.AAA", "AAA", IMAGE_UNKNOWN},
        {"a.ZZZ", "ZZZ", IMAGE_UNKNOWN},
        {"a.[mp", "[mp", IMAGE_UNKNOWN},  // between the upper and lower case letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFileExtension(c.name), c.extension);
        EXPECT_EQ(ImageTypeFromExtension(GetFileExtension(c.name)), c.type);
    }
}

TEST(ImageObject, LoadPicksTheImplementationByTypeOrExtension) {
    struct Case {
        const char* name;
        int type;
        int expectType;
        bool (*isImpl)(CImageImpl*);
    } const cases[] = {
        {"a.bmp", -1, IMAGE_BMP,
         [](CImageImpl* i) { return dynamic_cast<CImageImplBMP*>(i) != nullptr; }},
        {"a.GIF", -1, IMAGE_GIF,
         [](CImageImpl* i) { return dynamic_cast<CImageImplGIF*>(i) != nullptr; }},
        {"a.png", -1, IMAGE_PNG,
         [](CImageImpl* i) { return dynamic_cast<CImageImplPNG*>(i) != nullptr; }},
        {"a.bmp", IMAGE_JPEG, IMAGE_JPEG,
         [](CImageImpl* i) {
             auto* j = dynamic_cast<CImageImplJPEG*>(i);
             return j != nullptr && j->quality == 30;
         }},
        {"a.xpm", -1, IMAGE_XPM, [](CImageImpl* i) { return i == nullptr; }},
        {"a.jpeg", -1, IMAGE_UNKNOWN, [](CImageImpl* i) { return i == nullptr; }},
        {"a.bmp", 7, 7, [](CImageImpl* i) { return i == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " as " << c.type);
        CImageObject image;
        const std::string path = Missing(c.name);
        EXPECT_EQ(image.Load(path, c.type), 0);
        EXPECT_EQ(image.GetType(), c.expectType);
        EXPECT_EQ(image.GetFileName(), path);
        EXPECT_TRUE(c.isImpl(image.GetImpl()));
        EXPECT_EQ(image.IsValid(), 0);
        if (auto* file = dynamic_cast<CImageImplFile*>(image.GetImpl())) {
            EXPECT_EQ(file->imageFileName, path);
        }
    }
}

TEST(ImageObject, LoadReusesTheImplementationOfTheSameType) {
    CImageObject image(Missing("first.gif"), -1);
    CImageImpl* first = image.GetImpl();
    ASSERT_NE(dynamic_cast<CImageImplGIF*>(first), nullptr);

    image.Load(Missing("second.GIF"), -1);
    EXPECT_EQ(image.GetImpl(), first);
    EXPECT_EQ(static_cast<CImageImplFile*>(first)->imageFileName, Missing("second.GIF"));
    image.Load(Missing("third.bmp"), IMAGE_GIF);
    EXPECT_EQ(image.GetImpl(), first) << "an explicit type wins over the extension";

    image.Load(Missing("fourth.png"), -1);
    EXPECT_NE(dynamic_cast<CImageImplPNG*>(image.GetImpl()), nullptr);

    // A type without implementation drops the previous one; the next load makes a fresh one.
    image.Load(Missing("fifth.xpm"), -1);
    EXPECT_EQ(image.GetImpl(), nullptr);
    EXPECT_EQ(image.GetType(), IMAGE_XPM);
    image.Load(Missing("sixth.xpm"), -1);
    EXPECT_EQ(image.GetImpl(), nullptr);
    image.Load(Missing("seventh.png"), -1);
    EXPECT_NE(dynamic_cast<CImageImplPNG*>(image.GetImpl()), nullptr);
}

TEST(ImageObject, CreateMakesAnUnnamedBmpImage) {
    CImageObject image;
    EXPECT_EQ(image.Create(100, 50, 24, -1), 300);
    EXPECT_EQ(image.GetType(), IMAGE_BMP);
    EXPECT_EQ(image.GetFileName(), "");
    EXPECT_NE(dynamic_cast<CImageImplBMP*>(image.GetImpl()), nullptr);
    EXPECT_EQ(image.IsValid(), 1);
    EXPECT_EQ((std::vector<int>{image.GetWidth(), image.GetHeight(), image.GetDepth(),
                                image.GetFlags(), image.GetStride()}),
              (std::vector<int>{100, 50, 24, 2, 300}));
    EXPECT_EQ(image.GetBits(), image.GetImpl()->imageBits);

    // With an implementation in place, Create keeps it and its type.
    ASSERT_EQ(image.Load(Missing("x.png"), -1), 0);
    CImageImpl* png = image.GetImpl();
    ASSERT_NE(image.Create(2, 2, 8, -1), 0);
    EXPECT_EQ(image.GetImpl(), png);
    EXPECT_EQ(image.GetType(), IMAGE_PNG);
    EXPECT_EQ(image.IsValid(), 1);

    // Forwarding reaches the implementation.
    const std::uint8_t triples[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(image.SetPalette(2, triples), 1);
    EXPECT_EQ(image.GetPalette(), image.GetImpl()->imagePalette.get());
    EXPECT_EQ(image.SetPixelRGB(1, 1, 4, 5, 6), 1);
    EXPECT_EQ(image.GetPixelIndex(1, 1), 1);
    EXPECT_EQ(image.IsInside(1, 1), 1);
}

TEST(ImageObject, ForwardingWithoutImplementationFailsAndChangesNothing) {
    CImageObject image;
    std::uint8_t r = 7, g = 7, b = 7;
    const std::uint8_t bytes[] = {1, 2, 3};
    EXPECT_EQ(
        (std::vector<int>{image.GetStride(), image.GetWidth(), image.GetHeight(), image.GetDepth(),
                          image.GetFlags(), image.IsInside(0, 0), image.GetPixelIndex(0, 0),
                          image.GetPixelRGB(0, 0, r, g, b), image.SetPixelIndex(0, 0, 1),
                          image.SetPixelRGB(0, 0, 1, 2, 3), image.SetPalette(1, bytes),
                          image.SetPalette(std::make_unique<CPalette>()),
                          image.Draw(nullptr, 0, 0, -1, -1, 0, 0),
                          image.StretchDraw(nullptr, 0, 0, -1, -1, 0, 0, -1, -1), image.IsValid()}),
        (std::vector<int>{0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0}));
    image.SetPalette(1, bytes, nullptr, nullptr);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetBits(), nullptr);
    EXPECT_EQ(image.GetImpl(), nullptr);
    EXPECT_EQ(image.GetType(), IMAGE_UNKNOWN);
}
