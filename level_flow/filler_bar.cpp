/*
 * Turns a value between min and max into the x scale of the bar's object. The float overload
 * tweens to a number it is given, while the other two parse the label's text first and set the
 * scale at once.
 */
#include "level_flow/filler_bar.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/tween/itween.h"
#include "engine/ui/text_mesh.h"

void FillerBar::updateBar(float pValue) {
  value = pValue;
  // An empty range would divide by zero, so the bar stays as it is, though value is already
  // stored.
  if (max - min == 0) return;
  // With min 0 and max 200, a value of 50 gives 0.25 and one of 300 is held at 1.
  float f = std::min((pValue - min) / (max - min), 1.0f);
  if (f <= 0) f = 0;
  engine::Vec3 s = transform().local_scale();
  engine::ITween::scale_to(game_object(), {{"scale", engine::Vec3{f, s.y, s.z}}, {"time", 0.5f}});
}

void FillerBar::updateBar() {
  if (!read_value_text()) return;
  if (max - min == 0) return;
  float f = std::min((value - min) / (max - min), 1.0f);
  if (f <= 0) f = defaultScale;
  set_x_scale(f);
}

void FillerBar::updateBar(bool /*inverse*/) {
  if (!read_value_text()) return;
  if (max - min == 0) return;
  float f = std::min((value - min) / (max - min), 1.0f);
  if (f <= 0) f = 0;
  // With defaultScale 0, a quarter fill shows as 0.75, and a full one shrinks to defaultScale.
  set_x_scale(defaultScale + 1 - f);
}

bool FillerBar::read_value_text() {
  engine::TextMesh* label = valueText.get();
  if (!label) return false;
  std::string text = label->text;
  // "120+15" is read as 120.
  if (std::size_t plus = text.find('+'); plus != std::string::npos) text = text.substr(0, plus);
  const char* begin = text.c_str();
  char* end = nullptr;
  float parsed = std::strtof(begin, &end);
  if (end == begin) return false;
  while (*end == ' ') ++end;
  // Anything but spaces after the number rejects the whole text, so "12a" does not count as 12.
  if (*end != '\0') return false;
  value = parsed;
  return true;
}

void FillerBar::set_x_scale(float x) {
  engine::Vec3 s = transform().local_scale();
  transform().set_local_scale({x, s.y, s.z});
}

void cashbar::on_enable() {
  updateBar(static_cast<float>(PreferenceManager::getPlayerCoins()));
}
