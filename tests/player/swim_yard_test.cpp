// "SwimYard": the third-person swimmer on the ground, in the pool, on the
// ledge and with the swords, and its camera with the underwater fog switch.
#include <gtest/gtest.h>

#include "combat/broken_screen.h"
#include "combat/disable_particle_distance.h"
#include "combat/fog.h"
#include "combat/mipmap2.h"
#include "combat/sun.h"
#include "combat/water_wave.h"
#include "content/scenes.h"
#include "content/scenes/swim_yard.h"
#include "engine/animation/animator.h"
#include "engine/input/input_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "player/camera_water_fog.h"
#include "player/character_3rd_person.h"
#include "player/character_camera.h"
#include "tests/core/core_fixture.h"

namespace {

using engine::Vec3;

// Loads the whole yard and checks the swimmer, his camera and the scenery by stepping frames after
// feeding input or moving objects. SetUp registers the scenes before loading one and steps two
// frames before looking anything up, because the objects must exist and have started. Tests that
// put the camera somewhere by hand first disable CharacterCamera, which would otherwise move it
// again. The last test builds its own world, as it has to change tags between the building of the
// scene and its start.
class SwimYard : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The broken screens' material is held in a static, which outlives a world and would carry
    // over from the test before.
    BrokenScreen::reset_statics();
    content::register_scenes(world);
    world.load_scene(content::kSwimYardSceneName);
    frames(2);  // loaded in the first frame, started in the second
    swimmer = world.find("Swimmer");
    character = swimmer->get<Character3rdPerson>();
    body = swimmer->get<engine::Rigidbody>();
    camera = world.find("Camera");
  }
  // Clears the velocity too, so that speed from an earlier jump or fall doesn't colour the next
  // check.
  void place(Vec3 p) {
    swimmer->transform().set_position(p);
    body->set_velocity({});
  }
  engine::InputDriver& hands() { return world.service<engine::InputDriver>(); }
  engine::GameObject* swimmer = nullptr;
  engine::GameObject* camera = nullptr;
  Character3rdPerson* character = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(SwimYard, AGroundedTapJumpsOnReleaseAndNotAgainWithinTheLockTime) {
  seconds(0.5);  // settle on the ground
  ASSERT_LT(character->groundDistance, 0.1f);
  // Returns the vertical speed seen while the button was still down. The release gets a frame of
  // its own, so the body's velocity after the call shows what letting go did.
  auto tap = [&] {
    hands().press_button("Jump");
    frames(1);
    const float whileHeld = body->velocity().y;
    hands().release_button("Jump");
    frames(1);
    return whileHeld;
  };
  EXPECT_LT(tap(), 1);  // holding only crouches: the crouch never passed the jump weight
  EXPECT_GT(body->velocity().y, 4);
  // Kept to tell a new jump from none: an ignored tap must leave this time exactly as it was.
  const float jumpedAt = character->lastJumpTime;

  // Back on the ground at once: a second tap inside the lock does nothing.
  place({0, 0, -3});
  tap();
  EXPECT_EQ(character->lastJumpTime, jumpedAt);
  EXPECT_LT(body->velocity().y, 1);

  // Waits out the whole lock before the same tap is tried from the same place, so time is the only
  // thing that differs from the ignored one.
  seconds(Character3rdPerson::lockJumpTime);
  place({0, 0, -3});
  tap();
  EXPECT_GT(character->lastJumpTime, jumpedAt);
  EXPECT_GT(body->velocity().y, 4);
}

TEST_F(SwimYard, AHeldJumpFiresOnceTheCrouchPassesItsWeight) {
  seconds(0.5);
  hands().press_button("Jump");
  // The button is never released here, so the jump has to fire from the crouch weight alone. The
  // speed limit of 4 is the one used for a tap.
  ASSERT_TRUE(until([&] { return body->velocity().y > 4; }, 1));
  EXPECT_GT(character->crouchWeight.current, character->minCrouchWeight);
  hands().release_button("Jump");
}

TEST_F(SwimYard, InThePoolTheBodyFloatsWithDragAndOnGroundGravityIsBack) {
  place({0, -2, 15});
  frames(2);
  EXPECT_TRUE(character->IsUnderwater());
  EXPECT_FLOAT_EQ(body->drag, 5);
  EXPECT_FALSE(body->use_gravity);
  // Back over the ground after being in the pool, so this checks that the water's drag and missing
  // gravity are undone, not merely absent.
  place({0, 0.1f, -3});
  frames(2);
  EXPECT_FALSE(character->IsUnderwater());
  EXPECT_FLOAT_EQ(body->drag, 0);
  EXPECT_TRUE(body->use_gravity);
}

TEST_F(SwimYard, AFastFallCloseToTheGroundCrouchesFullyForTheLanding) {
  seconds(0.5);
  // The second and third cases each change one value of the first: a slower fall from the same
  // height, then the same fall from higher up. Neither crouches, so speed and nearness are both
  // needed.
  struct Case {
    float height, fall;
    bool crouches;
  } cases[] = {{0.3f, -5, true}, {0.3f, -2, false}, {1.5f, -5, false}};
  for (const Case& c : cases) {
    place({0, 0, -3});
    seconds(1);  // let any earlier landing fade
    swimmer->transform().set_position({0, c.height, -3});
    body->set_velocity({0, c.fall, 0});
    // A single frame, because the crouch must be full at once and the fall would soon change
    // height and speed.
    frames(1);
    EXPECT_EQ(character->currentLandingCrouch == 1, c.crouches) << c.height << " " << c.fall;
    if (c.crouches) {
      EXPECT_FLOAT_EQ(character->crouchWeight.current, 1);
    }
  }
}

TEST_F(SwimYard, AHeldJumpGrabsTheLedgeAndForwardClimbsOutInTheClimbTime) {
  // Under water and half a metre short of the ledge's edge at z 20.
  place({0, -2, 19.5f});
  frames(2);
  ASSERT_TRUE(character->IsUnderwater());
  hands().press_button("Jump");
  ASSERT_TRUE(until([&] { return character->dangle; }, 1));
  EXPECT_NEAR(character->dangleHandPosition.z, 20, 0.05f);
  EXPECT_NEAR(character->dangleHandPosition.y, content::SwimYardLayout::kLedgeHeight, 0.05f);
  // Holding the button alone must keep him hanging; the climb waits for the forward axis below.
  seconds(0.3);
  EXPECT_TRUE(character->dangle);
  hands().set_axis("Vertical", 1);
  ASSERT_TRUE(until([&] { return character->climb; }, 1));
  // Taken once the climb flag is seen, so the time can be off by a frame at either end. That is
  // the reason for the tolerance of two sixtieths around 1.8 s.
  const double started = now();
  EXPECT_TRUE(swimmer->get<engine::Animator>()->get_bool("Climb"));
  // Both inputs are let go during the climb, which must still run to its end. Letting go while
  // only hanging drops him instead, as the next test shows.
  hands().release_button("Jump");
  hands().set_axis("Vertical", 0);
  ASSERT_TRUE(until([&] { return !character->climb; }, 3));
  EXPECT_NEAR(now() - started, 1.8, 2.0 / 60);
  EXPECT_FALSE(swimmer->get<engine::Animator>()->get_bool("Climb"));
  // Gives him time to settle before his height is compared with the ledge.
  seconds(0.5);
  const Vec3 p = swimmer->transform().position();
  EXPECT_GT(p.z, 20);
  EXPECT_NEAR(p.y, content::SwimYardLayout::kLedgeHeight, 0.1f);
}

TEST_F(SwimYard, LettingGoWhileHangingDropsBackIntoTheWater) {
  place({0, -2, 19.5f});
  frames(2);
  hands().press_button("Jump");
  ASSERT_TRUE(until([&] { return character->dangle; }, 1));
  hands().release_button("Jump");
  frames(2);
  EXPECT_FALSE(character->dangle);
  EXPECT_FALSE(character->climb);
}

TEST_F(SwimYard, BothSwordsInReachArePickedUpAndTheLastOneIsHeld) {
  place({3, 0, -3});
  seconds(0.3);
  hands().press_button("Fire1");
  frames(1);
  hands().release_button("Fire1");
  int picked = 0;
  engine::GameObject* last = nullptr;
  // The order of this lookup matters: the last sword it returns is the one expected to be held.
  for (engine::GameObject* s : world.find_all_with_tag("Sword")) {
    EXPECT_FALSE(s->get<engine::BoxCollider>()->enabled());
    // With the body gone and the box disabled, a carried sword neither falls nor pushes against
    // anything.
    EXPECT_EQ(s->get<engine::Rigidbody>(), nullptr);
    ++picked;
    last = s;
  }
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(character->currentSword.get(), last);
  // The sword counts as held only when the pick-up is over, which may be later than the press, so
  // this waits for up to three seconds.
  ASSERT_TRUE(until([&] { return character->hasSword; }, 3));
  EXPECT_FALSE(character->pickingUpSword);
  EXPECT_TRUE(character->swordMode);
  EXPECT_EQ(last->transform().parent()->game_object().name(), "RightHand");
  // The other sword was picked up too but must hang somewhere other than the right hand.
  EXPECT_NE(world.find_all_with_tag("Sword").front()->transform().parent(),
            last->transform().parent());
}

TEST_F(SwimYard, TheCameraKeepsItsDistanceAndHeightLimitsAndIsPulledInByAWall) {
  auto* follow = camera->get<CharacterCamera>();
  // Far more scrolling than the range allows, in both directions, so the distance has to stop at
  // 10 and then at 3.
  hands().set_axis("Mouse ScrollWheel", -20);
  frames(2);
  EXPECT_EQ(follow->targetDistance, 10);
  hands().set_axis("Mouse ScrollWheel", 20);
  frames(2);
  EXPECT_EQ(follow->targetDistance, 3);
  hands().set_axis("Mouse ScrollWheel", 0);
  hands().set_axis("Mouse Y", 30);  // a fast pull down
  frames(1);
  hands().set_axis("Mouse Y", 0);
  float lowest = follow->height;
  // The height is followed through sixty frames because it may dip below its resting value of -4
  // on the way. Only the lowest value seen can show that it never passes -5.
  for (int i = 0; i < 60; ++i) {
    frames(1);
    lowest = std::min(lowest, follow->height);
  }
  EXPECT_GE(lowest, -5);
  EXPECT_NEAR(follow->height, -4, 0.05f);
  // Behind the swimmer towards the wall at x -6: the camera stops in front of it.
  follow->height = 2;
  follow->angle = 180;
  // Both distances are set together, so the camera doesn't have to ease out first and would stand
  // ten metres away if the wall didn't stop it.
  follow->targetDistance = follow->currentDistance = 10;
  frames(2);
  EXPECT_GT(camera->transform().position().x, -5.5f);
}

TEST_F(SwimYard, HighAboveACloseCharacterTheCameraKeepsATenthOfAMetre) {
  auto* follow = camera->get<CharacterCamera>();
  // The distance on the ground shrinks by a fifth of the height: 2 - 0.2 * 12 = -0.4. A negative
  // value would put the camera on the other side of the swimmer, so it is held at 0.1.
  follow->height = 12;
  follow->currentDistance = 2;  // still easing out towards the nearest allowed distance
  follow->angle = 0;
  frames(1);
  const Vec3 c = camera->transform().position();
  const Vec3 s = swimmer->transform().position();
  EXPECT_NEAR(std::hypot(c.x - s.x, c.z - s.z), 0.1f, 1e-3f);
  EXPECT_GT(c.y - s.y, 11);
}

TEST_F(SwimYard, AWaterSurfaceDoesNotPullTheCameraIn) {
  auto* follow = camera->get<CharacterCamera>();
  place({0, -2, 15});
  follow->height = 6;
  follow->angle = 90;
  // With height and distance both 6, the camera should stand 6 - 1.2 = 4.8 metres away on the
  // ground. The swimmer is at y -2 and the camera about 6 higher, so the line between them crosses
  // the surface.
  follow->targetDistance = follow->currentDistance = 6;
  frames(2);
  const Vec3 c = camera->transform().position();
  const Vec3 s = swimmer->transform().position();
  // Nothing but the water sheet lies between: the camera stays out at its distance.
  EXPECT_NEAR(std::hypot(c.x - s.x, c.z - s.z), 6 - 0.2f * 6, 0.05f);
  EXPECT_NEAR(c.y - s.y, 6, 0.05f);
}

TEST_F(SwimYard, TheFogSwitchesAtTheSurface) {
  camera->get<CharacterCamera>()->set_enabled(false);
  auto& rs = world.service<engine::RenderSettings>();
  auto* fog = camera->get<CameraWaterFog>();
  // The order is part of the test: into the water, deeper without a new switch, out again, and
  // last to a low place beside the pool. Each case starts from the state the one before it left.
  struct Case {
    Vec3 at;
    bool under;
    float fogEnd;
  } cases[] = {{{0, 1, 15}, false, 300},
               {{0, -1, 15}, true, 15},
               {{0, -3, 12}, true, 15},
               {{0, 1, 15}, false, 300},
               {{0, -1, -3}, false, 300}};  // below the height of the water, but not over the pool
  engine::GameObject* water = world.find("WaterSurface");
  for (const Case& c : cases) {
    camera->transform().set_position(c.at);
    frames(2);  // the surface hears the switch in the frame after it
    EXPECT_EQ(fog->IsUnderwater(), c.under) << c.at.y << "," << c.at.z;
    EXPECT_FLOAT_EQ(rs.fog_end_distance, c.fogEnd) << c.at.y << "," << c.at.z;
    // The surface is turned over to be seen from below.
    EXPECT_EQ(water->transform().local_scale().y, c.under ? -1 : 1) << c.at.y << "," << c.at.z;
  }
}

// The surface waves only while the camera is nearer than its distance.
TEST_F(SwimYard, TheSurfaceWavesOnlyWithTheCameraNearerThanItsDistance) {
  camera->get<CharacterCamera>()->set_enabled(false);
  engine::GameObject* surface = world.find("WaterSurface");
  auto* wave = surface->get<WaterWave>();
  const std::vector<Vec3> rest = wave->defaultVertices;
  ASSERT_FALSE(rest.empty());
  struct Case {
    float away;
    // The limit itself counts as too far: at exactly the wave's distance the surface must lie
    // still.
    bool waves;
  } cases[] = {{wave->distance - 0.1f, true}, {wave->distance, false}};
  for (const Case& c : cases) {
    std::shared_ptr<engine::Mesh> mesh = surface->get<engine::MeshFilter>()->mesh();
    // Puts the mesh back to rest before each case, or the waves of the first would be taken for
    // movement in the second.
    mesh->vertices = rest;
    camera->transform().set_position(surface->transform().position() + Vec3(0, 0, c.away));
    seconds(0.1);
    float moved = 0;
    for (std::size_t i = 0; i < rest.size(); ++i)
      moved = std::max(moved, std::fabs(mesh->vertices[i].y - rest[i].y));
    if (c.waves) {
      EXPECT_GT(moved, 0) << c.away;
      EXPECT_LE(moved, 0.06f + 1e-5f) << c.away;  // the four cosines' amplitudes
    } else {
      EXPECT_EQ(moved, 0) << c.away;
    }
  }
}

TEST_F(SwimYard, TheMistFadesOnlyItsFirstThousandParticlesNearTheCamera) {
  camera->get<CharacterCamera>()->set_enabled(false);
  const Vec3 eye = camera->transform().position();
  auto* particles = world.find("Mist")->get<engine::ParticleSystem>();
  // One particle more than the limit, so the last one falls just outside the part that is faded.
  std::vector<engine::Particle> cloud(Fog::kMaxParticles + 1);
  for (engine::Particle& p : cloud) {
    p.position = eye + Vec3(2, 0, 0);  // 2 of the 5 fade metres away: 40 % of its red
    // A long life, so that none dies of age during the frame and upsets the count.
    p.remaining_lifetime = p.start_lifetime = 100;
  }
  cloud[1].position = eye;  // right at the camera: black, so gone
  // Also two metres away, like the faded ones, so only its place in the list can keep it white.
  cloud.back().position = eye + Vec3(0, 2, 0);
  particles->set_particles(cloud);
  frames(1);
  const std::vector<engine::Particle>& left = particles->particles();
  // Only the black particle is gone. The first and the last keep their places at the two ends,
  // which lets the checks below use front and back.
  ASSERT_EQ(left.size(), cloud.size() - 1);
  EXPECT_NEAR(left[0].color.r, 0.4f, 0.002f);
  EXPECT_EQ(left[0].color.g, left[0].color.r);
  EXPECT_EQ(left[0].color.a, 1);
  EXPECT_EQ(left.back().color, engine::Color::white());  // past the thousand: untouched
}

TEST_F(SwimYard, TheSunKeepsItsOffsetAndTheBubblesRunOnlyNearTheCamera) {
  camera->get<CharacterCamera>()->set_enabled(false);
  engine::GameObject* sun = world.find("Sun");
  // Read before the camera moves; the sun must later stand at this same offset from the camera's
  // new place.
  const Vec3 offset = sun->get<Sun>()->initialOffset;
  EXPECT_GT(offset.length(), 50);  // from its place in the yard when it started
  camera->transform().set_position(camera->transform().position() + Vec3(5, 1, -2));
  frames(1);
  EXPECT_NEAR(
      engine::distance(sun->transform().position() - camera->transform().position(), offset), 0,
      1e-4f);

  engine::GameObject* bubbles = world.find("Bubbles");
  auto* particles = bubbles->get<engine::ParticleSystem>();
  const float within = content::SwimYardLayout::kBubblesSeenWithin;
  struct Case {
    float away;
    bool playing;
  } cases[] = {{within - 0.1f, true}, {within, false}, {within - 1, true}, {within + 5, false}};
  // The cases go on, off, on and off again, so restarting after a stop is covered as well. At
  // exactly the limit the bubbles are already off.
  for (const Case& c : cases) {
    camera->transform().set_position(bubbles->transform().position() + Vec3(0, 0, c.away));
    frames(1);
    EXPECT_EQ(particles->is_playing(), c.playing) << c.away;
    EXPECT_EQ(bubbles->get<DisableParticleDistance>()->play, c.playing) << c.away;
  }
}

TEST_F(SwimYard, TheMistsLayerAndThePoolTilesMipMapBiasAreSetAtTheStart) {
  // No frame is run beyond those of SetUp, so the values must be in place from the start.
  EXPECT_EQ(world.find("Mist")->get<engine::ParticleSystem>()->sorting_layer_name, "Foreground");
  engine::MaterialRef tiles = world.find("PoolTiles")->get<engine::Renderer>()->shared_material();
  EXPECT_FLOAT_EQ(tiles->main_texture()->mip_map_bias, -0.5f);
  EXPECT_FLOAT_EQ(tiles->texture(mipmap2::kBumpMap)->mip_map_bias, -0.5f);
}

TEST_F(SwimYard, TwoBrokenScreensShareOneMaterialWhoseOffsetJumpsOncePerScreenDrawn) {
  camera->get<CharacterCamera>()->set_enabled(false);
  std::vector<engine::Renderer*> screens;
  for (engine::GameObject* g : world.objects_named("BrokenScreen"))
    screens.push_back(g->get<engine::Renderer>());
  // The limits below count on two screens, and the next lines index both.
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0]->shared_material(), screens[1]->shared_material());
  EXPECT_EQ(screens[0]->shared_material(), BrokenScreen::brokenMaterial);
  EXPECT_NE(BrokenScreen::brokenMaterial->name, "Screen");  // a copy, not the scene's own

  // With both screens in view the jump is at least 2 * 1 and at most 2 * 2. The second case stands
  // at the same spot but looks the other way, so nothing is drawn and the offset must not move.
  struct Case {
    Vec3 eye, forward;
    float least, most;  // the jump in one frame: 1 to 2 per screen drawn
  } cases[] = {{{0, 2, 14}, {0, 0, 1}, 2, 4}, {{0, 2, 14}, {0, 0, -1}, 0, 0}};
  for (const Case& c : cases) {
    camera->transform().set_position(c.eye);
    camera->transform().set_forward(c.forward);
    // One frame passes with the new view before the offset is read, so the difference covers a
    // single frame seen from there.
    frames(1);
    const float before = BrokenScreen::brokenMaterial->main_texture_offset().x;
    frames(1);
    const float jump = BrokenScreen::brokenMaterial->main_texture_offset().x - before;
    EXPECT_GE(jump, c.least) << c.forward.z;
    EXPECT_LE(jump, c.most) << c.forward.z;
  }
}

// A scene whose water carries no "Water" tag: the swimmer never swims in it.
TEST(SwimYardWithoutWater, NoTaggedWaterMeansNoSwimmingGravityAndNoDrag) {
  engine::World world{engine::WorldOptions{}};
  // Done by hand because this test doesn't use the fixture, and statics changed by earlier tests
  // would still be set.
  vtest::reset_shared_statics(world);
  BrokenScreen::reset_statics();
  content::register_scenes(world);
  world.load_scene(content::kSwimYardSceneName);
  world.step_frames(1);  // built, not started
  // Must come before the second frame, in which the swimmer starts; his list of water objects is
  // expected to be empty after it.
  for (engine::GameObject* g : world.find_all_with_tag("Water")) g->set_tag("Untagged");
  world.step_frames(1);
  engine::GameObject* swimmer = world.find("Swimmer");
  auto* character = swimmer->get<Character3rdPerson>();
  auto* body = swimmer->get<engine::Rigidbody>();
  EXPECT_TRUE(character->waterObjects.empty());
  // The very spot where the tagged pool makes him float.
  swimmer->transform().set_position({0, -2, 15});
  body->set_velocity({});
  // Checked after each of the thirty frames, so even a brief switch to swimming would be caught.
  for (int i = 0; i < 30; ++i) {
    world.step_frames(1);
    EXPECT_FALSE(character->IsUnderwater());
    EXPECT_TRUE(body->use_gravity);
    EXPECT_FLOAT_EQ(body->drag, 0);
  }
}

}  // namespace
