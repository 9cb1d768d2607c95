// The help file is read like every other file: what is no regular file, or is too large, is refused
// at once and reads as nothing.
#include "help/HelpFile.h"
#include "support/UnusualFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrav::testing {
namespace {

TEST(UnusualFiles, HelpFileReadsAsNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const UnusualFile& unusual : UNUSUAL_FILES) {
        SCOPED_TRACE(unusual.name);
        const std::string path = folder.filePath(QString::fromUtf8(unusual.name)).toStdString();
        // A file that would be read if it were taken in.
        if (!makeUnusualFile(unusual.kind, path, "<html></html>\r\n")) continue;

        EXPECT_TRUE(readWithoutHanging(path, [&] {
                        return help::readHelpFile(QString::fromStdString(path));
                    }).isEmpty());
    }
}

} // namespace
} // namespace kestrav::testing
