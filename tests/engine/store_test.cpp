/*
 * Tests the save: values keep their types, reach the disk before a write returns, and outlast a
 * killed program, a damaged file and a full disk. A store is closed by the end of its scope before
 * the same folder is opened again, because a second open store there is refused. The troubles are
 * real ones, made with signals, file size limits and scrambled bytes.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "support/DiskWaits.h"
#include "support/fixtures.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using StoreTest = LogTest;

// While it lives no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops to zero. The hard one stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // Set before the constructor's body lowers the limit. Otherwise a write past the limit would
  // kill the process, whereas with the signal ignored it fails with an error.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(StoreTest, ValuesComeBackWithTheirTypesAndOnlyAsThose) {
  // "one" and "on" check that 1 and true stay apart. The length 4 is three bytes of UTF-8 and a
  // zero byte, which must not end the text.
  const LocalStore::Values values{
      {"big", INT64_MAX}, {"one", std::int64_t{1}},           {"on", true}, {"off", false},
      {"digits", "12"},   {"'); --", std::string("泡\0", 4)}, {"empty", ""}};
  // The store belongs to the loop's scope, so it is closed before the next one opens.
  for (LocalStore store(save.path()); const auto& [key, value] : values) store.set(key, value);

  const LocalStore store(save.path());
  EXPECT_EQ(store.values(), values);
  // A bool, a text and a key that was never set each read as 0: "12" is not converted.
  EXPECT_EQ(store.get_integer("on") + store.get_integer("digits") + store.get_integer("never"), 0);
  EXPECT_FALSE(store.get_bool("one"));
  EXPECT_EQ(store.get_text("big"), "");
}

// Nothing waits for a later commit, nor for the store to close.
TEST_F(StoreTest, AWriteOutlivesASuddenEndOfTheProgram) {
  // The block runs in a child process. SIGKILL lets no destructor run, so the value is found later
  // only if set_integer had already written it.
  EXPECT_EXIT(
      {
        LocalStore store(save.path());
        store.set_integer("gold", 9);
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(LocalStore(save.path()).get_integer("gold"), 9);
}

// Only what has reached the disk outlives a power cut, and a commit reaches it through the log.
TEST_F(StoreTest, AWriteIsOnTheDiskBeforeItReturns) {
  const DiskWaits waits;
  LocalStore store(save.path());
  for (std::int64_t gold = 1; gold <= 3; ++gold) {
    // Opening the store may have waited for the disk as well, so only the difference counts.
    const int before = waits.of("save.db-wal");
    store.set_integer("gold", gold);
    EXPECT_EQ(waits.of("save.db-wal"), before + 1) << gold;
  }
}

TEST_F(StoreTest, ABatchOfWritesWaitsForTheDiskOnceAtItsEnd) {
  const DiskWaits waits;
  {
    LocalStore store(save.path());
    const int opened = waits.of("save.db-wal");
    {
      const LocalStore::Batch outer(store);
      {
        const LocalStore::Batch inner(store);
        store.set_integer("gold", 5);
        store.set_bool("on", true);
      }
      store.set_integer("gold", 6);
      // The inner batch has ended but the outer one has not: reads already see the new value,
      // while the disk has not been waited for.
      EXPECT_EQ(store.get_integer("gold"), 6);
      EXPECT_EQ(waits.of("save.db-wal"), opened);
    }
    EXPECT_EQ(waits.of("save.db-wal"), opened + 1);
  }
  EXPECT_EQ(LocalStore(save.path()).values(),
            (LocalStore::Values{{"gold", std::int64_t{6}}, {"on", true}}));
}

TEST_F(StoreTest, ADamagedSaveIsMovedAsideNeverOverwritten) {
  LocalStore(save.path()).set_integer("gold", 5);
  const fs::path file = save.path() / "save.db";
  const std::string sound = *read_file(file);
  std::string scrambled = sound;
  // Leaves the first 4096 bytes as they were, SQLite's header among them, so the damage shows only
  // further in.
  std::fill(scrambled.begin() + 4096, scrambled.begin() + 4200, '\x7f');

  const Strings damages{"this is no database at all", sound.substr(0, 5000), scrambled};
  for (const auto& damaged : damages) {
    std::ofstream(file, std::ios::binary) << damaged;
    EXPECT_TRUE(LocalStore(save.path()).values().empty());
    EXPECT_TRUE(take_error("the save is damaged"));
  }
  for (int number = 1; const auto& damaged : damages) {
    // Compared after all three rounds: every damaged save got a number of its own, from 1 up, and
    // none replaced an earlier one.
    EXPECT_EQ(read_file(fmt::format("{}.damaged-{}", file.string(), number++)), damaged);
  }
}

TEST_F(StoreTest, ASecondCopyAndAnUnwritableFolderAreRefused) {
  const LocalStore first(save.path());
  EXPECT_THAT([&] { LocalStore{save.path()}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("another running copy")));
  // save.db is a file, so no folder can exist below it.
  EXPECT_THAT([&] { LocalStore{save.path() / "save.db" / "below"}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

TEST_F(StoreTest, AWriteThatFailsIsLoggedAndMadeUpForLater) {
  {
    LocalStore store(save.path());
    {
      const FullDisk full;
      store.set_integer("gold", 7);
    }
    EXPECT_TRUE(take_error("cannot save \"gold\""));
    EXPECT_EQ(store.get_integer("gold"), 7);
    // There is room again, and this write must also bring the earlier gold to the disk, as the
    // reopened store shows.
    store.set_bool("later", true);
  }
  EXPECT_EQ(LocalStore(save.path()).get_integer("gold"), 7);
}

TEST_F(StoreTest, AFullDiskAtTheStartIsNotTakenForDamage) {
  LocalStore(save.path()).set_integer("gold", 5);
  const auto open_on_full_disk = [&] {
    // Built before the store and undone after it, even when the store's constructor throws, so the
    // limit is lifted again before the exception is checked.
    const FullDisk full;
    LocalStore{save.path()};
  };
  EXPECT_THAT(open_on_full_disk, ThrowsMessage<std::runtime_error>(HasSubstr("cannot use")));
  // Had the full disk passed for damage, the save would have been moved aside and gold would read
  // 0.
  EXPECT_EQ(LocalStore(save.path()).get_integer("gold"), 5);
}

}  // namespace
}  // namespace qm
