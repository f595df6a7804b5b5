// A recorded run reads back as it was written, and a replay refuses a header
// that does not match the run it would reproduce.
#include <gtest/gtest.h>

#include "app/run_record.h"

namespace {

app::RunRecord sample() {
  app::RunRecord r;
  r.header = {42,     R"({"devMode":"false"})", "2026-12-26T04:00:00Z",
              "00ff", "vostrand 0.1",           "level 3 escape"};
  engine::InputEvent e;
  e.frame = 12;
  e.kind = engine::InputKind::Stick;
  e.name = "move";
  e.x = 0.123456789f;
  e.y = -1;
  r.inputs.events.push_back(e);
  r.frames = 1234;
  r.answers = {{0, 7}, {1, 300}};
  return r;
}

TEST(RunRecord, RoundTripsThroughItsText) {
  app::RunRecord r = sample();
  std::string error;
  auto back = app::RunRecord::parse(r.to_text(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->header, r.header);
  EXPECT_EQ(back->frames, 1234u);
  EXPECT_EQ(back->answers, r.answers);
  EXPECT_EQ(back->inputs.events, r.inputs.events);
}

TEST(RunRecord, ReadsCrlfLines) {
  std::string text = sample().to_text(), crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string error;
  auto back = app::RunRecord::parse(crlf, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->header, sample().header);
  EXPECT_EQ(back->answers, sample().answers);
  EXPECT_EQ(back->inputs.events, sample().inputs.events);
}

// Each refusal names the line of the file, counted from its top.
TEST(RunRecord, RefusesBadCountsClocksAndInputsNamingTheLine) {
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  } cases[] = {
      {"frames 1234", "frames -5", "line 8: bad frame count"},
      {"frames 1234", "frames 18446744073709551615", "line 8: bad frame count"},
      {"frames 1234", "frames 12 34", "line 8: bad frame count"},
      {"seed 42", "seed -1", "line 2: bad seed"},
      {"clock 2026-12-26T04:00:00Z", "clock yesterday", "line 4: bad clock \"yesterday\""},
      {"answer 1 300", "answer 1", "line 10: bad answer"},
      {"answer 1 300", "answer -1 300", "line 10: bad answer"},
      // Each header line is one line of text; what it holds must write out as it read.
      {"start level 3 escape", "start level 3\r escape", "line 7: control character"},
      {"save 00ff", "save 00ff\r\r", "line 5: control character"},
      {"version vostrand 0.1", "version vostrand\t0.1", "line 6: control character"},
      // Without its clock a replay would run at no date at all.
      {"clock 2026-12-26T04:00:00Z\n", "", "no clock line"},
      // The one input event sits on line 13, below the script's own comment line.
      {"12 stick move", "12 stick move extra", "line 13: inputs: unexpected"},
      {"12 stick move", "x stick move", "line 13: inputs: bad frame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = sample().to_text();
    ASSERT_NE(text.find(c.from), std::string::npos) << text;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    std::string error;
    EXPECT_FALSE(app::RunRecord::parse(text, &error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(RunRecord, RefusesBrokenFilesWithAReason) {
  std::string error;
  EXPECT_FALSE(app::RunRecord::parse("hello\n", &error));
  EXPECT_NE(error.find("first line"), std::string::npos);
  std::string text = sample().to_text();
  text.replace(text.find("seed 42"), 7, "seed x");
  EXPECT_FALSE(app::RunRecord::parse(text, &error));
  EXPECT_NE(error.find("seed"), std::string::npos);
  text = sample().to_text();
  text.replace(text.find("frames 1234"), 11, "frames many");
  EXPECT_FALSE(app::RunRecord::parse(text, &error));
  EXPECT_NE(error.find("frame count"), std::string::npos);
}

TEST(RunRecord, ReplayRefusesAnotherSeedSaveOrStart) {
  app::RunHeader rec = sample().header;
  EXPECT_EQ(app::header_mismatch(rec, rec), "");
  app::RunHeader other = rec;
  other.seed = 43;
  EXPECT_NE(app::header_mismatch(rec, other).find("seed"), std::string::npos);
  other = rec;
  other.save_hash = "abcd";
  EXPECT_NE(app::header_mismatch(rec, other).find("save"), std::string::npos);
  other = rec;
  other.start = "level 4 escape";
  EXPECT_NE(app::header_mismatch(rec, other).find("start"), std::string::npos);
  other = rec;
  other.clock_start = "2030-01-01T00:00:00Z";  // the replay takes the recorded clock
  EXPECT_EQ(app::header_mismatch(rec, other), "");
}

}  // namespace
