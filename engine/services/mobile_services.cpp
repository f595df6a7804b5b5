/*
 * Tracks whether the runtime is initialised and lets that decide how the dialogs behave, recording
 * requests and sending consent answers through the next-frame queue.
 */
#include "engine/services/mobile_services.h"

namespace engine {

bool MobileServices::is_initialized() {
  record(std::string("is initialized: ") + (initialized_ ? "yes" : "no"));
  return initialized_;
}

void MobileServices::initialize() {
  if (initialized_) {
    record("initialize: already initialized");
    return;
  }
  initialized_ = true;
  record("initialize");
}

void MobileServices::show_consent_dialog(std::function<void(bool)> answered) {
  if (!initialized_) {
    record("consent dialog: not initialized");
    // Only the callback hears this refusal; consent_ keeps its earlier value.
    answer_next_frame([answered = std::move(answered)] {
      if (answered) answered(false);
    });
    return;
  }
  record("consent dialog");
  // Any setting text other than "decline" counts as acceptance.
  bool accept = consent_answer_ ? *consent_answer_ : setting("consentAnswer") != "decline";
  answer_next_frame([this, accept, answered = std::move(answered)] {
    // Stored before the callback runs, so consent() is current inside it.
    consent_ = accept;
    record(std::string("consent answer: ") + (accept ? "accepted" : "declined"));
    if (answered) answered(accept);
  });
}

void MobileServices::show_rating_dialog() {
  record(initialized_ ? "rating dialog" : "rating dialog: not initialized");
}

}  // namespace engine
