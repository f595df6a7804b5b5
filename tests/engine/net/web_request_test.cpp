// The web client against a real server on the loopback address: answers,
// error states, time-outs, the body cap, images, and completion on the frame loop.
#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "tests/engine/net/local_server.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::WebClient;
using engine::WebOptions;
using engine::WebRequestPtr;
using engine::WebState;
using Clock = std::chrono::steady_clock;

class WebTest : public vtest::SceneTest {
 protected:
  // Waiting mode: an answer lands exactly one frame after it was asked for.
  void SetUp() override { web().set_wait_for_answers(true); }
  WebClient& web() { return world.service<WebClient>(); }
  // Frames until the request is published; with the default waiting mode one is enough.
  bool finish(const WebRequestPtr& req, int max_frames = 1) {
    return world.step_until([&] { return req->is_done(); }, max_frames);
  }

  vtest::LocalServer server;
};

struct AnswerCase {
  const char* path;
  WebState state;
  int status;
  const char* body;
  const char* error;
};

TEST_F(WebTest, AnswersAndErrorStatesReadAsTheServerGaveThem) {
  const AnswerCase cases[] = {
      {"/hello", WebState::Done, 200, "hello world", ""},
      {"/moved", WebState::Done, 200, "hello world", ""},  // the redirect is followed
      {"/missing", WebState::ProtocolError, 404, "no such page", "404 Not Found"},
      {"/nowhere", WebState::ProtocolError, 404, "", "404"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto req = web().get(server.url(c.path));
    ASSERT_TRUE(finish(req));
    EXPECT_EQ(req->state(), c.state);
    EXPECT_EQ(req->status(), c.status);
    EXPECT_EQ(req->text(), c.body);
    EXPECT_NE(req->error().find(c.error), std::string::npos) << req->error();
    EXPECT_EQ(req->error().empty(), c.state == WebState::Done);
  }
}

TEST_F(WebTest, ARefusedConnectionIsANetworkErrorWithAText) {
  auto req = web().get("http://127.0.0.1:" + std::to_string(vtest::closed_port()) + "/hello");
  ASSERT_TRUE(finish(req));
  EXPECT_TRUE(req->is_network_error());
  EXPECT_EQ(req->status(), 0);
  EXPECT_FALSE(req->error().empty());
  EXPECT_TRUE(req->text().empty());
}

TEST_F(WebTest, AServerThatNeverAnswersTimesOutWithinTheReadTimeOut) {
  WebOptions o;
  o.read_timeout = 0.3;
  auto start = Clock::now();
  auto req = web().get(server.url("/hang"), o);
  ASSERT_TRUE(finish(req));
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_TRUE(req->is_network_error()) << engine::to_string(req->state());
  EXPECT_FALSE(req->error().empty());
  EXPECT_GE(took, 0.25);
  EXPECT_LT(took, 1.5);
}

TEST_F(WebTest, ABodyOverTheCapIsRefusedWhetherAnnouncedOrStreamed) {
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    WebOptions o;
    o.max_body = 3000;
    auto req = web().get(server.url(path), o);
    ASSERT_TRUE(finish(req));
    EXPECT_TRUE(req->is_network_error());
    EXPECT_NE(req->error().find("too large"), std::string::npos) << req->error();
    EXPECT_TRUE(req->text().empty());

    // The same answer under a cap it fits is read whole.
    o.max_body = 20000;
    auto whole = web().get(server.url(path), o);
    ASSERT_TRUE(finish(whole));
    EXPECT_TRUE(whole->succeeded()) << whole->error();
    EXPECT_GE(whole->text().size(), 4096u);
  }
}

TEST_F(WebTest, AnImageAnswerIsToldFromAPageThatIsNotOne) {
  auto img = web().get(server.url("/image.png"));
  auto page = web().get(server.url("/hello"));
  ASSERT_TRUE(finish(img) && finish(page));
  EXPECT_TRUE(img->image().is_image());
  EXPECT_EQ(img->image().width, 64);
  EXPECT_EQ(img->image().height, 32);
  EXPECT_EQ(img->bytes().size(), vtest::png_header(64, 32).size() + 40);
  EXPECT_TRUE(page->succeeded());
  EXPECT_FALSE(page->image().is_image());
}

TEST_F(WebTest, AnswersArePublishedOnlyAtTheStartOfAFrame) {
  // Waiting mode: the answer lands in the next frame, never sooner.
  auto req = web().get(server.url("/hello"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(req->is_done());
  EXPECT_EQ(web().in_flight(), 1u);
  frames(1);
  EXPECT_TRUE(req->succeeded());
  EXPECT_EQ(web().in_flight(), 0u);

  // The default: frames go on while the request runs; still only between frames.
  web().set_wait_for_answers(false);
  WebOptions o;
  o.read_timeout = 0.3;
  auto slow = web().get(server.url("/hang"), o);
  frames(3);
  EXPECT_FALSE(slow->is_done());
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_FALSE(slow->is_done());
  frames(1);
  EXPECT_TRUE(slow->is_network_error());
}

// Each byte of the header resets the read time-out; only the total one can
// end such a request, and it must.
TEST_F(WebTest, AServerDrippingItsHeadersIsCutOffAtTheTotalTimeOut) {
  vtest::DrippingServer dripping(std::chrono::milliseconds(50));
  WebOptions o;
  o.read_timeout = 0.3;
  o.total_timeout = 0.6;
  auto start = Clock::now();
  auto req = web().get(dripping.url("/slow"), o);
  ASSERT_TRUE(finish(req));
  double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_TRUE(req->is_network_error()) << engine::to_string(req->state());
  EXPECT_EQ(req->error(), "Request timed out");
  EXPECT_GE(took, 0.55);
  EXPECT_LT(took, 2.0);
}

// A redirect is followed only on the same host, each target checked as the
// first address was, and every address fetched is on the record.
TEST_F(WebTest, RedirectsStayOnTheSameHostAndEveryAddressIsRecorded) {
  struct Case {
    const char* path;
    bool followed;
    const char* error;
  } cases[] = {
      {"/moved", true, ""},
      {"/moved-twice", true, ""},
      {"/to-other-host", false, "Redirect refused: to another host"},
      {"/to-user-info", false, "Redirect refused: Invalid address: user names are not sent"},
      {"/to-ftp", false, "Redirect refused: Unsupported address"},
      {"/to-space", false, "Redirect refused: Invalid address: contains spaces"},
      {"/loop", false, "Too many redirects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::size_t before = web().requested().size();
    auto req = web().get(server.url(c.path));
    ASSERT_TRUE(finish(req));
    EXPECT_EQ(req->succeeded(), c.followed) << req->error();
    if (c.followed) {
      EXPECT_EQ(req->text(), "hello world");
      EXPECT_EQ(web().requested().back(), server.url("/hello"));
    } else {
      EXPECT_TRUE(req->is_network_error());
      EXPECT_EQ(req->error().rfind(c.error, 0), 0u) << req->error();
      EXPECT_TRUE(req->text().empty());
    }
    EXPECT_EQ(web().requested()[before], server.url(c.path));
  }
  const auto& all = web().requested();
  EXPECT_EQ(std::count(all.begin(), all.end(), server.url("/moved")), 2)
      << "the chain's middle step is recorded too";
  EXPECT_EQ(std::count(all.begin(), all.end(), server.url("/loop")), 6);
}

// The frame loop goes on while servers stay silent, however many requests wait.
TEST_F(WebTest, TheFrameLoopNeverWaitsOnTheNetwork) {
  web().set_wait_for_answers(false);
  std::vector<WebRequestPtr> pictures;
  for (int i = 0; i < 32; ++i) pictures.push_back(web().get(server.url("/hang")));
  auto start = Clock::now();
  frames(60);
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
  for (const auto& req : pictures) EXPECT_FALSE(req->is_done());
  EXPECT_EQ(web().in_flight(), 32u);
}

// A replay takes each answer in the frame the recorded run took it, however
// fast or slow the network is this time.
TEST_F(WebTest, AnswersAreTakenInTheFramesARecordingGives) {
  web().set_wait_for_answers(false);
  auto first = web().get(server.url("/hello"));
  // Frames take no time here: give the answer real time to arrive.
  ASSERT_TRUE(world.step_until(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return first->is_done();
      },
      400));
  ASSERT_EQ(web().taken().size(), 1u);
  EXPECT_EQ(web().taken()[0].request, 0u);
  EXPECT_EQ(web().taken()[0].frame, world.time().frame_count());

  engine::World replay;
  auto& client = replay.service<WebClient>();
  const std::uint64_t due = replay.time().frame_count() + 5;
  client.set_answer_frames({{0, due}, {1, due + 2}});
  auto again = client.get(server.url("/hello"));
  auto other = client.get(server.url("/hello"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // both arrived by now
  while (replay.time().frame_count() + 1 < due) {
    replay.step();
    ASSERT_FALSE(again->is_done()) << "frame " << replay.time().frame_count();
  }
  replay.step();
  EXPECT_TRUE(again->succeeded());
  EXPECT_FALSE(other->is_done());
  replay.step();
  replay.step();
  EXPECT_TRUE(other->succeeded());
  EXPECT_EQ(client.taken(), (std::vector<engine::AnswerTaken>{{0, due}, {1, due + 2}}));
}

TEST_F(WebTest, AddressesOtherThanHttpFailAtOnce) {
  const char* refused[] = {"ftp://127.0.0.1/x",
                           "file:///etc/passwd",
                           "javascript:alert(1)",
                           "127.0.0.1/hello",
                           "http://",
                           "http://127.0.0.1/a b",
                           "http://127.0.0.1/\r\nX: y",
                           "http://user:secret@127.0.0.1/"};
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    auto req = web().get(url);
    EXPECT_TRUE(req->is_network_error());  // no frame needed
    EXPECT_FALSE(req->error().empty());
  }
  EXPECT_EQ(web().in_flight(), 0u);
  EXPECT_TRUE(logged("Unsupported address (only http and https): ftp://127.0.0.1/x"));
  // Upper-case schemes are schemes all the same.
  auto ok = web().get("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/hello");
  ASSERT_TRUE(finish(ok));
  EXPECT_TRUE(ok->succeeded()) << ok->error();
}

TEST_F(WebTest, ReachabilityComesFromTheSettingAndNoneFailsEveryRequest) {
  const std::pair<const char*, engine::Reachability> cases[] = {
      {"", engine::Reachability::LocalNetwork},
      {"local", engine::Reachability::LocalNetwork},
      {"carrier", engine::Reachability::CarrierData},
      {"none", engine::Reachability::None},
  };
  for (auto [value, expected] : cases) {
    world.settings().set("reachability", value);
    EXPECT_EQ(web().reachability(), expected) << value;
  }
  auto req = web().get(server.url("/hello"));
  EXPECT_TRUE(req->is_network_error());
  EXPECT_EQ(web().in_flight(), 0u);
}

TEST_F(WebTest, AJsonAnswerMapsOntoARecordAndAMismatchIsAnError) {
  struct Promo {
    std::string UrlImgBg, status;
    std::string lat = "unset";
  } rec;
  auto req = web().get(server.url("/record"));
  ASSERT_TRUE(finish(req));
  auto parsed = req->json();
  ASSERT_TRUE(parsed.ok) << parsed.error;
  engine::JsonReader r(parsed.value, req->url());
  r.field("UrlImgBg", rec.UrlImgBg).field("status", rec.status).field("lat", rec.lat);
  EXPECT_EQ(rec.UrlImgBg, "https://cdn.example/promo.png");
  EXPECT_EQ(rec.status, "success");
  EXPECT_FALSE(r.ok());  // "lat" is a number, not a text
  EXPECT_NE(r.error().find("lat"), std::string::npos) << r.error();
  EXPECT_EQ(rec.lat, "unset");

  auto page = web().get(server.url("/hello"));
  ASSERT_TRUE(finish(page));
  auto bad = page->json();
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error.find(page->url()), std::string::npos) << bad.error;
}

// A routine that waits for its answer, as the game's screens do.
struct Fetcher : engine::Behaviour<Fetcher> {
  std::string url;
  std::string got;
  int frames_waited = 0;
  void start() override { start_routine(fetch()); }
  engine::Routine fetch() {
    auto req = world().service<WebClient>().get(url);
    std::uint64_t sent = world().time().frame_count();
    co_await engine::wait_for(req);
    frames_waited = int(world().time().frame_count() - sent);
    got = req->succeeded() ? req->text() : "ERROR: " + req->error();
  }
};

TEST_F(WebTest, ARoutineAwaitsTheAnswerAFrameAfterAskingForIt) {
  auto* f = make("Splash")->add<Fetcher>();
  f->url = server.url("/hello");
  ASSERT_TRUE(until([&] { return !f->got.empty(); }, 1));
  EXPECT_EQ(f->got, "hello world");
  EXPECT_EQ(f->frames_waited, 1);
}

TEST(WebShutdown, DestroyingTheWorldWithARequestInFlightCutsItShort) {
  vtest::LocalServer server;
  auto world = std::make_unique<engine::World>();
  WebOptions o;
  o.read_timeout = 5;
  auto req = world->service<WebClient>().get(server.url("/hang"), o);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // on the wire by now
  auto start = Clock::now();
  world.reset();
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
  EXPECT_TRUE(req->is_network_error());
}

}  // namespace
