// The help file and the registry store are read like every other file: what is no regular file, or
// is too large, is refused at once and reads as nothing.
#include "platform/HelpFile.h"
#include "platform/Registry.h"
#include "support/UnusualFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrav::testing {
namespace {

TEST(UnusualFiles, HelpFileAndRegistryStoreReadAsNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const UnusualFile& unusual : UNUSUAL_FILES) {
        SCOPED_TRACE(unusual.name);
        const std::string path = folder.filePath(QString::fromUtf8(unusual.name)).toStdString();
        // A store that would be read if it were taken in.
        makeUnusualFile(unusual.kind, path, "[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n");

        EXPECT_TRUE(readWithoutHanging(path, [&] {
                        return platform::readHelpFile(QString::fromStdString(path));
                    }).isEmpty());
        const platform::RegistryStore store =
            readWithoutHanging(path, [&] { return platform::RegistryStore::open(path); });
        EXPECT_FALSE(store.hasKey(platform::REGISTRY_ROOT_LOCAL_MACHINE, "SOFTWARE"));
    }
}

} // namespace
} // namespace kestrav::testing
