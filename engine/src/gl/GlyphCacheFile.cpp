/*
 * Keeps a glyph atlas in one binary file: a header, the glyph records, then the pixel rows down to
 * the lowest glyph. Read accepts a file only if key, size, bounds and exact length agree, and
 * otherwise returns nothing, so the caller starts empty. Write fills a partial file and renames it
 * over the old one, so a reader finds either the old cache or the whole new one.
 */
#include "gl/GlyphCacheFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/base/RegularFile.h"

namespace engine::gl::glyph_cache {

namespace {

constexpr std::array<char, 8> kMagic = {'H', 'R', 'G', 'L', 'Y', 'P', 'H', '1'};
// Caps the count taken from the file before Read sizes the glyph list by it.
constexpr std::uint32_t kMaxGlyphs = 1u << 16;
// An atlas of the largest size with its header and every glyph fits with room to spare.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// Written and read as raw memory, 40 bytes in the machine's own byte order. A change to the fields
// needs a new magic or key, or old files would be misread.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t key;
    std::int32_t size, penX, penY, rowHeight;
    std::uint32_t glyphCount, rows;
};

// Walks the bytes without owning them, so the string must outlive it. at_ never passes the end,
// which keeps the unsigned subtraction from wrapping; a Take that fails moves nothing.
class Reader {
  public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    template <typename T>
    bool Take(T& value) {
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool Take(unsigned char* out, std::size_t n) {
        if (bytes_.size() - at_ < n) return false;
        std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

// Sizes are tested first and then subtracted, since x + width could overflow with values from a
// file. At size 1024 a glyph 30 wide may start at 994 at most.
bool Inside(const AtlasGlyph& g, std::int32_t size, std::int32_t rows) {
    return g.width >= 0 && g.height >= 0 && g.x >= 0 && g.y >= 0 && g.width <= size && g.height <= rows &&
           g.x <= size - g.width && g.y <= rows - g.height;
}

}  // namespace

std::string FileName(std::uint64_t key) {
    char name[40];
    std::snprintf(name, sizeof name, "glyphs-%016llx.bin", static_cast<unsigned long long>(key));
    return name;
}

std::optional<AtlasImage> Read(const std::string& path, std::uint64_t key, std::int32_t size) {
    // A folder, FIFO or device in the cache's place is no cache: it is baked again instead.
    const FileRead file = ReadRegularFile(path, kMaxFileBytes);
    if (!file.bytes) return std::nullopt;
    const std::string& bytes = *file.bytes;
    Reader reader(bytes);
    Header h{};
    if (!reader.Take(h) || h.magic != kMagic || h.key != key || h.size != size || h.glyphCount > kMaxGlyphs)
        return std::nullopt;
    // A count too large for int32 turns negative here and is refused below.
    const auto rows = static_cast<std::int32_t>(h.rows);
    // The pen may stand one row past the stored ones: GlyphAtlas::Add can start a new row and then
    // find no room, leaving penY at rows + 1 with rowHeight 0.
    if (rows < 0 || rows > size || h.penX < 0 || h.penX > size || h.penY < 0 || h.rowHeight < 0 ||
        h.penY > size - h.rowHeight || h.penY + h.rowHeight > rows + 1)
        return std::nullopt;
    AtlasImage image;
    image.size = size;
    image.penX = h.penX;
    image.penY = h.penY;
    image.rowHeight = h.rowHeight;
    image.glyphs.resize(h.glyphCount);
    for (AtlasGlyph& g : image.glyphs)
        if (!reader.Take(g) || !Inside(g, size, rows)) return std::nullopt;
    // Rows the file leaves out stay zero, ready for glyphs added later.
    image.pixels.assign(static_cast<std::size_t>(size) * size, 0);
    if (!reader.Take(image.pixels.data(), static_cast<std::size_t>(rows) * size) || !reader.AtEnd())
        return std::nullopt;
    return image;
}

bool Write(const std::string& path, std::uint64_t key, const AtlasImage& image) {
    std::int32_t rows = 0;
    // Pixels below the lowest glyph are not written; Read restores them as zeros.
    for (const AtlasGlyph& g : image.glyphs) rows = std::max(rows, g.y + g.height);
    const Header h{kMagic,
                   key,
                   image.size,
                   image.penX,
                   image.penY,
                   image.rowHeight,
                   static_cast<std::uint32_t>(image.glyphs.size()),
                   static_cast<std::uint32_t>(rows)};
    // A failure to make the folder is not tested here: the file then fails to open, and the flush
    // below reports it.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // One partial file per process: two games starting at once must not write into the same one.
    const std::string partial = path + "." + std::to_string(getpid()) + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        for (const AtlasGlyph& g : image.glyphs) out.write(reinterpret_cast<const char*>(&g), sizeof g);
        out.write(reinterpret_cast<const char*>(image.pixels.data()),
                  static_cast<std::streamsize>(rows) * image.size);
        // Stream errors stick, so this one test covers the open and every write before it.
        if (!out.flush()) {
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    // The block above has closed the file by now. Both names share a folder, so the rename
    // replaces the old cache in one step.
    std::filesystem::rename(partial, path, ec);
    if (!ec) return true;
    std::filesystem::remove(partial, ec);
    return false;
}

}  // namespace engine::gl::glyph_cache
