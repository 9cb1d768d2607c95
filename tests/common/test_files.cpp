#include "common/FileBytes.h"
#include "common/LineReader.h"
#include "common/RuntimeError.h"
#include "common/SafeFileWriter.h"

#include "support/ErrorOf.h"
#include "support/Unprivileged.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace kestrav;
using namespace kestrav::testing;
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
    static std::pair<uid_t, gid_t> ownerOf(const std::string& p) {
        struct stat status {};
        EXPECT_EQ(::stat(p.c_str(), &status), 0);
        return {status.st_uid, status.st_gid};
    }
    static unsigned modeOf(const std::string& p) {
        return static_cast<unsigned>(fs::status(p).permissions() & fs::perms::mask);
    }

    // Runs `action` with writes limited to 16 bytes a file, which makes a longer write fail as a full
    // disk would, even for root.
    template <class Action> static auto withSmallFileSizeLimit(Action action) {
        struct rlimit saved {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto result = action();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        return result;
    }
    static long entriesIn(const fs::path& folder) {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }

    // The unprivileged user of exitCodeAsUnprivilegedUser.
    static constexpr uid_t NOBODY = UNPRIVILEGED_USER;
    static constexpr gid_t NOGROUP = UNPRIVILEGED_GROUP;

    // Why a save as the unprivileged user cannot be tried here; empty when it can.
    std::string whyNoUnprivilegedSave() const { return whyUnprivilegedCannotReach(m_dir.string()); }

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
    EXPECT_EQ(errorOf([&] { writeFileSafely(m_dir.string(), "x"); }), 75);
}

TEST_F(FilesTest, FailedWriteLeavesOldFileWhole) {
    writeFileSafely(path("keep.txt"), "old");
    const int error = withSmallFileSizeLimit(
        [&] { return errorOf([&] { writeFileSafely(path("keep.txt"), std::string(1000, 'x')); }); });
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

// Whatever stands in a file's place, the reader refuses it at once.
TEST_F(FilesTest, ReaderRefusesWhatIsNoRegularFileOrTooLarge) {
    for (const UnusualFile& unusual : UNUSUAL_FILES) {
        SCOPED_TRACE(unusual.name);
        const std::string name = path(std::string("x ") + unusual.name + ".orv");
        if (!makeUnusualFile(unusual.kind, name)) continue;
        EXPECT_EQ(readWithoutHanging(name, [&] { return errorOf([&] { LineReader reader(name); }); }),
                  unusual.error);
    }
}

TEST_F(FilesTest, ReaderTakesAFileOfTheLargestSize) {
    writeFileSafely(path("large.txt"), "first\r\n");
    fs::resize_file(path("large.txt"), MAX_READ_FILE_BYTES);
    const std::string bytes = readFileBytes(path("large.txt"));
    EXPECT_EQ(bytes.size(), MAX_READ_FILE_BYTES);
    EXPECT_EQ(bytes.substr(0, 7), "first\r\n");
}

// A file the user has made read-only is refused as a direct write would be, and kept whole; a
// writable neighbour in the same folder is replaced as usual.
TEST_F(FilesTest, ReadOnlyTargetRefusesTheSaveForAnUnprivilegedUser) {
    writeFileSafely(path("locked.orv"), "old");
    writeFileSafely(path("open.orv"), "old");
    fs::permissions(path("locked.orv"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(path("open.orv"), fs::perms::all);
    fs::permissions(m_dir, fs::perms::all); // the unprivileged child writes its temporary file here
    if (const std::string why = whyNoUnprivilegedSave(); !why.empty()) GTEST_SKIP() << why;

    const int code = exitCodeAsUnprivilegedUser([&] {
        if (errorOf([&] { writeFileSafely(path("open.orv"), "new"); }) != 0) return 1;
        return errorOf([&] { writeFileSafely(path("locked.orv"), "new"); });
    });
    EXPECT_EQ(code, 70);
    EXPECT_EQ(contents(path("locked.orv")), "old");
    EXPECT_EQ(contents(path("open.orv")), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);
}

// The same for a file that only its owner may read.
TEST_F(FilesTest, ReadOnlyTargetRefusesTheSave) {
    writeFileSafely(path("locked.orv"), "old");
    fs::permissions(path("locked.orv"), fs::perms::owner_read);
    fs::permissions(m_dir, fs::perms::all);
    if (const std::string why = whyNoUnprivilegedSave(); !why.empty()) GTEST_SKIP() << why;
    const int code = exitCodeAsUnprivilegedUser(
        [&] { return errorOf([&] { writeFileSafely(path("locked.orv"), "new"); }); });
    EXPECT_EQ(code, 70);
    EXPECT_EQ(contents(path("locked.orv")), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// The temporary file's name does not grow with the target's: every valid name saves.
TEST_F(FilesTest, NamesUpToTheLimitSaveAndReadBack) {
    for (const std::size_t length : {248u, 249u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".orv";
        writeFileSafely(path(name), "line\r\n");
        writeFileSafely(path(name), "again\r\n");
        LineReader reader(path(name));
        EXPECT_EQ(reader.readLine(), "again");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 3);
    EXPECT_EQ(errorOf([&] { writeFileSafely(path(std::string(256, 'n')), "x"); }), 76);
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
    EXPECT_EQ(errorOf([&] { SafeFileStream s(m_dir.string()); }), 75);
}

// Both writers, each writing the line "new" to a path.
struct Writer {
    const char* name;
    std::function<void(const std::string&)> write;
};
const Writer WRITERS[] = {
    {"whole file", [](const std::string& p) { writeFileSafely(p, "new\r\n"); }},
    {"stream",
     [](const std::string& p) {
         SafeFileStream stream(p);
         stream.writeLine("new");
         stream.commit();
     }},
};

// A save through a symbolic link replaces the link's final target, in the target's folder, and keeps
// the link: absolute and relative links, a chain of links and a link whose target is still missing.
TEST_F(FilesTest, SaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    for (const auto& [writer, write] : WRITERS) {
        SCOPED_TRACE(writer);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "targets");
        const std::string target = path("targets/cow.orv");
        writeFileSafely(target, "old");
        fs::create_symlink(target, path("absolute.orv"));
        fs::create_symlink("targets/cow.orv", path("relative.orv"));
        fs::create_symlink("relative.orv", path("chain.orv"));
        fs::create_symlink("targets/new.orv", path("dangling.orv"));

        for (const char* link : {"absolute.orv", "relative.orv", "chain.orv"}) {
            SCOPED_TRACE(link);
            writeFileSafely(target, "old");
            write(path(link));
            EXPECT_TRUE(fs::is_symlink(path(link)));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(contents(target), "new\r\n");
        }
        write(path("dangling.orv"));
        EXPECT_TRUE(fs::is_symlink(path("dangling.orv")));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("targets/new.orv"))));
        // No temporary file is left beside the links or the targets.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 5);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "targets"), fs::directory_iterator()), 2);
    }
}

// What is not a regular file, or a link to one, is refused with 75 and left as it was: a FIFO or
// a device node is never replaced by a regular file, and a device is never opened. The device is a
// node of the test's own (see makeNullDevice), so a writer that failed to refuse it replaces that
// node, and the test fails, rather than the machine's /dev/null.
TEST_F(FilesTest, SaveOverWhatIsNoRegularFileIsRefusedAndLeftAlone) {
    const auto kindOf = [](const std::string& p) { return fs::symlink_status(p).type(); };
    for (const auto& [writer, write] : WRITERS) {
        SCOPED_TRACE(writer);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
        fs::create_symlink("fifo", path("link to fifo"));
        std::vector<std::string> names = {"fifo", "link to fifo", "folder", "loop a"};
        if (makeNullDevice(path("device"))) {
            fs::create_symlink("device", path("link to device"));
            names.insert(names.end(), {"device", "link to device"});
        }
        fs::create_directory(path("folder"));
        fs::create_symlink("loop b", path("loop a"));
        fs::create_symlink("loop a", path("loop b"));
        const auto entries = std::distance(fs::directory_iterator(m_dir), fs::directory_iterator());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const fs::file_type kind = kindOf(path(name));
            EXPECT_EQ(readWithoutHanging(path(name), [&] { return errorOf([&] { write(path(name)); }); }),
                      75);
            EXPECT_EQ(kindOf(path(name)), kind);
        }
        EXPECT_EQ(kindOf(path("fifo")), fs::file_type::fifo);
        EXPECT_EQ(kindOf("/dev/null"), fs::file_type::character);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), entries);
    }
    EXPECT_EQ(errorDescription(ErrorNumber::PathFileAccess), "Path/File access error");
}

// A new file gets the mode a direct write would give it (0666 less the umask); a replaced file
// keeps its own mode whatever the umask.
TEST_F(FilesTest, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
    const mode_t saved = ::umask(077);
    for (const auto& [writer, write] : WRITERS) {
        SCOPED_TRACE(writer);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ::umask(077);
        write(path("private.orv"));
        EXPECT_EQ(modeOf(path("private.orv")), 0600u);
        ::umask(022);
        write(path("shared.orv"));
        EXPECT_EQ(modeOf(path("shared.orv")), 0644u);

        ::umask(077);
        fs::permissions(path("shared.orv"), static_cast<fs::perms>(0664));
        write(path("shared.orv"));
        EXPECT_EQ(modeOf(path("shared.orv")), 0664u);
        ::umask(0);
        fs::permissions(path("private.orv"), static_cast<fs::perms>(0640));
        write(path("private.orv"));
        EXPECT_EQ(modeOf(path("private.orv")), 0640u);
    }
    ::umask(saved);
}

// A file replaced by root keeps its owner and group, and its mode (the set-user and set-group bits
// included, which a change of owner clears); a user who may not give the file away still saves it,
// and then owns it, as a new file.
TEST_F(FilesTest, ReplacedFilesKeepTheirOwnerAndGroupWhereAllowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    const std::pair<uid_t, gid_t> owners[] = {{NOBODY, NOGROUP}, {0, NOGROUP}, {NOBODY, 0}};
    for (const auto& [writer, write] : WRITERS) {
        SCOPED_TRACE(writer);
        for (const auto& [uid, gid] : owners) {
            SCOPED_TRACE(std::to_string(uid) + ":" + std::to_string(gid));
            writeFileSafely(path("theirs.orv"), "old");
            ASSERT_EQ(::chown(path("theirs.orv").c_str(), uid, gid), 0);
            fs::permissions(path("theirs.orv"), static_cast<fs::perms>(06750));
            write(path("theirs.orv"));
            EXPECT_EQ(contents(path("theirs.orv")), "new\r\n");
            EXPECT_EQ(ownerOf(path("theirs.orv")), (std::pair{uid, gid}));
            EXPECT_EQ(fs::status(path("theirs.orv")).permissions() & fs::perms::mask,
                      static_cast<fs::perms>(06750));
        }
    }

    // Root's file, which anyone may write, saved by "nobody" in a folder anyone may write.
    fs::permissions(m_dir, fs::perms::all);
    if (const std::string why = whyNoUnprivilegedSave(); !why.empty()) GTEST_SKIP() << why;
    writeFileSafely(path("roots.orv"), "old");
    fs::permissions(path("roots.orv"), static_cast<fs::perms>(0666));
    const int code = exitCodeAsUnprivilegedUser(
        [&] { return errorOf([&] { writeFileSafely(path("roots.orv"), "new"); }); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contents(path("roots.orv")), "new");
    EXPECT_EQ(ownerOf(path("roots.orv")), (std::pair{NOBODY, NOGROUP}));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);
}

// A user who saves over a file whose owner or group they may not keep never ends up with a set-user
// or set-group program of their own: each bit goes with the owner or group the save loses, and stays
// with the one it keeps. "nobody" saves, in a folder anyone may write, over files anyone may write.
TEST_F(FilesTest, SetIdBitsGoWithTheOwnerOrGroupASaveCannotKeep) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    struct Case {
        uid_t uid;
        gid_t gid;
        unsigned mode;
        unsigned saved;
    };
    const Case cases[] = {
        {0, 0, 04777, 0777},            // root's set-user file: the owner is lost
        {0, 0, 02777, 0777},            // root's set-group file: the group is lost
        {0, 0, 06777, 0777},            // both lost
        {0, NOGROUP, 06777, 02777},     // root's file in the saving user's group: the group is kept
        {NOBODY, 0, 06777, 04777},      // the saving user's file in root's group: the owner is kept
        {NOBODY, NOGROUP, 06777, 06777} // the saving user's own file: both kept
    };
    fs::permissions(m_dir, fs::perms::all);
    if (const std::string why = whyNoUnprivilegedSave(); !why.empty()) GTEST_SKIP() << why;
    for (const auto& [writer, write] : WRITERS) {
        SCOPED_TRACE(writer);
        for (const Case& c : cases) {
            std::ostringstream trace;
            trace << c.uid << ":" << c.gid << " " << std::oct << c.mode;
            SCOPED_TRACE(trace.str());
            writeFileSafely(path("shared.orv"), "old");
            ASSERT_EQ(::chown(path("shared.orv").c_str(), c.uid, c.gid), 0);
            fs::permissions(path("shared.orv"), static_cast<fs::perms>(c.mode));
            const int code =
                exitCodeAsUnprivilegedUser([&] { return errorOf([&] { write(path("shared.orv")); }); });
            EXPECT_EQ(code, 0);
            EXPECT_EQ(contents(path("shared.orv")), "new\r\n");
            EXPECT_EQ(ownerOf(path("shared.orv")), (std::pair{NOBODY, NOGROUP}));
            EXPECT_EQ(modeOf(path("shared.orv")), c.saved) << std::oct << modeOf(path("shared.orv"));
        }
    }
}

// A save over a file with a second name (a hard link), under either name, writes over the file
// itself: both names show the new content, shorter or longer than the old, and stay one file. An
// abandoned stream leaves both names as they were, and no temporary file is left anywhere.
TEST_F(FilesTest, SaveOverAFileWithASecondNameWritesBothNames) {
    for (const auto& [writer, write] : WRITERS) {
        SCOPED_TRACE(writer);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "other");
        writeFileSafely(path("cow.orv"), "old");
        fs::create_hard_link(path("cow.orv"), path("other/second.orv"));
        for (const char* old : {"old", "old content, longer than the new"}) {
            for (const char* name : {"cow.orv", "other/second.orv"}) {
                SCOPED_TRACE(std::string(old) + " under " + name);
                writeFileSafely(path("cow.orv"), old);
                ASSERT_EQ(contents(path("other/second.orv")), old);
                write(path(name));
                EXPECT_EQ(contents(path("cow.orv")), "new\r\n");
                EXPECT_EQ(contents(path("other/second.orv")), "new\r\n");
                EXPECT_TRUE(fs::equivalent(path("cow.orv"), path("other/second.orv")));
            }
        }
        {
            SafeFileStream abandoned(path("other/second.orv"));
            abandoned.writeLine("never");
        }
        EXPECT_EQ(contents(path("cow.orv")), "new\r\n");
        EXPECT_EQ(entriesIn(m_dir), 2);
        EXPECT_EQ(entriesIn(m_dir / "other"), 1);
    }
}

// A user who may write a file but not replace it in its folder saves as a direct write would: over
// the file, which keeps its owner, group and mode. The folder lets no new file in, or it is sticky
// and the file someone else's (root's, when the test runs as root); a file the user may write but
// not read is written all the same.
TEST_F(FilesTest, SaveWhereTheFolderRefusesAReplacementWritesOverTheFile) {
    struct Case {
        const char* name;
        unsigned folderMode;
        unsigned fileMode;
    };
    const Case cases[] = {
        {"closed folder", 0555, 0666},
        {"closed folder, file not readable", 0555, 0222},
        {"sticky folder", 01777, 0666},
    };
    fs::permissions(m_dir, fs::perms::all);
    if (const std::string why = whyNoUnprivilegedSave(); !why.empty()) GTEST_SKIP() << why;
    const fs::path folder = m_dir / "folder";
    const std::string file = (folder / "cow.orv").string();
    for (const auto& [writer, write] : WRITERS) {
        SCOPED_TRACE(writer);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            fs::create_directory(folder);
            writeFileSafely(file, "old content, longer than the new");
            fs::permissions(file, static_cast<fs::perms>(c.fileMode));
            fs::permissions(folder, static_cast<fs::perms>(c.folderMode));
            const auto owner = ownerOf(file);

            const int code = exitCodeAsUnprivilegedUser([&] { return errorOf([&] { write(file); }); });
            EXPECT_EQ(code, 0);
            EXPECT_EQ(ownerOf(file), owner);
            EXPECT_EQ(modeOf(file), c.fileMode) << std::oct << modeOf(file);
            EXPECT_EQ(entriesIn(folder), 1);
            fs::permissions(folder, fs::perms::all);
            fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(contents(file), "new\r\n");
            fs::remove_all(folder);
        }
    }
}

// A write over a file in place that fails part way puts the old content back and says so, with the
// file's name and what failed, under the number of its cause.
TEST_F(FilesTest, FailedWriteOverAFileInPlaceIsNamedAndPutsTheOldContentBack) {
    writeFileSafely(path("cow.orv"), "old");
    fs::create_hard_link(path("cow.orv"), path("second.orv"));
    const RuntimeError error = withSmallFileSizeLimit([&] {
        try {
            writeFileSafely(path("cow.orv"), std::string(1000, 'x'));
        } catch (const RuntimeError& e) {
            return e;
        }
        return RuntimeError(ErrorNumber::InvalidCall, "no error");
    });
    EXPECT_EQ(error.number(), 61);
    EXPECT_EQ(error.description(), "Disk full: writing \"" + path("cow.orv") +
                                       "\" stopped part way; its old content was put back.");
    EXPECT_EQ(contents(path("cow.orv")), "old");
    EXPECT_EQ(contents(path("second.orv")), "old");
    EXPECT_EQ(entriesIn(m_dir), 2);
}

} // namespace
