/*
 * Checks picture loading from the thread that reads files up to the callbacks on the main thread,
 * and the cutting of frames out of sheets. Requests are answered in order by the thread, then wait
 * until updateTick() hands them over one at a time, which is when records are made and callbacks
 * run. The fixture's pictures differ in width, so a noted width tells which one arrived, and 0
 * stands for none.
 */
#include <chrono>
#include <thread>

#include "engine/ResourceThreadHelper.h"
#include "kit/ResMgr.h"
#include "kit/ResourceMgr.h"
#include "support/fixtures.h"

namespace qm {
namespace {

using Record = ResourceMgr::Record;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// The loading thread keeps real time.
constexpr std::chrono::seconds kPatience{60};

// Yields until the condition holds. On a timeout the assertion leaves just this function, so the
// test is marked as failed but its caller carries on.
void wait_until(const std::function<bool()>& is_done) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!is_done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::yield();
  }
}

class LoadersTest : public EngineTest {
 protected:
  // "a.png" is 1 point wide, "b.png" 2 and "c.png" 3.
  LoadersTest() {
    for (int width = 0; const char* name : {"a.png", "b.png", "c.png"}) {
      Image(++width, 1, kRed).save(overlay.path() / name);
    }
    // The file exists but cannot be decoded, unlike "absent.png", which cannot even be read.
    write_asset("damaged.png", "no picture");
  }

  void deliver(int count) {
    // Deliveries are counted by their log lines for kinds 1 and 7, the two used here. Each tick
    // delivers at most one, so the count cannot jump past the total. Asking for more than is
    // outstanding runs into the timeout.
    const int total = logged("ResourceMgr:onLoad 1 ") + logged("ResourceMgr:onLoad 7 ") + count;
    wait_until([&] {
      loader.updateTick();
      return logged("ResourceMgr:onLoad 1 ") + logged("ResourceMgr:onLoad 7 ") == total;
    });
  }

  static std::string describe(const Record& record) {
    return fmt::format("{}={}", record.path, record.resource ? record.resource->size().width : 0);
  }
  ResourceMgr::LoadFunction note(std::string who) {
    return [this, who](int kind, const Record& record) {
      calls.push_back(fmt::format("{} {} {}", who, kind, describe(record)));
    };
  }
  bool load_list(const Strings& paths) {
    // Returns whether the list was accepted. The results come sorted by path, not in the order
    // requested, and all go into one entry of calls, so a second call back would show as a second
    // entry.
    return loader.loadImageList(paths, [this](const ResourceMgr::Results& results) {
      calls.emplace_back("list");
      for (const auto& [path, record] : results) calls.back() += " " + describe(record);
    });
  }

  ResourceMgr loader{engine};
  Strings calls;
};

TEST_F(LoadersTest, TheThreadAnswersEveryRequestInOrder) {
  ResourceThreadHelper helper(engine.files);
  // With nothing loaded it returns empty at once and does not wait.
  EXPECT_FALSE(helper.getLoadedQueue());
  for (const char* name : {"b.png", "absent.png", "damaged.png"}) {
    helper.addLoadingQueue({.path = name});
  }
  helper.addLoadingQueue({5, "sound", "a.png"});

  ASSERT_TRUE(helper.wait_until_loaded(kPatience));
  while (const auto loaded = helper.getLoadedQueue()) {
    // An answer carries either a picture or the reason for its failure. The "sound" request has no
    // picture either: it notes 0, where "a.png" as a texture would give 1.
    EXPECT_EQ(loaded->failure.empty(), loaded->image.has_value());
    calls.push_back(fmt::format("{} {} {}", loaded->kind, loaded->path,
                                loaded->image ? loaded->image->width() : 0));
  }
  EXPECT_TRUE(helper.is_idle());
  EXPECT_EQ(calls, (Strings{"0 b.png 2", "0 absent.png 0", "0 damaged.png 0", "5 a.png 0"}));

  // It may go while it is busy.
  for (int i = 0; i < 1000; ++i) helper.addLoadingQueue({.path = "a.png"});
}

TEST_F(LoadersTest, APictureIsRecordedOnDeliveryAndItsCallBackStaysFiled) {
  // A missing callback draws a warning, but the picture is still requested and counts among the
  // three deliveries below.
  loader.loadImage("b.png", nullptr);
  loader.loadImage("b.png", note("replaced"));
  loader.loadImage("b.png", note("filed"));
  EXPECT_EQ(logged("Warning cb nil texture b.png"), 1);
  EXPECT_EQ(logged("Warning Had Default load Res Cb texture b.png"), 1);
  EXPECT_FALSE(loader.getImage("b.png"));

  deliver(3);
  // The callback is looked up on delivery, so the one filed last receives all three, including
  // those requested before it was filed.
  EXPECT_EQ(calls, Strings(3, "filed 1 b.png=2"));
  // The first delivery makes the record; the other two find it there and warn.
  EXPECT_EQ(logged("Warning Same Default load Res texture b.png"), 2);
  EXPECT_EQ(loader.getImage("b.png").value().resource, engine.assets.texture("b.png"));
}

TEST_F(LoadersTest, AnotherKindGoesToItsOwnCallBackAndIsNotRecorded) {
  loader.setCbFun(7, nullptr);
  loader.loadCb(7, "texture", "a.png", note("replaced"));
  loader.loadCb(7, "texture", "c.png", note("filed"));
  deliver(2);
  // Kind 7 has one callback at a time, so the second replaces the first and gets both pictures.
  EXPECT_EQ(calls, (Strings{"filed 7 a.png=1", "filed 7 c.png=3"}));
  EXPECT_FALSE(loader.getImage("a.png"));
  EXPECT_EQ(logged("Warning CbFun nil 7"), 1);
  EXPECT_EQ(logged("Warning Had CbFun 7"), 1);
}

TEST_F(LoadersTest, AListCallsBackAfterItsLastPictureAndRefusesAnotherTillThen) {
  EXPECT_TRUE(load_list({"c.png", "a.png", "b.png"}));
  deliver(2);
  // One picture of the first list is still outstanding. The new list is refused before its path is
  // so much as logged.
  EXPECT_FALSE(load_list({"damaged.png"}));
  EXPECT_EQ(logged("damaged.png"), 0);
  EXPECT_EQ(calls, Strings{});
  deliver(1);
  EXPECT_EQ(calls, Strings{"list a.png=1 b.png=2 c.png=3"});
}

TEST_F(LoadersTest, EveryListEndsAndCallsBackExactlyOnce) {
  // An empty list calls back at once, with no delivery to wait for.
  EXPECT_TRUE(load_list({}));
  // The path is named twice, and requested once more outside the list, yet there is one call back
  // with one entry.
  EXPECT_TRUE(load_list({"a.png", "a.png"}));
  loader.load(ResourceMgr::kDefaultKind, "texture", "a.png");
  deliver(2);
  // Pictures that fail count towards the end of the list too, or it would never call back and
  // would block the next one.
  EXPECT_TRUE(load_list({"absent.png", "b.png", "damaged.png"}));
  loader.loadImage("b.png", [](int, const Record&) {});
  deliver(4);

  EXPECT_EQ(calls, (Strings{"list", "list a.png=1", "list absent.png=0 b.png=2 damaged.png=0"}));
  EXPECT_TRUE(take_error("absent.png: no such file"));
  EXPECT_TRUE(take_error("damaged.png"));
  EXPECT_FALSE(loader.getImage("damaged.png"));
}

TEST_F(LoadersTest, AListsFunctionMayStartTheNextList) {
  // The first list must be over before its function runs, or the list started from inside it would
  // be refused.
  loader.loadImageList({"a.png"}, [&](const auto&) { EXPECT_TRUE(load_list({"b.png"})); });
  deliver(2);
  EXPECT_EQ(calls, Strings{"list b.png=2"});
}

TEST_F(LoadersTest, CallBacksRunOnTheMainThreadOnePerTick) {
  Strings ran;
  std::vector<std::thread::id> threads;
  const auto record = [&](const std::string& what) {
    ran.push_back(what);
    threads.push_back(std::this_thread::get_id());
  };
  loader.loadImage("a.png", [&](int, const Record& loaded) { record(loaded.path); });
  loader.loadCb(7, "texture", "c.png", [&](int, const Record& loaded) { record(loaded.path); });
  loader.loadImageList({"b.png"}, [&](const auto&) { record("list"); });
  // Everything has loaded, so a tick that delivered more than one would show it.
  ASSERT_TRUE(loader.wait_until_loaded(kPatience));
  // Loading alone runs no callback; that takes a tick.
  EXPECT_THAT(ran, testing::IsEmpty());

  // Each tick adds exactly one entry, whether it comes from a single picture, another kind or a
  // list.
  for (const auto& expected : {Strings{"a.png"}, {"a.png", "c.png"}, {"a.png", "c.png", "list"}}) {
    loader.updateTick();
    EXPECT_EQ(ran, expected);
  }
  loader.updateTick();
  EXPECT_EQ(ran.size(), 3);
  EXPECT_EQ(threads, std::vector(3, std::this_thread::get_id()));
}

TEST_F(LoadersTest, AFrameIsCutFromItsSheetAndShiftedByItsOffset) {
  // Entry "4" means sheet 2, a corner at 10, 20, a size of 30 by 10 and an offset of 100, 0. Entry
  // "5" stops after two numbers and so gives an error and no frame.
  write_asset("ui/set.json", R"({"4": [2, 10, 20, 30, 10, 100, 0], "5": [2, 10]})");
  Image sheet(50, 50, kRed);
  sheet.overlay(Image(30, 10, kBlue), 10, 20);
  sheet.save(overlay.path() / "ui/set_2.png");

  EXPECT_FALSE(ResMgr::GetUIFrame(engine, "absent", 4));
  EXPECT_FALSE(ResMgr::GetUIFrame(engine, "set", 3));
  EXPECT_FALSE(ResMgr::GetUIFrame(engine, "set", 5));
  EXPECT_TRUE(take_error("ui/set.json"));
  // None of the refused requests may have loaded the sheet.
  EXPECT_FALSE(engine.assets.has_texture("ui/set_2.png"));

  const auto frame = ResMgr::GetUIFrame(engine, "set", 4);
  scene->add_child(std::make_shared<Sprite>(frame.value()))->set_position({50, 50});
  EXPECT_EQ(logged(std::string(32, ':') + " ui/set_2.png"), 1);
  // The offset moves the centre from 50 to 150 across, so the frame covers 135 to 165 and 45 to
  // 55. The first two points lie just inside opposite corners and the third just outside.
  EXPECT_EQ(pixel({135, 45}), kBlue);
  EXPECT_EQ(pixel({164, 54}), kBlue);
  EXPECT_EQ(pixel({165, 54}), kBlack);
}

}  // namespace
}  // namespace qm
