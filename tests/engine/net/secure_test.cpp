// https goes through OpenSSL with the server's certificate checked: a local
// server with a self-made certificate is refused, not trusted silently.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

#include "engine/net/web_request.h"
#include "tests/support/scene_fixture.h"

namespace {

struct SelfSigned {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  SelfSigned() {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

class SecureTest : public vtest::SceneTest {};

TEST_F(SecureTest, AnUntrustedCertificateIsANetworkError) {
  SelfSigned id;
  httplib::SSLServer server(id.cert, id.key);
  ASSERT_TRUE(server.is_valid());
  server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secret", "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread t([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  auto req = world.service<engine::WebClient>().get("https://127.0.0.1:" + std::to_string(port) +
                                                    "/hello");
  world.service<engine::WebClient>().set_wait_for_answers(true);
  ASSERT_TRUE(world.step_until([&] { return req->is_done(); }, 1));
  EXPECT_TRUE(req->is_network_error());
  EXPECT_NE(req->error().find("certificate"), std::string::npos) << req->error();
  EXPECT_TRUE(req->text().empty());

  server.stop();
  t.join();
}

}  // namespace
