#include "gl/FontAtlas.h"

#include "engine/base/RegularFile.h"
#include "gl/GlyphBaker.h"

namespace engine::gl {

namespace {
constexpr std::size_t kMaxFontBytes = std::size_t{64} << 20;  // the largest fonts are a few MiB
}  // namespace

FontAtlas::~FontAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::vector<std::string>& candidates, std::string* error,
                     const std::string& cacheFolder) {
    loadedPath_.clear();
    for (const std::string& p : candidates) {
        const FileRead file = ReadRegularFile(p, kMaxFontBytes);
        if (!file.bytes) continue;
        std::vector<unsigned char> ttf(file.bytes->begin(), file.bytes->end());
        if (auto baker = GlyphBaker::Open(std::move(ttf), error)) {
            glyphs_ = std::make_unique<GlyphAtlas>(std::move(baker), cacheFolder);
            loadedPath_ = p;
            return true;
        }
    }
    if (error && error->empty()) *error = "no usable font";
    return false;
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view richText, const glm::vec4& color, float baseSize,
                                         TextLabel::Alignment alignment) const {
    if (!glyphs_) return {};
    return glyphs_->Layout(richText, color, baseSize, alignment);
}

GLuint FontAtlas::texture() const {
    if (!glyphs_ || texture_) return texture_;
    // Made empty; Upload fills it, the image read from the cache included.
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    constexpr int size = GlyphAtlas::kSize;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uploaded_ = false;
    return texture_;
}

void FontAtlas::Upload() const {
    if (!glyphs_ || !texture()) return;
    auto rows = glyphs_->TakeChangedRows();
    constexpr int size = GlyphAtlas::kSize;
    // The first upload sends the whole image: rows taken before the texture was made count too.
    if (!uploaded_) rows = std::pair<int, int>(0, size);
    if (!rows) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are single bytes packed without padding, while GL assumes 4-byte alignment by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The range excludes its end: rows 10 to 14 send four rows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->first, size, rows->second - rows->first, GL_RED,
                    GL_UNSIGNED_BYTE,
                    glyphs_->pixels().data() + static_cast<std::size_t>(rows->first) * size);
    // Only the rows of the smaller levels under the new glyphs are made and sent again.
    if (!mips_) mips_ = std::make_unique<MipChain>(size, size, 1);
    mips_->Update(glyphs_->pixels().data(), rows->first, rows->second);
    // Only level 0 has storage at first, so the smaller levels must be created whole before rows
    // of them can be replaced.
    if (uploaded_)
        mips_->UploadChangedRows(GL_RED);
    else
        mips_->UploadAll(GL_R8, GL_RED);
    uploaded_ = true;
}

}  // namespace engine::gl
