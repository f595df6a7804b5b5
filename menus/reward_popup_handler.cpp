/*
 * Fills a reward pop-up from one news item and reports back when the player dismisses it. SetUp
 * stores the close callback, slides the panel in, hides the reward groups and then turns on at
 * most one of them, filling in its amounts. Child objects are found by name, and missing ones are
 * passed over, so a scene may leave some out. OnOKPressed slides the panel away and runs the
 * stored callback.
 */
#include "menus/reward_popup_handler.h"

#include <cmath>
#include <string>

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"

namespace {

const char* const kGroups[] = {"CashGoldGun", "CashGold", "Cash", "RP"};

// Null when the popup has no such child; write accepts that null, so callers can pass the result
// straight on.
engine::GameObject* group(engine::GameObject& popup, const char* name) {
  engine::Transform* t = popup.transform().find(name);
  return t ? &t->game_object() : nullptr;
}

void write(engine::GameObject* under, const char* name, const std::string& text) {
  engine::Transform* t = under ? under->transform().find(name) : nullptr;
  if (!t) return;
  if (auto* label = t->game_object().get<engine::TextMesh>()) label->text = text;
}

}  // namespace

std::string RewardPopupHandler::with_thousands(double amount) {
  // Rounds to the nearest whole number, halves away from zero, so 999.5 becomes "1,000".
  const long long whole = std::llround(amount);
  const std::string digits = std::to_string(whole < 0 ? -whole : whole);
  // Built a character at a time: inserting into the digits trips a false
  // -Wrestrict in GCC 12.
  std::string out;
  // The sign is kept out of the digits so that grouping doesn't count it: -100 gives "-100", not
  // "-,100".
  if (whole < 0) out.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for 1234567 that is before
    // index 1, with six left, and index 4, with three left.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

void RewardPopupHandler::SetUp(const LeaderBoardNewsBo& news, std::function<void()> onClose) {
  close_ = std::move(onClose);
  if (auto* panel = game_object().get<AnimateTweenUsingPositionArray>()) panel->MoveToPostion(0);
  engine::GameObject& self = game_object();
  // Clears what an earlier item may have turned on, since the paths below only switch groups on.
  for (const char* name : kGroups)
    if (engine::GameObject* g = group(self, name)) g->set_active(false);
  write(&self, "Title", news.newsTitle);
  write(&self, "Message", Constants::ResolveTextSize(news.news, kMessageLineLength));
  if (news.newscategory == 0) return;
  // In this category the gold field carries the points.
  if (news.newscategory == 3) {
    engine::GameObject* points = group(self, "RP");
    if (points) points->set_active(true);
    write(points, "RP", with_thousands(news.gold));
    return;
  }
  // The first match wins. With itemid 0, gold 20 and cash 500 it picks "CashGold" and writes both
  // amounts; with nothing above zero no group is shown.
  const char* shown = news.itemid > 0 ? "CashGoldGun"
                      : news.gold > 0 ? "CashGold"
                      : news.cash > 0 ? "Cash"
                                      : nullptr;
  engine::GameObject* g = shown ? group(self, shown) : nullptr;
  if (!g) return;
  g->set_active(true);
  if (std::string(shown) != "Cash") write(g, "Gold", with_thousands(news.gold));
  write(g, "Cash", with_thousands(news.cash));
}

void RewardPopupHandler::OnOKPressed() {
  auto* panel = game_object().get<AnimateTweenUsingPositionArray>();
  if (!panel) {
    if (close_) close_();
    return;
  }
  // The callback holds a Ref and looks the popup up again, because it may run after this call has
  // returned.
  engine::Ref<RewardPopupHandler> self = this;
  panel->MoveToPostion(1, false, 0, [self] {
    if (RewardPopupHandler* popup = self.get())
      if (popup->close_) popup->close_();
  });
}
