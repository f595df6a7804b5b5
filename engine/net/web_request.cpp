#include "engine/net/web_request.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/scene/world.h"

namespace engine {

const char* to_string(WebState state) {
  switch (state) {
    case WebState::Pending:
      return "pending";
    case WebState::Done:
      return "done";
    case WebState::NetworkError:
      return "network error";
    case WebState::ProtocolError:
      return "protocol error";
  }
  return "?";
}

namespace {

// Where a request goes: "scheme://authority" for the client, the rest for the request line.
struct Target {
  std::string origin;
  std::string path;
};

// Splits an http(s) address; the error text says what is wrong with it.
std::optional<Target> parse_target(const std::string& url, std::string& error) {
  // A control character or space could end the request line early and let the
  // address write headers of its own.
  if (std::any_of(url.begin(), url.end(),
                  [](char c) { return std::uint8_t(c) <= 0x20 || c == 0x7F; })) {
    error = "Invalid address: contains spaces or control characters";
    return std::nullopt;
  }
  auto sep = url.find("://");
  std::string scheme = url.substr(0, sep == std::string::npos ? 0 : sep);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (sep == std::string::npos || (scheme != "http" && scheme != "https")) {
    error = "Unsupported address (only http and https): " + url;
    return std::nullopt;
  }
  std::string rest = url.substr(sep + 3);
  auto end = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, end);
  std::string path = end == std::string::npos ? "" : rest.substr(end);
  if (auto hash = path.find('#'); hash != std::string::npos) path.erase(hash);
  if (path.empty() || path[0] != '/') path.insert(0, "/");
  if (authority.empty()) {
    error = "Invalid address: no host in " + url;
    return std::nullopt;
  }
  // Credentials in an address would be sent in clear to whoever the game asks.
  if (authority.find('@') != std::string::npos) {
    error = "Invalid address: user names are not sent";
    return std::nullopt;
  }
  return Target{scheme + "://" + authority, path};
}

std::chrono::microseconds micros(double seconds) {
  return std::chrono::microseconds(static_cast<long long>(std::max(0.0, seconds) * 1e6));
}

struct Outcome {
  WebState state = WebState::NetworkError;
  int status = 0;
  std::string error;
  std::string body;
};

std::string describe(httplib::Error e) {
  switch (e) {
    case httplib::Error::Connection:
      return "Cannot connect to destination host";
    case httplib::Error::ConnectionTimeout:
      return "Connection timed out";
    case httplib::Error::Read:
      return "Failed to read the answer (timed out or connection lost)";
    case httplib::Error::Write:
      return "Failed to send the request";
    case httplib::Error::SSLConnection:
      return "Secure connection failed";
    case httplib::Error::SSLServerVerification:
      return "Server certificate could not be verified";
    case httplib::Error::ExceedRedirectCount:
      return "Too many redirects";
    default:
      return httplib::to_string(e);
  }
}

}  // namespace

namespace {

// What a worker shares with the frame loop. The worker never touches the
// client, the world or the request handle, only this.
struct FlightState {
  std::mutex m;
  std::condition_variable cv;
  bool finished = false;
  Outcome outcome;
  std::atomic<bool> cancel{false};
  httplib::Client* client = nullptr;  // while a request is on the wire
};

Outcome fetch(FlightState& s, const Target& t, const WebOptions& o) {
  Outcome out;
  httplib::Client cli(t.origin);
  if (!cli.is_valid()) {
    out.error = "Invalid address: " + t.origin;
    return out;
  }
  cli.set_connection_timeout(micros(o.connect_timeout));
  cli.set_read_timeout(micros(o.read_timeout));
  cli.set_write_timeout(micros(o.read_timeout));
  cli.set_keep_alive(false);
  cli.set_follow_location(true);
  {
    std::lock_guard lock(s.m);
    if (s.cancel) {
      out.error = "Request cancelled";
      return out;
    }
    s.client = &cli;
  }

  const auto start = std::chrono::steady_clock::now();
  bool too_big = false, too_slow = false;
  auto over_time = [&] {
    return std::chrono::steady_clock::now() - start > micros(o.total_timeout);
  };
  httplib::Headers headers;
  auto res = cli.Get(
      t.path, headers,
      [&](const httplib::Response& r) {
        // Refuse a declared oversize at once instead of reading it first.
        std::string length = r.get_header_value("Content-Length");
        unsigned long long n = 0;
        if (!length.empty() &&
            std::from_chars(length.data(), length.data() + length.size(), n).ec == std::errc() &&
            n > o.max_body) {
          too_big = true;
          return false;
        }
        return !s.cancel.load();
      },
      [&](const char* data, std::size_t len) {
        if (out.body.size() + len > o.max_body) {
          too_big = true;
          return false;
        }
        if (over_time()) {
          too_slow = true;
          return false;
        }
        out.body.append(data, len);
        return !s.cancel.load();
      });
  {
    std::lock_guard lock(s.m);
    s.client = nullptr;
  }

  if (!res) {
    out.body.clear();
    if (too_big)
      out.error = "Answer too large: more than " + std::to_string(o.max_body) + " bytes";
    else if (too_slow)
      out.error = "Request timed out";
    else if (s.cancel)
      out.error = "Request cancelled";
    else
      out.error = describe(res.error());
    return out;
  }
  out.status = res->status;
  if (res->status >= 200 && res->status < 400) {
    out.state = WebState::Done;
  } else {
    // An error status is an answer, not a lost connection: the body is kept.
    out.state = WebState::ProtocolError;
    out.error = (res->version.empty() ? "HTTP/1.1" : res->version) + " " +
                std::to_string(res->status) + (res->reason.empty() ? "" : " " + res->reason);
  }
  return out;
}

}  // namespace

struct WebClient::Flight {
  std::shared_ptr<WebRequest> request;
  std::shared_ptr<FlightState> shared = std::make_shared<FlightState>();
  std::thread thread;
};

detail::WaitAwaiter wait_for(const WebRequestPtr& request) {
  return wait_until([request] { return request->is_done(); });
}

WebClient::WebClient(World& world) : world_(world) {}

WebClient::~WebClient() {
  // Cut every connection still open and wait for its worker; a worker still
  // connecting gives up within its connect time-out.
  for (auto& f : flights_) {
    std::lock_guard lock(f->shared->m);
    f->shared->cancel = true;
    if (f->shared->client) f->shared->client->stop();
  }
  for (auto& f : flights_) {
    if (f->thread.joinable()) f->thread.join();
    f->request->state_ = WebState::NetworkError;
    f->request->error_ = "Request cancelled";
  }
}

Reachability WebClient::reachability() const {
  if (reachability_) return *reachability_;
  std::string v = world_.settings().get("reachability");
  if (v == "none") return Reachability::None;
  if (v == "carrier") return Reachability::CarrierData;
  return Reachability::LocalNetwork;
}

bool WebClient::waits_for_answers() const {
  if (wait_for_answers_) return *wait_for_answers_;
  return world_.settings().get("webWaitForAnswers") != "false";
}

void WebClient::fail_now(WebRequest& req, std::string error) {
  req.state_ = WebState::NetworkError;
  req.error_ = std::move(error);
  world_.log().warning("WebClient: " + req.url_ + ": " + req.error_);
}

WebRequestPtr WebClient::get(const std::string& url, WebOptions options) {
  auto req = std::shared_ptr<WebRequest>(new WebRequest);
  req->url_ = url;
  req->options_ = options;
  requested_.push_back(url);

  std::string error;
  auto target = parse_target(url, error);
  if (!target) {
    fail_now(*req, error);
    return req;
  }
  if (reachability() == Reachability::None) {
    fail_now(*req, "No internet connection");
    return req;
  }

  auto flight = std::make_unique<Flight>();
  flight->request = req;
  try {
    flight->thread = std::thread([shared = flight->shared, t = *target, options] {
      Outcome out;
      try {
        out = fetch(*shared, t, options);
      } catch (const std::exception& e) {
        out = Outcome{};
        out.error = std::string("Request failed: ") + e.what();
      }
      std::lock_guard lock(shared->m);
      shared->outcome = std::move(out);
      shared->finished = true;
      shared->cv.notify_all();
    });
  } catch (const std::system_error& e) {
    fail_now(*req, std::string("Request not started: ") + e.what());
    return req;
  }
  flights_.push_back(std::move(flight));
  return req;
}

void WebClient::begin_frame(World&) {
  const bool wait = waits_for_answers();
  for (auto it = flights_.begin(); it != flights_.end();) {
    Flight& f = **it;
    {
      std::unique_lock lock(f.shared->m);
      if (wait) f.shared->cv.wait(lock, [&] { return f.shared->finished; });
      if (!f.shared->finished) {
        ++it;
        continue;
      }
      Outcome& out = f.shared->outcome;
      f.request->state_ = out.state;
      f.request->status_ = out.status;
      f.request->error_ = std::move(out.error);
      f.request->body_ = std::move(out.body);
    }
    if (f.thread.joinable()) f.thread.join();
    it = flights_.erase(it);
  }
}

}  // namespace engine
