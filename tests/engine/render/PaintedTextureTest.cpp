/*
 * Checks that a texture made with a painter callback ends up with the same pixels as one filled up
 * front, except that the callback runs on first access. Numbered supplies the bytes for both
 * kinds, and Eager builds the reference that the lazy textures are compared with. The tests count
 * painter runs, enter a fresh texture through different accessors, hand over a buffer of the wrong
 * length, and read one texture from eight threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace {

using engine::Texture;

// A 3 x 2 picture whose bytes tell their place, so any mix-up of rows or channels shows.
std::vector<std::uint8_t> Numbered() {
    // The 24 bytes run 1, 11, 21 up to 231, all different; a picture of more than 26 bytes would
    // wrap past 255.
    std::vector<std::uint8_t> rgba(3 * 2 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 10 + 1);
    return rgba;
}

std::shared_ptr<Texture> Eager() {
    auto texture = Texture::Create(3, 2, "eager");
    texture->SetPixels(Numbered());
    return texture;
}

TEST(PaintedTexture, HasItsSizeAtOnceAndItsPixelsOnlyWhenFirstReadTheSameAsPaintedAtOnce) {
    int paintings = 0;
    auto lazy = Texture::Painted(3, 2, "lazy", [&paintings] {
        ++paintings;
        return Numbered();
    });
    EXPECT_EQ(lazy->width(), 3);
    EXPECT_EQ(lazy->height(), 2);
    EXPECT_FALSE(lazy->painted());
    EXPECT_EQ(paintings, 0) << "making it paints nothing";

    // Taken before the first read, so the comparison below spans the painting itself.
    const std::uint32_t revision = lazy->revision();
    EXPECT_EQ(lazy->pixels(), Eager()->pixels());
    EXPECT_TRUE(lazy->painted());
    EXPECT_EQ(lazy->revision(), revision) << "painting is not a change an upload must follow";
    lazy->pixels();
    lazy->GetPixel(1, 1);
    EXPECT_EQ(paintings, 1);
}

TEST(PaintedTexture, EveryWayInPaintsFirstSoEditsLandOnThePicture) {
    struct Case {
        const char* name;
        void (*touch)(Texture&);
    };
    const Case cases[] = {
        {"GetPixel", [](Texture& t) { EXPECT_EQ(t.GetPixel(2, 1), Eager()->GetPixel(2, 1)); }},
        {"SetPixel", [](Texture& t) { t.SetPixel(0, 0, glm::vec4(1.0f)); }},
        {"pixels", [](Texture& t) { t.pixels(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new texture per case makes touch the first access, so nothing else can have set off
        // the painting.
        auto lazy = Texture::Painted(3, 2, "lazy", Numbered);
        c.touch(*lazy);
        ASSERT_TRUE(lazy->painted());
        // Every pixel but the corner one SetPixel wrote is the painter's.
        auto expected = Eager();
        // The reference gets the same edit: had the painter run after the write, its bytes would
        // have replaced the white corner.
        if (std::string(c.name) == "SetPixel") expected->SetPixel(0, 0, glm::vec4(1.0f));
        EXPECT_EQ(lazy->pixels(), expected->pixels());
    }
}

TEST(PaintedTexture, APainterOfTheWrongSizeLeavesItTransparentBlack) {
    auto lazy = Texture::Painted(3, 2, "short", [] { return std::vector<std::uint8_t>(5, 255); });
    EXPECT_EQ(lazy->pixels(), std::vector<std::uint8_t>(3 * 2 * 4, 0));
    EXPECT_EQ(lazy->GetPixel(2, 1), glm::vec4(0.0f));
}

TEST(PaintedTexture, ThreadsReadingAtOnceGetOnePaintingAndAllSeeItWhole) {
    std::atomic<int> paintings{0};
    auto lazy = Texture::Painted(64, 64, "shared", [&paintings] {
        ++paintings;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // long enough for all to wait
        return std::vector<std::uint8_t>(64 * 64 * 4, 77);
    });
    std::vector<std::thread> readers;
    std::atomic<int> whole{0};
    for (int i = 0; i < 8; ++i)
        readers.emplace_back([&] {
            const auto& pixels = lazy->pixels();
            // The bool adds 0 or 1, so the sum counts the readers that saw a full buffer.
            whole += pixels.size() == 64u * 64u * 4u && pixels.front() == 77 && pixels.back() == 77;
        });
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(paintings.load(), 1);
    EXPECT_EQ(whole.load(), 8);
}

TEST(PaintedTexture, APlainTextureIsPaintedFromTheStart) {
    auto plain = Texture::Create(4, 4);
    EXPECT_TRUE(plain->painted());
    EXPECT_EQ(plain->pixels(), std::vector<std::uint8_t>(4 * 4 * 4, 0));
}

}  // namespace
