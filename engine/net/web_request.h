// HTTP GET for the game's routines. The request runs on a worker thread; its
// result is published at the start of a frame, so `is_done()` changes only
// between frames and a routine waits for it with
//   auto req = world.service<WebClient>().get(url);
//   co_await engine::wait_for(req);
// (GCC 12 destroys a lambda written inside a co_await expression twice, so
// `co_await wait_until([req] {...})` frees the request under the routine; a
// lambda made outside the co_await, as wait_for does, is safe.)
//
// The frame loop never waits on the network: an answer is taken at the start
// of the first frame after it arrived, and the client notes that frame
// (`taken()`). A recorded run keeps those frames and a replay hands them back
// (`set_answer_frames`), so each answer lands in the same frame again and the
// replay matches the run frame for frame. Tests that want an answer exactly
// one frame after it was asked for set "webWaitForAnswers" = "true" (or
// set_wait_for_answers(true)): each frame then waits for the requests sent in
// the frame before, each at most for its total time-out.
//
// Redirects are followed only on the same host, never from https to http,
// each target checked as the first address; each is recorded in requested().
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/bytes.h"
#include "engine/net/image_info.h"
#include "engine/resources/json.h"
#include "engine/scene/routine.h"
#include "engine/scene/service.h"

namespace engine {

struct WebOptions {
  double connect_timeout = 5;  // seconds to establish the connection
  double read_timeout = 5;     // seconds of silence while waiting for the answer
  double total_timeout =
      30;  // the whole request, headers and redirects too, however slowly it drips
  std::size_t max_body = 16u << 20;  // a longer body is refused
  // Only a request body can be chunked; a GET has none, so the request sent is
  // the same either way. Kept so callers state what their server expects.
  bool chunked = true;
};

enum class WebState { Pending, Done, NetworkError, ProtocolError };

// The frame at whose start an answer was taken; `request` counts the client's
// requests from 0 in the order they were made.
struct AnswerTaken {
  std::uint64_t request = 0;
  std::uint64_t frame = 0;
  bool operator==(const AnswerTaken&) const = default;
};

// The device's internet reachability, from the setting "reachability":
// "none", "carrier" or "local" (the default).
enum class Reachability { None, CarrierData, LocalNetwork };

const char* to_string(WebState state);

class WebRequest {
 public:
  const std::string& url() const { return url_; }
  const WebOptions& options() const { return options_; }

  WebState state() const { return state_; }
  bool is_done() const { return state_ != WebState::Pending; }
  // Done with a 2xx or 3xx answer.
  bool succeeded() const { return state_ == WebState::Done; }
  bool is_network_error() const { return state_ == WebState::NetworkError; }
  // The server answered with an error status (4xx, 5xx); its body is kept.
  bool is_protocol_error() const { return state_ == WebState::ProtocolError; }
  // Empty unless the request failed.
  const std::string& error() const { return error_; }
  // The HTTP status; 0 until done and after a network error.
  int status() const { return status_; }

  const std::string& text() const { return body_; }
  Bytes bytes() const { return to_bytes(body_); }
  // The body read as a PNG or JPEG header; not an image otherwise.
  ImageInfo image() const { return read_image_info(body_); }
  // The body parsed as JSON; the error names the address, line and column.
  JsonParseResult json() const { return Json::parse(body_, url_); }

 private:
  friend class WebClient;
  WebRequest() = default;

  std::string url_;
  WebOptions options_;
  WebState state_ = WebState::Pending;
  std::string error_;
  int status_ = 0;
  std::string body_;
};

using WebRequestPtr = std::shared_ptr<const WebRequest>;

class WebClient final : public Service {
 public:
  explicit WebClient(World& world);
  ~WebClient() override;

  // Only "http://" and "https://" addresses; any other, or no reachability,
  // fails at once as a network error.
  WebRequestPtr get(const std::string& url, WebOptions options = {});

  Reachability reachability() const;
  void set_reachability(Reachability r) { reachability_ = r; }

  bool waits_for_answers() const;
  void set_wait_for_answers(bool wait) { wait_for_answers_ = wait; }

  // Requests sent and not yet published.
  std::size_t in_flight() const { return flights_.size(); }
  // Every address asked for or led to by a redirect, in order (refused ones too).
  const std::vector<std::string>& requested() const { return requested_; }

  // When each answer that went over the network was taken, in order.
  const std::vector<AnswerTaken>& taken() const { return taken_; }
  // From now on, takes each answer exactly in the frame given for its request
  // (a request not listed is never answered), as a recorded run did.
  void set_answer_frames(std::vector<AnswerTaken> frames);

  int order() const override { return -100; }
  void begin_frame(World& world) override;

 private:
  struct Flight;
  void fail_now(WebRequest& req, std::string error);

  World& world_;
  std::optional<Reachability> reachability_;
  std::optional<bool> wait_for_answers_;
  std::vector<std::unique_ptr<Flight>> flights_;
  std::vector<std::string> requested_;
  std::uint64_t next_number_ = 0;
  std::vector<AnswerTaken> taken_;
  bool replay_ = false;
  std::map<std::uint64_t, std::uint64_t> due_;
};

// Waits, in a routine, until the request is done.
detail::WaitAwaiter wait_for(const WebRequestPtr& request);

}  // namespace engine
