// The pop-up that shows one news item of the account server: its title and
// text, and by its category the points award or the reward it carries.
#pragma once

#include <functional>

#include "core/account_records.h"
#include "engine/scene/component.h"

class RewardPopupHandler : public engine::Behaviour<RewardPopupHandler> {
 public:
  static constexpr int kMessageLineLength = 50;

  void SetUp(const LeaderBoardNewsBo& news, std::function<void()> onClose);
  void OnOKPressed();

  // Whole numbers with "," between thousands ("12,500").
  static std::string with_thousands(double amount);

  static void register_methods(engine::MethodTable<RewardPopupHandler>& m) {
    m.add("OnOKPressed", &RewardPopupHandler::OnOKPressed);
  }

 private:
  std::function<void()> close_;
};
