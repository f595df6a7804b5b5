// The promotional-image loader: what it caches, where, and what it keeps of
// the record it is sent.
#include <fstream>
#include <iterator>

#include "engine/net/file_store.h"
#include "engine/ui/image.h"
#include "menus/services/promo_net.h"
#include "tests/menus/services/startup_fixture.h"

namespace {

// Runs LoadImage against a loopback server and checks the cache folder, the sprite and the log
// afterwards. A loader given a record path asks for the record, takes the image address from it,
// downloads the picture, caches it and shows it; one given no path stays idle until a test calls
// loadSpriteImage itself. The end of a load is read from its log messages, so a test with several
// loads must clear the log between them. The busy flag is a static shared by all loaders.
class PromoImage : public vtest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    consent_given();
  }
  // A loader on a fresh object with a user-interface image, asking `record_path`.
  LoadImage* loader(const std::string& record_path) {
    engine::GameObject* g = make("PromoImage");
    g->add<engine::Image>();
    LoadImage* l = g->add<LoadImage>();
    l->URL = record_path.empty() ? "" : server.url(record_path);
    l->requestTimeout = 2;
    return l;
  }
  // The record carries connection details next to the image address, so a test can check that they
  // go no further.
  void record(const std::string& image_url) {
    server.answer("/record", {200, R"({"UrlGameMini":"x","UrlImgBg":")" + image_url +
                                       R"(","isp":"SecretISP","query":"203.0.113.9",)"
                                       R"("lat":"51.5","status":"success"})"});
  }
  // Either outcome ends the wait, so a failed load is reported at once instead of running into the
  // time limit. The caller then checks which message it was.
  bool settled() { return logged("Download Succes") || logged("Download failed"); }
  std::filesystem::path cached(const std::string& address) {
    return data_ / kPromoCacheFolder / promo_cache_name(address);
  }
  // Counts through all subfolders, so a file written in the wrong place under the data folder is
  // noticed too.
  std::size_t files_under_data() {
    std::size_t n = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(data_)) n += e.is_regular_file();
    return n;
  }

  vtest::PromoServer server;
};

TEST_F(PromoImage, AHostileNameLandsOnlyInTheCacheFolderUnderItsHash) {
  // The escaped slashes spell "../../save.db" once decoded. The path still begins with "/img/", so
  // the server answers it with a valid PNG and the load goes through to the write.
  const std::string address = server.url("/img/..%2F..%2Fsave.db");
  record(address);
  LoadImage* l = loader("/record");
  ASSERT_TRUE(until([&] { return settled(); }, 10));
  ASSERT_TRUE(logged("Download Succes"));

  EXPECT_TRUE(std::filesystem::is_regular_file(cached(address)));
  EXPECT_EQ(files_under_data(), 1u);
  // Two steps up from a folder directly inside the data folder is the data folder's parent, where
  // the name would have led if it had been used as a path.
  EXPECT_FALSE(std::filesystem::exists(data_.parent_path() / "save.db"));
  std::ifstream in(cached(address), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, vtest::PromoServer::png());

  // URL first held the record's address and is replaced by the image address the record gave.
  EXPECT_EQ(l->URL, address);
  EXPECT_EQ(l->game_object().get<engine::Image>()->sprite, address);
  EXPECT_EQ(l->loaded().width, 48);
  // Of the record only the image address is used; the connection details it
  // carries are neither logged nor kept.
  EXPECT_FALSE(logged("SecretISP"));
  EXPECT_FALSE(logged("203.0.113.9"));
  EXPECT_FALSE(LoadImage::onloadImage);
}

TEST_F(PromoImage, CacheNamesNeverCarryTheAddress) {
  for (const char* address : {"../../save.db", "http://h/a/../../save.db", "http://h/x.png",
                              "http://h/%2e%2e/.png", ""}) {
    const std::string name = promo_cache_name(address);
    EXPECT_TRUE(engine::FileStore::is_valid_name(name)) << address;
    // Sixteen characters of hash and the four of ".img" make 20 whatever the length of the
    // address, the empty one included.
    EXPECT_EQ(name.size(), 20u) << address;
    EXPECT_EQ(name.substr(16), ".img");
  }
  // Different addresses need different names so that pictures do not replace each other, and the
  // same address needs the same name or the cache would never be hit.
  EXPECT_NE(promo_cache_name("http://h/a.png"), promo_cache_name("http://h/b.png"));
  EXPECT_EQ(promo_cache_name("http://h/a.png"), promo_cache_name("http://h/a.png"));
}

TEST_F(PromoImage, OnlyA2xxImageUnderTheCapIsCached) {
  struct Case {
    const char* what;
    vtest::PromoServer::Answer answer;
  };
  // Each answer fails for one reason. The first has a good picture under a bad status, and the
  // last starts as a valid PNG but is longer than the cap by the length of that PNG.
  const Case cases[] = {
      {"an error status with a picture", {404, vtest::PromoServer::png(), "image/png"}},
      {"a page that is not a picture", {200, "<html>hello</html>", "text/html"}},
      {"an empty answer", {200, "", "image/png"}},
      {"a picture over the cap",
       {200, vtest::PromoServer::png() + std::string(kMaxPromoImageBytes, 'x'), "image/png"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the previous case's "Download failed" would satisfy settled() before the new
    // load had finished.
    world.log().clear();
    const std::string path = "/pic" + std::to_string(n++) + ".png";
    server.answer(path, c.answer);
    LoadImage* l = loader("");
    frames(1);
    l->loadSpriteImage(server.url(path), &l->game_object());
    ASSERT_TRUE(until([&] { return settled(); }, 10));
    EXPECT_TRUE(logged("Download failed"));
    EXPECT_FALSE(logged("Download Succes"));
    EXPECT_FALSE(std::filesystem::exists(cached(server.url(path))));
    EXPECT_TRUE(l->game_object().get<engine::Image>()->sprite.empty());
  }
  EXPECT_EQ(files_under_data(), 0u);
}

TEST_F(PromoImage, ACachedPictureIsReadBackFromTheStoreWithoutARequest) {
  const std::string address = server.url("/img/promo.png");
  auto& files = world.service<engine::FileStore>();
  // The picture is stored under the name the loader will work out from the address, so the load
  // can finish from disk.
  ASSERT_TRUE(files.write(kPromoCacheFolder, promo_cache_name(address),
                          engine::to_bytes(vtest::PromoServer::png())));
  LoadImage* l = loader("");
  frames(1);
  l->loadSpriteImage(address, &l->game_object());
  frames(1);
  EXPECT_TRUE(logged("load succes from loacal path"));
  EXPECT_EQ(l->game_object().get<engine::Image>()->sprite, address);
  EXPECT_EQ(l->loaded().pivot.x, 0.5f);
  EXPECT_TRUE(requested().empty());
  EXPECT_EQ(server.hits("/img/promo.png"), 0);
}

TEST_F(PromoImage, TheRecordIsAskedOnlyWithConsentAndWhileIfIsZero) {
  record(server.url("/img/a.png"));
  // Consent is given here, so only the "if" value holds the first loader back. The second has "if"
  // at 0 again but no consent, so each condition is tested alone.
  prefs().set_int("if", 1);
  loader("/record");
  frames(3);
  prefs().set_int("if", 0);
  prefs().set_int("first", 0);
  loader("/record");
  frames(3);
  EXPECT_EQ(server.hits("/record"), 0);
  EXPECT_TRUE(requested().empty());
}

TEST_F(PromoImage, OneLoadAtATimeAndTheBusyFlagGoesWithItsLoader) {
  // With waiting on, a frame would be held up by the hung answer. Turned off, frames pass while
  // the load is still under way.
  world.service<engine::WebClient>().set_wait_for_answers(false);
  server.hang("/img/slow.png");
  LoadImage* l = loader("");
  frames(1);
  l->loadSpriteImage(server.url("/img/slow.png"), &l->game_object());
  EXPECT_TRUE(LoadImage::onloadImage);
  EXPECT_FALSE(LoadImage::IsReady());
  l->loadSpriteImage(server.url("/img/other.png"), &l->game_object());  // dropped
  frames(2);
  // The second address is missing because a load asked for during another is dropped, not queued.
  EXPECT_EQ(requested(), (std::vector<std::string>{server.url("/img/slow.png")}));
  EXPECT_TRUE(LoadImage::onloadImage);

  // The loader goes away in the middle of its load. If the static flag stayed set, every later
  // load would be dropped as if one were still running.
  world.destroy(&l->game_object());
  frames(1);
  EXPECT_FALSE(LoadImage::onloadImage);

  // The next ask finds no loader and makes one.
  LoadImage::loadSpriteToObject(server.url("/img/next.png"), nullptr);
  EXPECT_TRUE(world.find(LoadImage::kManagerName));
  // No frame runs between the call and this check, so the new loader sends its request within the
  // call itself, even with no target object.
  EXPECT_EQ(requested().back(), server.url("/img/next.png"));
}

}  // namespace
