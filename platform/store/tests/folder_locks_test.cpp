// Where the stations' file locks cannot be relied on: what the mount table says of a
// folder, and the probe on a folder whose locks hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/store/folder_locks.h"
#include "platform/store/tests/store_fixture.h"

namespace vx::store::testing {
namespace {

TEST(FolderLocks, TheMountTableNamesSharesWhoseLocksStayOnThisComputer) {
    const std::string table =
        "22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
        "30 22 0:40 / /srv/nfs rw,relatime - nfs4 server:/export rw,vers=4.2,local_lock=none,addr=10.0.0.1\n"
        "31 22 0:41 / /srv/nolock rw,relatime - nfs server:/x rw,vers=3,nolock,local_lock=all,addr=10.0.0.1\n"
        "32 31 8:17 / /srv/nolock/inner rw - ext4 /dev/sdb1 rw\n"
        "33 22 0:42 / /srv/posix rw shared:7 - nfs4 server:/y rw,vers=4.1,local_lock=posix\n"
        "34 22 0:43 / /mnt/win\\040share rw - cifs //pc/share rw,vers=3.0,nobrl\n"
        "35 22 0:44 / /mnt/smb rw - cifs //pc/other rw,vers=3.0\n"
        "36 22 0:45 / /home/u/remote rw,nosuid - fuse.sshfs u@host: rw,user_id=0\n"
        "37 22 8:33 / /srv/over rw - ext4 /dev/sdc1 rw\n"
        "38 37 0:46 / /srv/over rw - nfs server:/z rw,vers=3,nolock\n"
        "not a mount line\n";
    const std::string local = "блокировки файлов в ней действуют только на этом компьютере ";
    const struct {
        const char* folder;
        std::optional<std::string> problem;
    } cases[] = {
        {"/home/u/db", std::nullopt},
        {"/srv/nfs/db", std::nullopt},
        {"/srv/nolock/db", local + "(nfs, nolock)"},
        {"/srv/nolock", local + "(nfs, nolock)"},
        {"/srv/nolockers/db", std::nullopt},
        {"/srv/nolock/inner/db", std::nullopt},
        {"/srv/posix/db", local + "(nfs4, local_lock=posix)"},
        {"/mnt/win share/db", local + "(cifs, nobrl)"},
        {"/mnt/smb/db", std::nullopt},
        {"/home/u/remote/db", local + "(fuse.sshfs)"},
        {"/srv/over/db", local + "(nfs, nolock)"},
    };
    for (const auto& c : cases) EXPECT_EQ(mountLockProblem(c.folder, table), c.problem) << c.folder;
}

TEST_F(StoreTest, AFolderWhoseLocksHoldPassesTheProbeAndKeepsNoTrace) {
    EXPECT_EQ(folderLockProblem(path("")), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(path("")));
    std::ofstream(path("afile")) << "not a folder";
    for (const std::string& nothingToTest : {path("missing"), path("afile")})
        EXPECT_EQ(folderLockProblem(nothingToTest), std::nullopt) << nothingToTest;
}

}  // namespace
}  // namespace vx::store::testing
