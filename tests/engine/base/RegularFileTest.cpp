/*
 * Checks that engine::ReadRegularFile hands back a file's bytes, or no bytes and an error text,
 * depending on what stands at the path and on the size limit. The paths lie in a TempDir of the
 * test's own, apart from two device nodes of the system.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/base/RegularFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(RegularFile, ReadsAPlainFileWholeUpToItsLimit) {
    TempDir dir;
    const std::string bytes(10'000, 'x');
    WriteFile(dir.File("ten-thousand"), bytes);
    WriteFile(dir.File("empty"), "");
    EXPECT_EQ(engine::ReadRegularFile(dir.File("ten-thousand"), 10'000).bytes, bytes)
        << "the limit itself is in";
    EXPECT_EQ(engine::ReadRegularFile(dir.File("empty"), 10).bytes, "");
    fs::create_symlink(dir.File("empty"), dir.File("link"));
    EXPECT_EQ(engine::ReadRegularFile(dir.File("link"), 10).bytes, "") << "a link to a file reads that file";
}

// Each of these would abort the read (a folder), hang it (a FIFO without a writer, a device that
// never ends) or fill the memory; none is read.
TEST(RegularFile, RefusesWhatIsNotARegularFileOrIsTooLargeWithoutReadingIt) {
    TempDir dir;
    fs::create_directory(dir.File("folder"));
    // Asserted, since without the FIFO its case would fail with a misleading error text.
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // One byte over the 4096 passed in the loop, so the limit is tested at its edge.
    WriteFile(dir.File("large"), std::string(4097, 'x'));
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.File("folder"), "is a folder"},
        {dir.File("fifo"), "is a FIFO"},
        {"/dev/zero", "is a device"},
        {"/dev/full", "is a device"},
        {dir.File("large"), "is larger than 4096 bytes"},
        {dir.File("missing"), "cannot be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const engine::FileRead read = engine::ReadRegularFile(c.path, 4096);
        EXPECT_FALSE(read.bytes.has_value());
        EXPECT_EQ(read.error, c.says);
    }
    // Under a limit of 1 MiB (1 << 20) the same file reads whole, so only its size got it refused
    // above.
    EXPECT_EQ(engine::ReadRegularFile(dir.File("large"), std::size_t{1} << 20).bytes->size(), 4097u);
}

}  // namespace
