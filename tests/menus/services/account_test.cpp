// The account server's records and requests: the exact login and
// registration parameters, the cached profile's cash, and the device identity
// and password that never reach a log, the save, a record or a server.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "core/account_records.h"
#include "core/constants.h"
#include "engine/net/web_request.h"
#include "menus/services/request_builder.h"
#include "tests/core/core_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

// Builds account requests, sends them through AccountServer and compares what arrives, what is
// cached and what is logged with fixed expectations. The first test reads the built parameters
// without sending them, the second follows a cash change into the save and the cached profile, and
// the last fills a profile with secrets and searches for them after a real request. CountingServer
// notes requests on the server's side while the test reads the notes, so both sides go through one
// lock.
const char* const kPassword = "p4ss-word";
const char* const kImei = "356938035643809";

class CountingServer : public vtest::LoopbackServer {
 public:
  CountingServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(m_);
      ++hits_;
      last_ = req.path + "?" + query_of(req);
      res.set_content("{}", "application/json");
    });
    start();
  }
  // Serving must end before hits_ and last_ are destroyed, because the route handler writes to
  // both.
  ~CountingServer() { stop(); }
  int hits() {
    std::lock_guard lock(m_);
    return hits_;
  }
  std::string last() {
    std::lock_guard lock(m_);
    return last_;
  }

 private:
  // The parsed parameters are kept sorted by key, so the text is alphabetical whatever order the
  // client sent, and each pair leaves a trailing "&". A request built as buildType, appType
  // therefore reads back as "appType=2600&buildType=1&".
  static std::string query_of(const httplib::Request& req) {
    std::string out;
    for (const auto& [k, v] : req.params) out += k + "=" + v + "&";
    return out;
  }
  int hits_ = 0;
  std::string last_;
};

using Account = vtest::CoreTest;

// The type is put in front of the value, so an integer 1 ("int 1") cannot pass for the text "1"
// ("text 1").
std::string param_text(const CallParam& v) {
  if (auto* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
  if (auto* s = std::get_if<std::string>(&v)) return "text " + *s;
  return "real";
}

TEST_F(Account, TheLoginAndRegistrationRequestsHoldExactlyTheirParameters) {
  request login = RequestBuilder::GetLoginRequestObject();
  ASSERT_EQ(login.call_params.size(), 3u);
  const char* const want[][2] = {
      {"buildType", "int 1"}, {"appType", "int 2600"}, {"PageName", "text zeltor_login.aspx"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(login.call_params[i].first, want[i][0]);
    EXPECT_EQ(param_text(login.call_params[i].second), want[i][1]);
  }
  request reg = RequestBuilder::GetRegistrationRequestObject("a@example.test", "Night Crew");
  ASSERT_EQ(reg.call_params.size(), 5u);
  EXPECT_EQ(param_text(reg.call_params[2].second), "text zeltor_register.aspx");
  EXPECT_EQ(reg.call_params[3].first, "eid");
  EXPECT_EQ(param_text(reg.call_params[3].second), "text a@example.test");
  EXPECT_EQ(reg.call_params[4].first, "name");
  // PageName is among the five parameters but not in the query, since it names the page to ask
  // for. The values are percent-encoded: "@" becomes %40 and the space %20.
  EXPECT_EQ(AccountServer::EncodeQuery(reg),
            "buildType=1&appType=2600&eid=a%40example.test&name=Night%20Crew");
}

TEST_F(Account, SettingTheCashCopiesItIntoACachedProfileOnly) {
  Constants::setPlayerCash(700);
  // With no profile cached, setting the cash must not create one. The later call finds a profile
  // and updates it along with the save.
  EXPECT_FALSE(Constants::CachedServerData_GangBO.has_value());
  Constants::CachedServerData_GangBO = gangBO{};
  Constants::setPlayerCash(500);
  EXPECT_DOUBLE_EQ(Constants::CachedServerData_GangBO->CashInHand, 500);
  EXPECT_EQ(prefs().get_int("PlayerCash"), 500);
}

TEST_F(Account, ThePasswordAndDeviceIdentityLeaveNoTrace) {
  world.settings().set("accountServerUrl", "");
  gangBO profile;
  profile.name = "Night Crew";
  profile.Email = "a@example.test";
  profile.Passwrod = SecretText(kPassword);
  profile.imei = SecretText(kImei);
  profile.Sessionid = SecretText("session-77aa");
  profile.Fetch_password = true;
  Constants::CachedServerData_GangBO = profile;
  Constants::setPlayerCash(500);

  CountingServer server;
  EXPECT_EQ(AccountServer::Send(world, RequestBuilder::GetLoginRequestObject()), nullptr);
  seconds(0.5);
  EXPECT_EQ(server.hits(), 0) << "no server set, nothing sent";
  EXPECT_TRUE(logged("nothing sent"));

  // With a server named, the request goes out, and still without them.
  world.settings().set("accountServerUrl", server.base());
  // The answer lands the frame after it is asked for, however slow the loopback.
  world.settings().set("webWaitForAnswers", "true");
  engine::WebRequestPtr sent = AccountServer::Send(world, RequestBuilder::GetLoginRequestObject());
  ASSERT_NE(sent, nullptr);
  ASSERT_TRUE(until([&] { return sent->is_done(); }, 10));
  // The count is still one, which also shows that the earlier Send, made with no server named,
  // never reached this one.
  EXPECT_EQ(server.hits(), 1);
  EXPECT_EQ(server.last(), "/zeltor_login.aspx?appType=2600&buildType=1&");

  // Every place a secret could surface is joined into one text: the request as received, the log,
  // the saved preferences, the profile's record and the addresses asked for. A new output for
  // account data belongs in this list too.
  std::string traces = server.last();
  for (const auto& line : world.log().lines()) traces += line.text + "\n";
  for (const auto& [key, value] : prefs().all())
    traces += key + "=" + engine::to_string(value) + "\n";
  for (const auto& [key, value] : Constants::CachedServerData_GangBO->record())
    traces += key + "=" + value + "\n";
  for (const std::string& url : world.service<engine::WebClient>().requested())
    traces += url + "\n";
  for (const char* secret : {kPassword, kImei, "session-77aa"})
    EXPECT_EQ(traces.find(secret), std::string::npos) << secret;
  EXPECT_EQ(Constants::CachedServerData_GangBO->record().at("Fetch_password"), "true")
      << "the request flag is kept";
  EXPECT_EQ(Constants::CachedServerData_GangBO->record().at("CashInHand"), "500");
  // The secret is still readable through value(), so its absence above comes from the outputs and
  // not from a profile that lost it.
  EXPECT_EQ(Constants::CachedServerData_GangBO->Passwrod.value(), kPassword)
      << "kept in memory for the session";
}

}  // namespace
