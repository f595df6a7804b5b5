/*
 * Answers advert requests without playing anything: readiness and outcome come from a value held
 * by the object or, when that is unset, from a setting. Interstitial shows complete within the
 * call, while rewarded ones pass their result to a callback through answer_next_frame.
 */
#include "engine/services/adverts.h"

namespace engine {

const char* to_string(AdResult result) {
  switch (result) {
    case AdResult::Finished:
      return "finished";
    case AdResult::Skipped:
      return "skipped";
    case AdResult::Failed:
      return "failed";
  }
  return "?";
}

namespace {
const char* yes_no(bool b) {
  return b ? "yes" : "no";
}
}  // namespace

bool Adverts::interstitial_ready() const {
  return interstitial_ready_ ? *interstitial_ready_ : setting_flag("adsInterstitialReady", true);
}

bool Adverts::rewarded_ready() const {
  return rewarded_ready_ ? *rewarded_ready_ : setting_flag("adsRewardedReady", true);
}

// Any setting text other than "skipped" or "failed", including a misspelling, counts as finished.
AdResult Adverts::rewarded_result() const {
  if (rewarded_result_) return *rewarded_result_;
  std::string v = setting("adsRewardedResult");
  if (v == "skipped") return AdResult::Skipped;
  if (v == "failed") return AdResult::Failed;
  return AdResult::Finished;
}

bool Adverts::is_ready() {
  bool ready = interstitial_ready();
  record(std::string("interstitial ready: ") + yes_no(ready));
  return ready;
}

void Adverts::show() {
  if (!interstitial_ready()) {
    record("interstitial show: not ready");
    return;
  }
  // Counts only shows that passed the readiness check.
  ++interstitials_shown_;
  record("interstitial show");
}

bool Adverts::is_ready(const std::string& placement) {
  bool ready = rewarded_ready();
  record("rewarded ready " + placement + ": " + yes_no(ready));
  return ready;
}

void Adverts::show(const std::string& placement, std::function<void(AdResult)> done) {
  bool ready = rewarded_ready();
  // Fixed now, so later changes to readiness or settings don't alter this answer. Not ready still
  // reaches the callback, as Failed.
  AdResult result = ready ? rewarded_result() : AdResult::Failed;
  record("rewarded show " + placement + (ready ? "" : ": not ready"));
  // Counts skipped and failed videos too, provided one was ready.
  if (ready) ++videos_shown_;
  answer_next_frame([this, placement, result, done = std::move(done)] {
    record("rewarded result " + placement + ": " + to_string(result));
    if (done) done(result);
  });
}

}  // namespace engine
