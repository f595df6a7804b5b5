/*
 * Loads the hammer effect at start unless the scene has set one; the event then plays the tagged
 * source and spawns the effect at this object, each skipped if absent.
 */
#include "level_content/vault_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

void VaultSound::start() {
  if (!Effect)
    Effect = world().service<engine::Resources>().load_template("particleEffects/HammerEffect");
}

void VaultSound::play_valut_sound() {
  if (engine::GameObject* g = world().find_with_tag("VaultSound"))
    if (auto* source = g->get<engine::AudioSource>()) source->play();
  if (engine::GameObject* effect = Effect.get())
    world().instantiate(*effect, transform().position(), engine::Quat::identity());
}
