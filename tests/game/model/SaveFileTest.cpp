/*
 * Checks that the save on disk stays whole when a process is killed, a disk call fails, a folder
 * is locked or the file itself is damaged. The tests drive SaveFile through Disk subclasses that
 * fail on demand and otherwise forward to the real base class, so successful steps still touch
 * real files. Results are read back from disk, as raw bytes or through another SaveFile, because
 * the object in memory can be ahead of what was written.
 */
#include "game/model/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "ModelFixture.h"
#include "SaveSamples.h"
#include "engine/core/Random.h"
#include "game/model/SaveFormat.h"

namespace game::test {
namespace {

/// A disk whose calls fail from a chosen one on, as a full disk or a read-only folder fails them.
class FailingDisk : public SaveFile::Disk {
public:
    // One step fails at a time; None lets each call through to the real disk.
    enum class Step { None, Create, Write, Sync, Rename };
    Step failAt = Step::None;
    // The code that fail() puts into errno, where SaveFile would find the reason after a real
    // system call.
    int error = ENOSPC;

    int create(const std::filesystem::path& path) override {
        return failAt == Step::Create ? fail() : Disk::create(path);
    }
    // A caller that goes on with the remainder gets ever smaller portions. Of 100 bytes, 50, 25,
    // 12, 6, 3, 2 and 1 are taken, and the last single byte is refused. This covers both the short
    // count and the error that follows it.
    long write(int fd, const std::uint8_t* data, std::size_t size) override {
        // A full disk takes part of the save before it refuses the rest.
        return failAt == Step::Write && size > 1 ? Disk::write(fd, data, size / 2)
               : failAt == Step::Write           ? fail()
                                                 : Disk::write(fd, data, size);
    }
    int sync(int fd) override { return failAt == Step::Sync ? fail() : Disk::sync(fd); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return failAt == Step::Rename ? fail() : Disk::rename(from, to);
    }

private:
    // Follows the POSIX convention: errno is set first, then -1 is returned.
    int fail() const {
        errno = error;
        return -1;
    }
};

class SaveFileTest : public ModelFixture {
protected:
    // Reads through a new SaveFile on the default disk, so injected failures and state held by the
    // tested object play no part. Without a root it returns a default SaveData, which lets the
    // test go on after the failed expectation instead of dereferencing null.
    SaveData load() {
        SaveFile::Loaded loaded = SaveFile(saveFile()).load();
        EXPECT_EQ(loaded.outcome, SaveFile::Outcome::Loaded) << loaded.error;
        return loaded.root ? *loaded.root : SaveData();
    }
};

/// A child saves in a loop, its gold tied to the save count, until it is killed at a random moment.
[[noreturn]] void saveForever(const std::filesystem::path& path) {
    SaveFile file(path);
    SaveFile::Loaded loaded = file.load();
    if (loaded.outcome == SaveFile::Outcome::Damaged) {
        // A normal exit makes WIFSIGNALED false in the parent, which then fails the test. _exit
        // also skips the exit handlers and stream buffers inherited from the parent.
        _exit(3);
    }
    // Goes on from the save of the previous child, so the count rises across kills. The first
    // child starts at 41 and writes 42.
    std::shared_ptr<SaveData> root = loaded.root ? loaded.root : playedSave();
    for (;;) {
        ++root->saveCount;
        // Gold and list length both follow from the count: save 42 holds 294 gold and 62 entries,
        // save 50 holds 350 gold and 20 entries. The changing length also changes the size of the
        // file, so bytes left over from another save would not fit.
        root->slot1->playerGold = root->saveCount * 7;
        root->slot1->levelProgress.assign(20 + root->saveCount % 50, 1);
        file.save(*root);
    }
}

// SIGKILL cannot be caught, so the child gets no chance to tidy up, and the file is judged just as
// the kill left it.
TEST_F(SaveFileTest, AKillAtAnyMomentLeavesTheOldSaveOrTheNew) {
    constexpr int KILLS = 200;
    constexpr int MAX_LIFE_US = 12000;
    // The fixed seed repeats the same delays, but where a kill lands inside a save still depends
    // on the scheduler.
    engine::Random random(5);
    int lastCount = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must never get past this call, or it would run the rest of the test and the
        // fixture's teardown on the parent's folder.
        if (child == 0) {
            saveForever(saveFile());
        }
        ::usleep(static_cast<useconds_t>(random.nextInt(MAX_LIFE_US)));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it has stopped writing before the file is read.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself at kill " << kill;
        SaveFile::Loaded loaded = SaveFile(saveFile()).load();
        // A missing file is accepted only until the first save has been seen; after that it fails
        // the assertion below.
        if (loaded.outcome == SaveFile::Outcome::None && lastCount == 0) {
            continue;  // killed before its first save landed
        }
        ASSERT_EQ(loaded.outcome, SaveFile::Outcome::Loaded) << "kill " << kill << ": " << loaded.error;
        const SaveData& root = *loaded.root;
        // An equal count is fine, since a child may die before it completes a save of its own.
        ASSERT_GE(root.saveCount, lastCount) << "kill " << kill << " went back to an older save";
        ASSERT_EQ(root.slot1->playerGold, root.saveCount * 7) << "kill " << kill << " mixed two saves";
        ASSERT_EQ(root.slot1->levelProgress.size(), static_cast<std::size_t>(20 + root.saveCount % 50));
        lastCount = root.saveCount;
    }
    // A loaded machine (or the sanitizers) slows the children down; a tenth of the kills still lands many saves.
    EXPECT_GT(lastCount, 41 + KILLS / 10) << "the children hardly ever saved";
}

TEST_F(SaveFileTest, AFailedSaveKeepsTheLastGoodOneAndTheNextSaveHoldsEverything) {
    auto disk = std::make_shared<FailingDisk>();
    SaveFile file(saveFile(), disk);
    auto root = playedSave();
    ASSERT_TRUE(file.save(*root));
    // The raw bytes are kept so that even a change that still decodes would be noticed.
    const engine::Bytes good = engine::readFile(saveFile());
    for (auto step :
         {FailingDisk::Step::Create, FailingDisk::Step::Write, FailingDisk::Step::Sync, FailingDisk::Step::Rename}) {
        disk->failAt = step;
        disk->error = step == FailingDisk::Step::Create ? EROFS : ENOSPC;
        // The gold grows in memory although each save fails. After four rounds it is 1234 + 400,
        // and the first save that succeeds must carry all of it.
        root->slot1->playerGold += 100;
        EXPECT_FALSE(file.save(*root));
        EXPECT_EQ(engine::readFile(saveFile()), good);
        // Steps after Create have already made the temporary file, so a failed save has to remove
        // it as well.
        EXPECT_FALSE(std::filesystem::exists(file.temporaryPath()));
    }
    EXPECT_TRUE(traced("Error Saving"));
    disk->failAt = FailingDisk::Step::None;
    root->slot2 = std::make_shared<SaveGameData>();
    ASSERT_TRUE(file.save(*root));
    SaveData saved = load();
    EXPECT_EQ(saved.slot1->playerGold, 1234 + 400);
    EXPECT_NE(saved.slot2, nullptr);
}

/// A disk that refuses new files in a folder without write permission, also to the superuser.
class PermissionDisk : public SaveFile::Disk {
public:
    int create(const std::filesystem::path& path) override {
        using std::filesystem::perms;
        // The permission bits are checked by hand because the system does not apply them to the
        // superuser, for whom a real create would succeed.
        if ((std::filesystem::status(path.parent_path()).permissions() & perms::owner_write) == perms::none) {
            errno = EACCES;
            return -1;
        }
        return Disk::create(path);
    }
};

TEST_F(SaveFileTest, AFolderWithoutWritePermissionKeepsTheLastGoodSave) {
    SaveFile file(saveFile(), std::make_shared<PermissionDisk>());
    auto root = playedSave();
    ASSERT_TRUE(file.save(*root));
    // Read and execute stay on, so the existing save can still be reached while new files are
    // refused.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    root->slot1->playerGold = 1;
    // An expectation, not an assertion: the test must go on to restore the permissions, or the
    // folder could not be emptied afterwards.
    EXPECT_FALSE(file.save(*root));
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(load().slot1->playerGold, 1234);
    root->slot1->unlockUnit("tank");
    ASSERT_TRUE(file.save(*root));
    EXPECT_EQ(load().slot1->playerGold, 1);
    EXPECT_TRUE(load().slot1->unlockedUnits.at("tank"));
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideAndNeverWrittenOver) {
    const std::string junk = "not a save at all";
    engine::writeText(saveFile(), junk);
    // The first number is taken already, so the newly damaged file has to become number 2 and
    // leave this one untouched.
    engine::writeText(folder / "saves.dat.damaged-1", "an older casualty");
    SaveFile file(saveFile());
    SaveFile::Loaded loaded = file.load();
    EXPECT_EQ(loaded.outcome, SaveFile::Outcome::Damaged);
    EXPECT_EQ(engine::readText(folder / "saves.dat.damaged-2"), junk);
    EXPECT_EQ(engine::readText(folder / "saves.dat.damaged-1"), "an older casualty");
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_TRUE(file.save(*playedSave()));
    // The count comes back as 41, as it was handed in: saving does not raise it.
    EXPECT_EQ(load().saveCount, 41);
}

TEST_F(SaveFileTest, ADamagedFileThatCannotBeMovedIsLeftAlone) {
    engine::writeText(saveFile(), "damaged");
    auto disk = std::make_shared<FailingDisk>();
    disk->failAt = FailingDisk::Step::Rename;
    disk->error = EACCES;
    SaveFile file(saveFile(), disk);
    EXPECT_EQ(file.load().outcome, SaveFile::Outcome::Damaged);
    EXPECT_TRUE(file.isProtected());
    // The disk works again, so the refusal below can only come from the protection that SaveFile
    // remembers from the failed move.
    disk->failAt = FailingDisk::Step::None;
    EXPECT_FALSE(file.save(*playedSave()));
    EXPECT_EQ(engine::readText(saveFile()), "damaged");
}

TEST_F(SaveFileTest, EveryTruncatedSaveOnDiskLoadsOrIsSetAside) {
    const engine::Bytes bytes = SaveFormat::encode(*playedSave());
    for (std::size_t size = 0; size < bytes.size(); size += 7) {
        engine::writeFile(saveFile(), std::span(bytes).first(size));
        SaveFile file(saveFile());
        SaveFile::Loaded loaded = file.load();
        // Even the empty file of the first round counts as a damaged save and not as a missing
        // one.
        ASSERT_NE(loaded.outcome, SaveFile::Outcome::None);
        EXPECT_EQ(std::filesystem::exists(saveFile()), loaded.outcome == SaveFile::Outcome::Loaded);
        // Copies set aside in this round are cleared, so the next one starts without them.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path() != saveFile()) {
                std::filesystem::remove(entry.path());
            }
        }
    }
}

}  // namespace
}  // namespace game::test
