// https goes through OpenSSL with the server's certificate checked: a local
// server with a self-made certificate is refused, not trusted silently; once
// that certificate is trusted, a redirect may not step down to plain http.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/web_request.h"
#include "tests/engine/net/local_server.h"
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
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* san =
            X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
      X509_add_ext(cert, san, -1);
      X509_EXTENSION_free(san);
    }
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

// Makes OpenSSL's default trust store the one certificate given, for as long
// as it lives, so a loopback https server can pass the client's check.
class TrustOnly {
 public:
  explicit TrustOnly(X509* cert)
      : path_(std::filesystem::temp_directory_path() /
              ("vostrand-trust-" + std::to_string(::getpid()) + ".pem")) {
    if (const char* old = std::getenv("SSL_CERT_FILE")) before_ = old;
    FILE* f = std::fopen(path_.c_str(), "w");
    PEM_write_X509(f, cert);
    std::fclose(f);
    ::setenv("SSL_CERT_FILE", path_.c_str(), 1);
  }
  ~TrustOnly() {
    if (before_)
      ::setenv("SSL_CERT_FILE", before_->c_str(), 1);
    else
      ::unsetenv("SSL_CERT_FILE");
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }

 private:
  std::filesystem::path path_;
  std::optional<std::string> before_;
};

// The plain server counts what reaches it: a refused redirect must not.
class CountingServer : public vtest::LoopbackServer {
 public:
  CountingServer() {
    server_.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content("hello in the clear", "text/plain");
    });
    start();
  }
  std::atomic<int> hits{0};
};

TEST_F(SecureTest, ARedirectFromHttpsToHttpIsRefusedAndNeverFetched) {
  SelfSigned id;
  TrustOnly trust(id.cert);
  CountingServer plain;
  httplib::SSLServer server(id.cert, id.key);
  ASSERT_TRUE(server.is_valid());
  server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secret", "text/plain");
  });
  server.Get("/moved",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
  server.Get("/to-http", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(plain.url("/hello"));
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread t([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string base = "https://127.0.0.1:" + std::to_string(port);

  auto& web = world.service<engine::WebClient>();
  web.set_wait_for_answers(true);
  // The same server's own redirect is followed: the certificate is trusted,
  // so the refusal below is the scheme's doing.
  auto moved = web.get(base + "/moved");
  ASSERT_TRUE(world.step_until([&] { return moved->is_done(); }, 1));
  EXPECT_TRUE(moved->succeeded()) << moved->error();
  EXPECT_EQ(moved->text(), "secret");

  auto down = web.get(base + "/to-http");
  ASSERT_TRUE(world.step_until([&] { return down->is_done(); }, 1));
  EXPECT_TRUE(down->is_network_error());
  EXPECT_EQ(down->error(), "Redirect refused: from https to http");
  EXPECT_TRUE(down->text().empty());
  EXPECT_EQ(plain.hits, 0);
  // Only what was fetched is on the record; the refused target never was.
  const std::vector<std::string> fetched = {base + "/moved", base + "/hello", base + "/to-http"};
  EXPECT_EQ(web.requested(), fetched);

  server.stop();
  t.join();
}

}  // namespace
