// The registry store is read like every other file: what is no regular file, or is too large, is
// refused at once and reads as nothing.
#include "support/UnusualFiles.h"
#include "system/Registry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrav::testing {
namespace {

TEST(UnusualFiles, RegistryStoreReadsAsNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const UnusualFile& unusual : UNUSUAL_FILES) {
        SCOPED_TRACE(unusual.name);
        const std::string path = folder.filePath(QString::fromUtf8(unusual.name)).toStdString();
        // A store that would be read if it were taken in.
        if (!makeUnusualFile(unusual.kind, path, "[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n")) continue;

        const system::RegistryStore store =
            readWithoutHanging(path, [&] { return system::RegistryStore::open(path); });
        EXPECT_FALSE(store.hasKey(system::REGISTRY_ROOT_LOCAL_MACHINE, "SOFTWARE"));
    }
}

} // namespace
} // namespace kestrav::testing
