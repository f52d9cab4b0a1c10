// One running game per save folder.
#include "platform/FolderLock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

using platform::FolderLock;

namespace {

class FolderLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = makeTempFolder("musicom-lock");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

TEST_F(FolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    FolderLock first;
    std::string error;
    ASSERT_TRUE(first.acquire(dir, &error)) << error;
    EXPECT_TRUE(first.held());

    FolderLock second;
    // The trailing slash spells the same folder another way and must not get round the lock. Both
    // holders live in one process here, so the lock also has to work between two objects of the
    // same process.
    EXPECT_FALSE(second.acquire(dir + "/", &error));
    EXPECT_FALSE(second.held());
    EXPECT_NE(error.find("in use by another running game"), std::string::npos) << error;
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;

    first.release();
    EXPECT_TRUE(second.acquire(dir, &error)) << error;
}

TEST_F(FolderLockTest, AnotherProcessHoldsTheFolderUntilItEndsHoweverItEnds) {
    // The first pipe tells the parent that the child has tried for the lock; the second keeps the
    // child alive, still holding it, until the parent has been refused.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock;
        const char held = lock.acquire(dir, nullptr) ? '1' : '0';
        if (::write(ready[1], &held, 1) != 1) ::_exit(2);
        char go = 0;
        if (::read(done[0], &go, 1) != 1) ::_exit(3);
        ::_exit(0);  // no destructor: the system lets the lock go
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, '1');

    FolderLock mine;
    std::string error;
    EXPECT_FALSE(mine.acquire(dir, &error));
    EXPECT_NE(error.find("process " + std::to_string(child)), std::string::npos) << error;

    ASSERT_EQ(::write(done[1], "x", 1), 1);
    // Waiting for the child makes sure it has ended, and its lock with it, before the next
    // attempt.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(mine.acquire(dir, &error)) << error;
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockSaysWhy) {
    FolderLock lock;
    std::string error;
    // The missing folder is not created, and the message gives the full path of the lock file.
    EXPECT_FALSE(lock.acquire(dir + "/missing", &error));
    EXPECT_NE(error.find(dir + "/missing/musicom.lock"), std::string::npos) << error;
    // Now the folder exists, but a directory sits under the lock file's name.
    std::filesystem::create_directory(std::filesystem::path(dir) / FolderLock::FILE_NAME);
    EXPECT_FALSE(lock.acquire(dir, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
