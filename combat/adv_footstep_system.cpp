/*
 * Each frame, update turns the distance moved into curVelocity, then asks CheckFoot whether a
 * step, a jump or a landing should sound. CheckFoot picks the stride entry for that speed, casts a
 * ray down for the ground, and matches the ground's texture name to one of the entry's groups.
 * PlayStepSound and PickAndPlay then choose a clip and a volume and hand both to the
 * FootStepSoundController made in start. That controller carries the state kept between sounds,
 * such as the last clip index and whether the foot is down.
 */
#include "combat/adv_footstep_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void AdvFootstepSystem::start() {
  footController = std::make_shared<FootStepSoundController>(
      game_object(), game_object().get_all_in_children<engine::AudioSource>());
  playerLastPos = transform().position();
  engine::CharacterController* cc = game_object().get<engine::CharacterController>();
  if (!cc) cc = transform().root()->game_object().get_in_children<engine::CharacterController>();
  charController = cc;
  // Seeded from the controller so that a character who starts on the ground is not taken for one
  // who has just landed.
  if (cc) wasGrounded = cc->is_grounded();
  // Full loudness is reached at the fastest stride listed. The field starts at 1, so the division
  // by it in PickAndPlay is never by zero.
  if (fasterIsLouder)
    for (const StrideToSound& s : mapStrideToTextureGroups)
      maxVelocityGiven = std::max(maxVelocityGiven, s.maxStrideSpeed);
}

void AdvFootstepSystem::update() {
  if (warned || !footController) return;
  const engine::Vec3 now = transform().position();
  const float moved = engine::distance(playerLastPos, now);
  const float dt = world().time().delta_time();
  // Here minVelocity is compared with the distance moved in this frame: at 0.01 and a frame of
  // 0.02 s, movement at 0.5 per second or slower counts as standing. A zero delta time also gives
  // speed 0.
  curVelocity = moved > minVelocity && dt > 0 ? moved / dt : 0;
  playerLastPos = now;

  engine::CharacterController* cc = charController.get();
  // During the opening silence position, speed and ground state are still tracked, so the first
  // audible frame doesn't see a stale jump, landing or foot contact.
  if (world().time().time_since_level_load() < initialSilence) {
    if (singleFoot) {
      engine::RaycastHit hit;
      if (GroundHit(hit)) footController->footGrounded = true;
    } else if (cc) {
      wasGrounded = cc->is_grounded();
    }
    return;
  }
  if (footController->hasSources()) CheckFoot(*footController, kStep);
  if (cc) {
    const bool grounded = cc->is_grounded();
    // Jumps and landings are the changes of the grounded flag between two frames, so wasGrounded
    // must be updated only after both tests.
    if (wasGrounded && !grounded) CheckFoot(*footController, kJump);
    if (!wasGrounded && grounded) CheckFoot(*footController, kLanding);
    wasGrounded = grounded;
  }
}

int AdvFootstepSystem::StrideIndex() const {
  const int count = static_cast<int>(mapStrideToTextureGroups.size());
  if (count == 0) return -1;
  // Entry k covers speeds above its own maxStrideSpeed up to that of entry k + 1. With maxima 2, 5
  // and 9, speed 3 gives index 0 and speed 6 gives index 1, while 1 and 12 lie in no bracket and
  // give the last index, 2.
  for (int k = 0; k + 1 < count; ++k)
    if (mapStrideToTextureGroups[static_cast<std::size_t>(k)].maxStrideSpeed < curVelocity &&
        curVelocity <= mapStrideToTextureGroups[static_cast<std::size_t>(k + 1)].maxStrideSpeed)
      return k;
  return count - 1;
}

bool AdvFootstepSystem::GroundHit(engine::RaycastHit& hit) const {
  return world().service<engine::PhysicsWorld>().raycast(transform().position(),
                                                         engine::Vec3::down(), maxCheckLength, hit);
}

std::string AdvFootstepSystem::GroundTextureName(const engine::RaycastHit& hit) {
  engine::GameObject* ground = hit.game_object();
  if (!ground) return {};
  if (dynamic_cast<engine::TerrainCollider*>(hit.collider)) {
    const engine::Terrain* terrain = ground->get<engine::Terrain>();
    if (!terrain || !terrain->data || terrain->data->alphamap_layers() == 0) return {};
    auto [x, y] = terrain->alphamap_cell(transform().position());
    const std::vector<float> w = terrain->data->weights(x, y);
    std::size_t chosen = 0;
    if (choiceType == ChoiceType::Predominant) {
      for (std::size_t i = 1; i < w.size(); ++i)
        if (w[i] > w[chosen]) chosen = i;
    } else {
      // The layer weights act as odds: with weights 0.2, 0.5 and 0.3 and a draw of 0.6, the
      // running sum passes the draw at 0.7, which picks layer 1. The last layer is preset in case
      // the sum never exceeds the draw.
      const float draw = world().random().range(0.0f, 1.0f);
      float sum = 0;
      chosen = w.size() - 1;
      for (std::size_t i = 0; i < w.size(); ++i) {
        sum += w[i];
        if (sum > draw) {
          chosen = i;
          break;
        }
      }
    }
    const engine::TextureRef& tex = terrain->data->layers()[chosen];
    return tex ? tex->name : std::string();
  }
  const engine::Renderer* renderer = ground->get<engine::Renderer>();
  if (!renderer) return {};
  engine::MaterialRef mat = renderer->shared_material();
  if (!mat || !mat->main_texture()) return {};
  return mat->main_texture()->name;
}

bool AdvFootstepSystem::CheckFoot(FootStepSoundController& player, int mode) {
  const float d = engine::distance(player.lastPos, transform().position());
  // An empty stride list has nothing to choose from: the character stays silent.
  const int s = StrideIndex();
  if (s < 0) return false;
  if (curVelocity <= minVelocity) return false;
  const StrideToSound& stride = mapStrideToTextureGroups[static_cast<std::size_t>(s)];
  // Only a plain step has to cover the stride length. Jumps and landings sound at once, and a
  // single foot goes by ground contact instead.
  if (mode == kStep && !singleFoot && d < stride.strideLength) return false;

  engine::RaycastHit hit;
  if (!GroundHit(hit)) {
    player.footGrounded = false;
    return false;
  }
  // A single foot sounds only when it comes down: footGrounded stays true while the ray hits and
  // is cleared by a miss, which readies the next step.
  if (singleFoot && player.footGrounded) return false;
  player.footGrounded = true;

  engine::GameObject* ground = hit.game_object();
  const bool onTerrain = dynamic_cast<engine::TerrainCollider*>(hit.collider) != nullptr;
  // An object that is neither terrain nor drawn by a renderer stays silent, whereas a visible one
  // without a matching texture still gets the default clips.
  if (!onTerrain && (!ground || !ground->get<engine::Renderer>())) return false;
  const std::string name = GroundTextureName(hit);

  // One past the last group means no match, and PlayStepSound reads it that way. The first group
  // that holds the texture name wins.
  int g = static_cast<int>(stride.textureGroups.size());
  if (!name.empty()) {
    for (std::size_t i = 0; i < stride.textureGroups.size(); ++i) {
      const auto& textures = stride.textureGroups[i].textures;
      if (std::any_of(textures.begin(), textures.end(),
                      [&](const engine::TextureRef& t) { return t && t->name == name; })) {
        g = static_cast<int>(i);
        break;
      }
    }
  }
  return PlayStepSound(player, s, g, mode);
}

bool AdvFootstepSystem::PlayStepSound(FootStepSoundController& player, int s, int g, int mode) {
  const StrideToSound& stride = mapStrideToTextureGroups[static_cast<std::size_t>(s)];
  const bool none = g >= static_cast<int>(stride.textureGroups.size());
  // A group without move clips counts as no group, even for a jump or a landing. With move clips
  // present, an empty jump or landing list makes no sound.
  if (none || stride.textureGroups[static_cast<std::size_t>(g)].moveClips.empty())
    return PickAndPlay(defaultMoveClips, player);
  const TextureGroup& group = stride.textureGroups[static_cast<std::size_t>(g)];
  if (mode == kJump) return PickAndPlay(group.jumpClips, player);
  if (mode == kLanding) return PickAndPlay(group.landingClips, player);
  return PickAndPlay(group.moveClips, player);
}

bool AdvFootstepSystem::PickAndPlay(const std::vector<engine::ClipRef>& clips,
                                    FootStepSoundController& player) {
  if (clips.empty()) return false;
  const int count = static_cast<int>(clips.size());
  engine::Random& rng = world().random();
  // A single clip needs no draw, which keeps the run's random sequence for the rest of the scene.
  int i = count > 1 ? rng.range(0, count) : 0;
  // Draws again until the index differs from the last one played. At least two clips are needed,
  // or the loop could never end.
  if (nonConsecutive && count >= 2)
    while (i == player.lastClipIndex) i = rng.range(0, count);
  player.lastClipIndex = i;

  float variation = rng.range(-volumeVariance, volumeVariance);  // an empty range draws nothing
  float base = player.originalVolume;
  if (fasterIsLouder) {
    if (curVelocity > maxVelocityGiven) {
      base = 1;
    } else {
      // Volume rises from the original towards 1 with speed, and the variation grows with it. At
      // half the top speed, an original volume of 0.6 becomes 0.8 and a variation of 0.1 becomes
      // 0.075, so the clip plays at 0.875.
      const float r = curVelocity / maxVelocityGiven;
      variation = variation / 2 * (1 + r);
      base = base + (1 - base) * r;
    }
  }
  const float volume = engine::mathf::clamp(base + variation, 0.0f, 1.0f);
  return player.Step(clips[static_cast<std::size_t>(i)], volume);
}
