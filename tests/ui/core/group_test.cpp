// Event routing, focus and Tab order in a group, without a program.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "probe.h"
#include "support/process_state.h"
#include "ui/core/group.h"
#include "ui/terminal/keys.h"

namespace vx::ui::testing {
namespace {

using Log = std::vector<std::string>;

// Fixture that holds a bare 40x10 group and a shared log. The tests expect each Probe to add its
// name to the log when it handles an event, and a consuming probe to clear the event.
class GroupTest : public ::testing::Test {
 protected:
  // The group is its owner's selected view, as in a running program.
  GroupTest() : group_(TRect(0, 0, 40, 10)) { group_.SetState(sfSelected, true); }
  // Process-wide state is reset before and after each test so one test's leftovers cannot reach
  // another.
  void SetUp() override { test::ResetProcessState(); }
  void TearDown() override { test::ResetProcessState(); }

  // opts replaces the default ofSelectable rather than adding to it, so passing 0 or only a
  // processing flag adds a probe that Add does not make selectable.
  Probe* Add(const TRect& r, const char* name, std::uint16_t opts = ofSelectable, bool consume = false) {
    auto p = std::make_unique<Probe>(r, name, &log_, consume);
    p->options |= opts;
    return group_.Insert(std::move(p));
  }
  static TEvent MouseDown(int x, int y) {
    TEvent e;
    e.what = evMouseDown;
    e.mouse.where = TPoint{x, y};
    return e;
  }

  TGroup group_;
  Log log_;
};

// A centred view larger than its owner (a dialog on a tiny terminal) starts
// at the owner's corner, so its title and first controls can be seen.
TEST_F(GroupTest, CentredViewsStartInsideTheOwner) {
  struct Case {
    TRect bounds;
    TPoint origin;
  };
  // Centring in the 40x10 group: 10x4 goes to ((40-10)/2, (10-4)/2) = (15, 3). A 60-wide view gets
  // x 0 instead of -10, and a 30-tall view gets y 0.
  const Case cases[] = {
      {TRect(0, 0, 10, 4), TPoint{15, 3}},
      {TRect(0, 0, 60, 4), TPoint{0, 3}},
      {TRect(0, 0, 10, 30), TPoint{15, 0}},
  };
  for (const Case& c : cases) {
    Probe* p = Add(c.bounds, "dialog", ofSelectable | ofCentered);
    EXPECT_EQ(p->origin, c.origin);
    // Removing after each case leaves the group empty for the next one; the returned pointer is
    // dropped, which destroys the probe.
    group_.Remove(p);
  }
}

TEST_F(GroupTest, FocusedEventsGoToPreProcessThenCurrentThenPostProcess) {
  // post and pre get no ofSelectable, so a, the first selectable probe, becomes current. post goes
  // in first and pre last, so the routing order is not the insertion order.
  Add(TRect(0, 0, 1, 1), "post", ofPostProcess);
  Add(TRect(0, 0, 1, 1), "a");
  Add(TRect(0, 0, 1, 1), "b");
  Add(TRect(0, 0, 1, 1), "pre", ofPreProcess);
  // Every probe has these bounds, so this only checks that some view is current.
  ASSERT_EQ(group_.Current()->GetBounds(), TRect(0, 0, 1, 1));

  for (std::uint16_t what : {std::uint16_t{evKeyDown}, std::uint16_t{evCommand}}) {
    SCOPED_TRACE(what);
    log_.clear();
    TEvent e = what == evKeyDown ? TEvent::Key(kbEnter) : TEvent::Command(cmOK);
    group_.HandleEvent(e);
    // b is not current, so it never hears either event.
    EXPECT_EQ(log_, (Log{"pre", "a", "post"}));
  }
}

TEST_F(GroupTest, AClearedEventTravelsNoFurther) {
  Add(TRect(0, 0, 1, 1), "a", ofSelectable, /*consume=*/true);
  Add(TRect(0, 0, 1, 1), "post", ofPostProcess);
  Add(TRect(0, 0, 1, 1), "pre", ofPreProcess, /*consume=*/true);
  TEvent e = TEvent::Key(kbEnter);
  group_.HandleEvent(e);
  // pre clears the event, so neither a nor post sees it, and the caller gets it back as evNothing.
  EXPECT_EQ(log_, (Log{"pre"}));
  EXPECT_EQ(e.what, evNothing);
}

TEST_F(GroupTest, MouseGoesToTheFrontMostVisibleViewUnderThePointer) {
  // With opts 0 neither probe is selectable, so clicks only route and never change focus.
  Add(TRect(0, 0, 10, 5), "back", 0);
  Probe* front = Add(TRect(5, 2, 15, 8), "front", 0);
  struct Case {
    int x, y;
    Log expected;
  };
  // (6,3) lies in both views and the front one wins; (12,7) lies only in front; (30,9) lies in
  // neither, so nobody logs.
  for (const Case& c : {Case{6, 3, {"front"}}, Case{1, 1, {"back"}}, Case{12, 7, {"front"}}, Case{30, 9, {}}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    log_.clear();
    TEvent e = MouseDown(c.x, c.y);
    group_.HandleEvent(e);
    EXPECT_EQ(log_, c.expected);
  }
  // A hidden view is passed over, so the same point now reaches back.
  front->Hide();
  log_.clear();
  TEvent e = MouseDown(6, 3);
  group_.HandleEvent(e);
  EXPECT_EQ(log_, (Log{"back"}));
}

TEST_F(GroupTest, BroadcastsReachEveryViewAndDisabledViewsOnlyThem) {
  Add(TRect(0, 0, 5, 5), "a");
  // b pre-processes but is not selectable, and it is then disabled.
  Probe* b = Add(TRect(0, 0, 5, 5), "b", ofPreProcess);
  b->SetState(sfDisabled, true);
  TEvent broadcast = TEvent::Broadcast(cmCommandSetChanged);
  group_.HandleEvent(broadcast);
  EXPECT_EQ(log_, (Log{"a", "b"}));

  log_.clear();
  TEvent key = TEvent::Key(kbEnter);
  group_.HandleEvent(key);
  TEvent click = MouseDown(1, 1);
  group_.HandleEvent(click);
  // The key skips the disabled pre-processor; the click lands on the disabled
  // front view, which swallows it rather than passing it to the view behind.
  EXPECT_EQ(log_, (Log{"a"}));
}

TEST_F(GroupTest, TheFirstSelectableViewBecomesCurrentAndTabWalksInInsertionOrder) {
  Probe* a = Add(TRect(0, 0, 1, 1), "a");
  Add(TRect(0, 0, 1, 1), "label", 0);
  Probe* b = Add(TRect(0, 0, 1, 1), "b");
  Probe* hidden = Add(TRect(0, 0, 1, 1), "hidden");
  hidden->Hide();
  Probe* disabled = Add(TRect(0, 0, 1, 1), "disabled");
  disabled->SetState(sfDisabled, true);
  Probe* c = Add(TRect(0, 0, 1, 1), "c");
  // a is the first selectable probe, so it becomes current on insertion.
  EXPECT_EQ(group_.Current(), a);

  // Tab passes over the unselectable label and the hidden and disabled probes, and wraps from c
  // back to a.
  const std::vector<TView*> forward = {b, c, a, b};
  for (TView* expected : forward) {
    group_.SelectNext(false);
    EXPECT_EQ(group_.Current(), expected);
  }
  const std::vector<TView*> backward = {a, c, b};
  for (TView* expected : backward) {
    group_.SelectNext(true);
    EXPECT_EQ(group_.Current(), expected);
  }
}

TEST_F(GroupTest, SelectionAndFocusFollowTheCurrentView) {
  // The group itself is focused, so its selected child is focused too.
  group_.SetState(sfFocused, true);
  Probe* a = Add(TRect(0, 0, 1, 1), "a");
  Probe* b = Add(TRect(0, 0, 1, 1), "b");
  EXPECT_TRUE(a->GetState(sfSelected | sfFocused));
  EXPECT_FALSE(b->GetState(sfSelected));

  log_.clear();
  b->Select();
  EXPECT_TRUE(b->GetState(sfSelected | sfFocused));
  EXPECT_FALSE(a->GetState(sfSelected) || a->GetState(sfFocused));
  // Each change of focus is announced to the group's views (both probes hear both).
  EXPECT_EQ(log_, (Log{"a", "b", "a", "b"}));
}

TEST_F(GroupTest, WhenTheCurrentViewGoesTheNextInTabOrderTakesOver) {
  Add(TRect(0, 0, 1, 1), "a");
  Probe* b = Add(TRect(0, 0, 1, 1), "b");
  Probe* c = Add(TRect(0, 0, 1, 1), "c");
  b->Select();
  b->Hide();
  // Hiding the current b hands the focus to c, the next in Tab order.
  EXPECT_EQ(group_.Current(), c);
  std::unique_ptr<TView> removed = group_.Remove(c);
  EXPECT_EQ(removed.get(), c);
  EXPECT_EQ(removed->Owner(), nullptr);
  // Only a is left selectable and visible. All bounds are equal, so these two checks just confirm
  // that some view is current and that it is not the hidden b.
  EXPECT_EQ(group_.Current()->GetBounds(), TRect(0, 0, 1, 1));
  EXPECT_NE(group_.Current(), b);
}

// Insertion hands the view to the group and answers an observer pointer;
// removal hands it back; a modal run of a view nobody owns only borrows it.
TEST_F(GroupTest, OwnershipChangesHandsOnlyThroughInsertAndRemove) {
  Probe* back = Add(TRect(0, 0, 1, 1), "back");
  Probe* front = Add(TRect(0, 0, 1, 1), "front");
  // InsertBefore places middle directly behind front, between back and front.
  Probe* middle = group_.InsertBefore(std::make_unique<Probe>(TRect(0, 0, 1, 1), "middle", &log_), front);
  EXPECT_EQ(group_.Children(), (std::vector<TView*>{back, middle, front}));
  EXPECT_EQ(middle->Owner(), &group_);
  // An empty pointer inserts nothing and returns nullptr.
  EXPECT_EQ(group_.Insert(std::unique_ptr<Probe>()), nullptr);

  Probe lent(TRect(0, 0, 1, 1), "lent", &log_);
  // Here ExecView on an unowned view returns cmCancel and leaves it unowned and out of the
  // children.
  EXPECT_EQ(group_.ExecView(&lent), cmCancel);
  EXPECT_EQ(lent.Owner(), nullptr) << "the caller has its view back";
  EXPECT_EQ(group_.Children(), (std::vector<TView*>{back, middle, front}));
  EXPECT_EQ(group_.ExecView(middle), cmCancel);
  EXPECT_EQ(middle->Owner(), &group_) << "an owned view stays where it is";

  std::unique_ptr<TView> out = group_.Remove(middle);
  EXPECT_EQ(out.get(), middle);
  // The first Remove already returned the view, so a second Remove finds nothing.
  EXPECT_EQ(group_.Remove(middle), nullptr) << "no longer a child";
  EXPECT_EQ(group_.Children(), (std::vector<TView*>{back, front}));
}

#ifndef NDEBUG
// Two owners would delete the view twice; a debug build stops at the mistake.
TEST(GroupDeathTest, InsertingAViewThatHasAnOwnerStops) {
  TGroup first(TRect(0, 0, 10, 10));
  TGroup second(TRect(0, 0, 10, 10));
  TView* v = first.Insert(std::make_unique<TView>(TRect(0, 0, 1, 1)));
  // v is still owned by first, so inserting a second unique_ptr to it must stop a debug build with
  // this message.
  EXPECT_DEATH(second.Insert(std::unique_ptr<TView>(v)), "already has an owner");
}
#endif

TEST_F(GroupTest, AClickSelectsAndIsConsumedUnlessTheViewWantsTheFirstClick) {
  Add(TRect(0, 0, 5, 1), "a");
  Probe* b = Add(TRect(0, 1, 5, 2), "b");
  Probe* c = Add(TRect(0, 2, 5, 3), "c", ofSelectable | ofFirstClick);
  // Clicking the unselected b only selects it; the click is consumed, so b logs nothing.
  TEvent e = MouseDown(1, 1);
  group_.HandleEvent(e);
  EXPECT_EQ(group_.Current(), b);
  EXPECT_TRUE(log_.empty());
  // c has ofFirstClick, so the click both selects c and reaches it.
  e = MouseDown(1, 2);
  group_.HandleEvent(e);
  EXPECT_EQ(group_.Current(), c);
  EXPECT_EQ(log_, (Log{"c"}));
}

TEST_F(GroupTest, TopSelectViewsComeToTheFrontWhenSelected) {
  Probe* a = Add(TRect(0, 0, 5, 5), "a", ofSelectable | ofTopSelect);
  Probe* b = Add(TRect(0, 0, 5, 5), "b", ofSelectable | ofTopSelect);
  // The later top-select view takes over as current on insertion.
  EXPECT_EQ(group_.Current(), b) << "a new top-select view takes over";
  // Selecting a top-select view also moves it to the front.
  a->Select();
  EXPECT_EQ(group_.Front(), a);
  EXPECT_EQ(group_.Current(), a);
}

TEST_F(GroupTest, DataIsExchangedWithTheChildrenInInsertionOrder) {
  class Word : public TView {
   public:
    explicit Word(std::uint16_t v) : TView(TRect(0, 0, 1, 1)), value(v) {}
    std::size_t DataSize() const override { return 2; }
    void GetData(void* rec) const override { std::memcpy(rec, &value, 2); }
    void SetData(const void* rec) override { std::memcpy(&value, rec, 2); }
    std::uint16_t value;
  };
  Word* first = group_.Insert(std::make_unique<Word>(1));
  Add(TRect(0, 0, 1, 1), "no data");
  Word* second = group_.Insert(std::make_unique<Word>(2));
  // The probe adds no data bytes, so the size is 2 + 0 + 2 = 4.
  ASSERT_EQ(group_.DataSize(), 4u);
  std::uint16_t record[2] = {0, 0};
  // GetData fills the record in insertion order, so the probe between the two Words takes no slot.
  group_.GetData(record);
  EXPECT_EQ(record[0], 1);
  EXPECT_EQ(record[1], 2);
  const std::uint16_t in[2] = {7, 9};
  // SetData gives each child the next slice of the record in the same order.
  group_.SetData(in);
  EXPECT_EQ(first->value, 7);
  EXPECT_EQ(second->value, 9);
}

}  // namespace
}  // namespace vx::ui::testing
