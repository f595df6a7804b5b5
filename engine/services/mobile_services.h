// The mobile-services runtime that adverts and the consent and rating dialogs
// need: initialised once at start-up (a second call changes nothing). The
// player's consent answer comes from the setting "consentAnswer" ("accept",
// the default, or "decline") or from set_consent_answer.
#pragma once

#include <functional>
#include <optional>

#include "engine/services/local_service.h"

namespace engine {

class MobileServices final : public LocalService {
 public:
  explicit MobileServices(World& world) : LocalService(world) {}

  bool is_initialized();
  void initialize();

  // The answer reaches `answered` on the next frame; before initialisation the
  // dialog cannot open and the answer is a refusal.
  void show_consent_dialog(std::function<void(bool accepted)> answered = {});
  // The native rating dialog; nothing comes back from it.
  void show_rating_dialog();

  void set_consent_answer(bool accept) { consent_answer_ = accept; }
  // The last answer given, if any.
  std::optional<bool> consent() const { return consent_; }
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
  std::optional<bool> consent_answer_;
  std::optional<bool> consent_;
};

}  // namespace engine
