// The address opener opens https pages and store links only.
#include "engine/net/url_opener.h"

#include <gtest/gtest.h>

#include "tests/support/scene_fixture.h"

namespace {

class UrlOpenerTest : public vtest::SceneTest {
 protected:
  engine::UrlOpener& opener() { return world.service<engine::UrlOpener>(); }
};

TEST_F(UrlOpenerTest, OpensHttpsAndStoreLinksAndRecordsThemInOrder) {
  const char* allowed[] = {"https://example.com/privacy", "market://details?id=com.example.game",
                           "HTTPS://example.com/", "https://example.com/mail?to=a@b.example"};
  for (const char* url : allowed) EXPECT_TRUE(opener().open(url)) << url;
  EXPECT_EQ(opener().opened(), std::vector<std::string>(std::begin(allowed), std::end(allowed)));
  EXPECT_TRUE(logged("Open URL: market://details?id=com.example.game"));
}

TEST_F(UrlOpenerTest, RefusesEveryOtherSchemeAndLogsIt) {
  const char* refused[] = {"javascript:alert(document.cookie)",
                           "JavaScript://%0aalert(1)",
                           "file:///etc/passwd",
                           "http://example.com/",
                           "intent://scan/#Intent;scheme=zxing;end",
                           "data:text/html,<script>1</script>",
                           "https:",
                           "https://",
                           "https://example.com/\nmarket://x",
                           "example.com",
                           "https://user:secret@example.com/privacy",
                           "https://evil@example.com",
                           "market://me@details?id=x",
                           ""};
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(opener().open(url));
  }
  EXPECT_TRUE(opener().opened().empty());
  EXPECT_TRUE(logged("UrlOpener: refused address \"javascript:alert(document.cookie)\""));
  EXPECT_TRUE(logged("UrlOpener: refused address \"file:///etc/passwd\""));
}

}  // namespace
