#include "common/LineReader.h"
#include "common/RuntimeError.h"
#include "common/SafeFileWriter.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace kestrav;
using kestrav::testing::errorOf;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("kestrav-files-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path m_dir;
};

TEST_F(FilesTest, WriterWritesCp1252WithCrLf) {
    TextFileWriter writer(path("a.txt"));
    writer.writeLine("One");
    writer.writeLine("\u00e9");
    writer.writeLine("");
    writer.commit();
    EXPECT_EQ(contents(path("a.txt")), "One\r\n\xe9\r\n\r\n");
}

TEST_F(FilesTest, ReaderAcceptsCrLfLfAndCrAndStopsWith62) {
    writeFileSafely(path("b.txt"), "one\r\ntwo\nthree\rlast");
    LineReader reader(path("b.txt"));
    EXPECT_EQ(reader.readLine(), "one");
    EXPECT_EQ(reader.readLine(), "two");
    EXPECT_EQ(reader.readLine(), "three");
    EXPECT_EQ(reader.readLine(), "last");
    EXPECT_EQ(errorOf([&] { reader.readLine(); }), 62);
}

TEST_F(FilesTest, EmptyLinesAreLines) {
    writeFileSafely(path("c.txt"), "\r\n\r\nx\r\n");
    LineReader reader(path("c.txt"));
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "x");
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(FilesTest, OpeningErrors) {
    EXPECT_EQ(errorOf([&] { LineReader r(path("missing.txt")); }), 53);
    EXPECT_EQ(errorOf([&] { LineReader r(path("no-folder/missing.txt")); }), 76);
    EXPECT_EQ(errorOf([&] { writeFileSafely(path("no-folder/x.txt"), "x"); }), 76);
    EXPECT_EQ(errorOf([&] { writeFileSafely(m_dir.string(), "x"); }), 70);
}

TEST_F(FilesTest, FailedWriteLeavesOldFileWhole) {
    writeFileSafely(path("keep.txt"), "old");
    // A file size limit makes the write fail as a full disk would, even for root.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int error = errorOf([&] { writeFileSafely(path("keep.txt"), std::string(1000, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, 61);
    EXPECT_EQ(contents(path("keep.txt")), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, ReplacesAndLeavesNoTemporaryFiles) {
    writeFileSafely(path("r.txt"), "old");
    writeFileSafely(path("r.txt"), "new");
    EXPECT_EQ(contents(path("r.txt")), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, StreamWritesPastItsBufferAndReplacesOnlyOnCommit) {
    writeFileSafely(path("s.txt"), "old");
    const std::string line(1000, 'y');
    std::string expected;
    {
        SafeFileStream stream(path("s.txt"));
        for (int i = 0; i < 200; ++i) {
            stream.writeLine(line + "\u00e9");
            expected += line + "\xe9\r\n";
        }
        EXPECT_EQ(contents(path("s.txt")), "old");
        stream.commit();
    }
    EXPECT_EQ(contents(path("s.txt")), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, StreamDroppedWithoutCommitLeavesOldFileAndNoTemporary) {
    writeFileSafely(path("d.txt"), "old");
    {
        SafeFileStream stream(path("d.txt"));
        for (int i = 0; i < 200; ++i)
            stream.writeLine(std::string(1000, 'z'));
    }
    EXPECT_EQ(contents(path("d.txt")), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
    EXPECT_EQ(errorOf([&] { SafeFileStream s(path("no-folder/x.txt")); }), 76);
    EXPECT_EQ(errorOf([&] { SafeFileStream s(m_dir.string()); }), 70);
}

} // namespace
