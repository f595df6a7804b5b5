/*
 * Applies the current shade to two materials and a text, at start and after each click. The index
 * is static, so instances share it and a newly started one shows the last choice.
 */
#include "core/temp_env_color.h"

#include "engine/ui/text.h"

int TempEnvColor::curr = 1;

namespace {

struct Shade {
  const char* name;
  float sky[3];
  float ocean[3];
};

constexpr Shade kShades[] = {
    {"sunny", {128, 128, 128}, {64, 128, 192}},
    {"devils evening", {180, 119, 119}, {158, 100, 100}},
    {"pale water", {197, 151, 106}, {188, 161, 124}},
    {"open ocean", {31, 114, 184}, {36, 58, 176}},
    {"dusk", {193, 124, 60}, {193, 124, 60}},
};

}  // namespace

void TempEnvColor::start() {
  apply();
}

void TempEnvColor::OnClick() {
  // Wraps to the first shade: with six shades, 5 goes to 0.
  curr = (curr + 1) % totalShades;
  apply();
}

void TempEnvColor::apply() {
  engine::Color sky{0, 0, 0, 0}, ocean{0, 0, 0, 0};
  std::string name = "night";
  // Index 0 is "night" and has no table row, so rows are shifted by one: curr 1 reads kShades[0],
  // whose sky 128 becomes about 0.502.
  if (curr >= 1 && curr <= 5) {
    const Shade& s = kShades[curr - 1];
    sky = {s.sky[0] / div, s.sky[1] / div, s.sky[2] / div, 1};
    ocean = {s.ocean[0] / div, s.ocean[1] / div, s.ocean[2] / div, 1};
    name = s.name;
  }
  if (matSkybox) matSkybox->set_color("_Tint", sky);
  if (matOcean) matOcean->set_color("_TopColor", ocean);
  if (engine::Text* t = dispName.get()) t->text = name;
}
