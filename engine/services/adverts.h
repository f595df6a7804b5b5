// The advert service: interstitials (ready check, show) and rewarded videos by
// placement (ready check, show, result). Headless, nothing is shown; whether
// an advert is ready and how a video ends come from the settings
// "adsInterstitialReady", "adsRewardedReady" (default "true") and
// "adsRewardedResult" ("finished", the default, "skipped" or "failed"), or
// from the setters, which win over the settings.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/local_service.h"

namespace engine {

enum class AdResult { Finished, Skipped, Failed };
const char* to_string(AdResult result);

class Adverts final : public LocalService {
 public:
  explicit Adverts(World& world) : LocalService(world) {}

  // Interstitials.
  bool is_ready();
  // Shows one when ready; otherwise nothing is shown.
  void show();

  // Rewarded videos. The result reaches `done` on the next frame; a video
  // that is not ready ends as Failed.
  bool is_ready(const std::string& placement);
  void show(const std::string& placement, std::function<void(AdResult)> done);

  void set_interstitial_ready(bool ready) { interstitial_ready_ = ready; }
  void set_rewarded_ready(bool ready) { rewarded_ready_ = ready; }
  void set_rewarded_result(AdResult result) { rewarded_result_ = result; }

  int interstitials_shown() const { return interstitials_shown_; }
  int videos_shown() const { return videos_shown_; }

 private:
  bool interstitial_ready() const;
  bool rewarded_ready() const;
  AdResult rewarded_result() const;

  std::optional<bool> interstitial_ready_, rewarded_ready_;
  std::optional<AdResult> rewarded_result_;
  int interstitials_shown_ = 0;
  int videos_shown_ = 0;
};

}  // namespace engine
