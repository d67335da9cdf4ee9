/*
 * Turns the bytes of a compiled catalogue into a map from original to translation. Read loads the
 * whole file and passes it to Parse, which learns the byte order from the first word, checks the
 * header and walks the two string tables in step. Reader does the bounds checks and answers
 * nullopt for anything outside the bytes, which Parse turns into a refusal of the whole file.
 */
#include "MoFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine::text {

namespace {

constexpr std::uint32_t kMagic = 0x950412deu;
constexpr std::uint32_t kSwappedMagic = 0xde120495u;

class Reader {
  public:
    Reader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    // The 32-bit word at `offset`; nullopt past the end.
    std::optional<std::uint32_t> Word(std::uint64_t offset) const {
        // Offsets are 64-bit while the file's numbers are 32-bit, so these sums cannot wrap round
        // and slip past the check.
        if (offset + 4 > bytes_.size()) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[offset + static_cast<std::uint64_t>(i)]);
            // The bytes de 12 04 95 give 0x950412de unswapped; 95 04 12 de give the same value
            // when swapped.
            v |= static_cast<std::uint32_t>(byte) << (swapped_ ? 8 * (3 - i) : 8 * i);
        }
        return v;
    }

    // The string of table entry `index` of the table at `table` (length, offset pairs).
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
        // Each entry takes 8 bytes: with the table at 28, entry 2 has its length at 44 and its
        // offset at 48.
        const std::uint64_t entry = static_cast<std::uint64_t>(table) + 8ull * index;
        const auto length = Word(entry), offset = Word(entry + 4);
        if (!length || !offset) return std::nullopt;
        // The string's closing NUL is in the file, after the `length` bytes.
        if (static_cast<std::uint64_t>(*offset) + *length + 1 > bytes_.size()) return std::nullopt;
        if (bytes_[*offset + *length] != '\0') return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

  private:
    // A view, not a copy: the bytes must outlive the reader and the strings it returns.
    std::string_view bytes_;
    bool swapped_;
};

std::optional<MoFile::Texts> Fail(std::string* error, const char* what) {
    if (error) *error = what;
    return std::nullopt;
}

}  // namespace

std::optional<MoFile::Texts> MoFile::Parse(std::string_view bytes, std::string* error) {
    // The byte order is not known yet, so the first word is read unswapped; a file of the other
    // order then shows kSwappedMagic.
    const auto magic = Reader(bytes, false).Word(0);
    if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return Fail(error, "not a .mo catalogue");
    const Reader reader(bytes, *magic == kSwappedMagic);
    const auto revision = reader.Word(4), count = reader.Word(8), originals = reader.Word(12),
               translations = reader.Word(16);
    if (!revision || !count || !originals || !translations) return Fail(error, "cut-off .mo header");
    // Only the upper 16 bits decide: revision 1 passes, 0x10000 is refused.
    if ((*revision >> 16) != 0) return Fail(error, "unknown .mo revision");
    Texts texts;
    // A count too large for the file ends at the first entry past its end, with an error.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto original = reader.String(*originals, i);
        const auto translation = reader.String(*translations, i);
        if (!original || !translation) return Fail(error, "a .mo string lies outside the file");
        // Contexts (EOT) and plurals (a NUL inside) are not the game's.
        if (original->empty() || original->find('\x04') != std::string_view::npos ||
            original->find('\0') != std::string_view::npos)
            continue;
        // Copies are stored because the views point into the caller's bytes. For a repeated
        // original, emplace keeps the first translation.
        texts.emplace(std::string(*original), std::string(*translation));
    }
    return texts;
}

std::optional<MoFile::Texts> MoFile::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open the catalogue");
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Fail(error, "cannot read the catalogue");
    return Parse(bytes, error);
}

}  // namespace engine::text
