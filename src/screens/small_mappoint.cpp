/*
 * Runs a level's button from its locked or open look to the start of the level. A full start goes
 * from AllCall through the gift offer, backCall and the level's start window to Callfun, which
 * spends a point of stamina; floatStar then flies a heart to the button, and floatOver enters the
 * level. Steps that wait on a window or an action are wrapped by later, so they lapse if the
 * button is gone.
 */
#include "screens/small_mappoint.h"

#include <utility>

#include "engine/actions/actions.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "screens/DlgNew.h"
#include "screens/DlgNewergift.h"
#include "screens/LevelStart2.h"

namespace qm {
namespace {

// Its gift is offered only on the way from the win screen.
constexpr int kLevelWithoutGift = 3;
constexpr double kFlightSeconds = 0.6;
constexpr double kHeartSpacing = 65;
constexpr double kHeartStartHeight = 1000;

// The screen's own marker, and not the heart of one of its buttons.
const Node* heart_marker(const Node* screen) {
  // Null also when no direct child is named "bof"; floatStar then leaves the heart where it was.
  if (!screen) return nullptr;
  const auto found = std::ranges::find(screen->children(), "bof", &Node::name);
  return found == screen->children().end() ? nullptr : found->get();
}

}  // namespace

small_mappoint::small_mappoint(GameWorld& world, std::function<void()> on_start)
    : LayoutPiece(world, "CUI/quillmarsh/small_mappoint.json", 20), on_start_(std::move(on_start)) {
  // Both stay disabled until set_data enables the one that fits.
  openBtn.setEnabled(false);
  lockBtn.setEnabled(false);
  bof->set_visible(false);
  hpointTxt->set_visible(false);
}

std::function<void()> small_mappoint::later(void (small_mappoint::*function)()) {
  // Holds only a weak reference, so a waiting callback doesn't keep the button alive. It needs a
  // button already owned by a shared_ptr, and so can't be used in the constructor.
  return [button = weak_from_this(), function] {
    if (const auto alive = button.lock()) std::invoke(function, *alive);
  };
}

bool small_mappoint::is_reached() const {
  const int best = world_.player_manager->get_towermax();
  if (index <= best || index == 1) return true;
  const TowerRecord* record = world_.map_manager->getTowerData_byId(best);
  // With a best level of 7, levels 1 to 7 are open, 8 opens once 7 has a star, and 9 stays locked.
  // Level 1 is open even without a record.
  return index == best + 1 && record && record->star > 0;
}

void small_mappoint::set_data(int id) {
  // is_reached and set_open both read index, so it is set before them.
  index = id;
  pointTxt->set_text(std::to_string(id));
  if (is_reached()) return set_open();
  set_starNum(0);
  lockBtn.setEnabled(true);
}

void small_mappoint::set_open() {
  const TowerRecord* record = world_.map_manager->getTowerData_byId(index);
  show_level_id(index, *pointTxt, *hpointTxt);
  // A level that is open but not yet played has no record, and shows no stars.
  set_starNum(record ? record->star : 0);
  find("starSockets")->set_visible(true);
  openBtn.setEnabled(true);
}

void small_mappoint::set_starNum(int stars) {
  for (int i = 1; i <= kMostStars; ++i) find(fmt::format("star{}", i))->set_visible(stars >= i);
}

void small_mappoint::AllCall() {
  if (isClick) return;
  if (index == kLevelWithoutGift) return backCall();
  // The chain goes on in backCall once the offer is dealt with.
  DlgNewergift::offer_before(world_, index, later(&small_mappoint::backCall));
}

void small_mappoint::backCall() {
  LevelStart2::open_before(world_, index, later(&small_mappoint::Callfun));
}

void small_mappoint::BuyCall() {
  const auto stored = world_.map_manager->getLocalData_byId(index);
  // A level with stored points starts directly, without the gift or the start window.
  if (stored && stored->point > 0) Callfun();
}

void small_mappoint::Callfun() {
  // Sets the flag and tests its old value in one step, so a second call can't spend another point
  // or start a second flight.
  if (std::exchange(isClick, true)) return;
  world_.engine.store.set_integer("isfristhand", 1);
  if (world_.player_manager->getLife() > 0) {
    world_.player_manager->uselife();
    return floatStar();
  }
  GameUIManager& ui = *world_.ui_manager;
  ui.hide_window("mappoint");
  ui.show_window("tili");
}

void small_mappoint::floatStar() {
  const int left = world_.player_manager->getLife();
  // Counts the points missing from a full bar, after this start's point is spent. One missing puts
  // the heart 65 to the left of the marker, three missing 195; with none left, column 1 is used.
  const int column = left == 0 ? 1 : GamePlayer::lifeMax - left;
  if (const Node* marker = heart_marker(view->parent())) {
    // The marker's position belongs to the parent, so it goes by way of the screen into this
    // button's own coordinates, where bof moves.
    const Vec2 start = view->to_local(view->parent()->to_screen(marker->position()));
    bof->set_position({start.x - kHeartSpacing * column, kHeartStartHeight});
  }
  view->set_depth(view->depth());  // to the front, so that the heart passes over the other buttons
  bof->set_visible(true);
  // A damaged layout may lack the button; the heart then lands where the button would be.
  const Vec2 landing = openBtn.button ? openBtn.button->position() : Vec2{};
  bof->run(sequence(move_to(kFlightSeconds, landing), call(later(&small_mappoint::floatOver))));
  // Called while the heart is still in flight. on_start_ must hold a function, as calling an empty
  // one throws.
  on_start_();
}

void small_mappoint::floatOver() {
  // Keeps the button alive to the end, even if hiding the windows releases it, as index is read
  // afterwards.
  const auto self = shared_from_this();
  bof->set_visible(false);
  world_.ui_manager->hide_window("map");
  world_.ui_manager->hide_window("mappoint");
  DlgNew::enter_level(world_, index);
}

}  // namespace qm
