// The stand-alone cinematic scenes: the jail break, the camera flight, the
// typed title, the princess in her castle, the splash cinematic, and the
// castle the princess's cinematic ends in.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kJailBreakSceneName = "JailBreak";
inline constexpr const char* kCameraFlightSceneName = "CameraFlight";
inline constexpr const char* kTypedTitleSceneName = "TypedTitle";
inline constexpr const char* kPrincessSceneName = "Princess";
inline constexpr const char* kCinematicsSceneName = "Cinematics";
inline constexpr const char* kCastleSceneName = "castle medieval env";

// The prisoner leaves his cell, fells the policeman and runs to the gate.
void build_jail_break(engine::World& world);
// A camera that starts its flight 7 s in and goes to the loading screen at its end.
void build_camera_flight(engine::World& world);
// The title types itself over the prison, then the boat scene shows.
void build_typed_title(engine::World& world);
// The princess, the villain's strike, and the fade into the castle.
void build_princess(engine::World& world);
// The splash cinematic: a boat the hero walks onto, and the hand-over to the menu.
void build_cinematics(engine::World& world);
// The castle grounds: a walled floor, a gate and a light.
void build_castle(engine::World& world);

}  // namespace content
