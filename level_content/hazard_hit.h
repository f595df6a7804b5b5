// Every hazard hurts the hero the same way: through his health component,
// death type 0, without the hit sound. Other objects are never hurt.
#pragma once

namespace engine {
class GameObject;
}

// True when `who` is the hero; then he takes `damage`.
bool hurtHero(engine::GameObject& who, float damage);
bool isHero(const engine::GameObject& who);
