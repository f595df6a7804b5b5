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
  std::vector<std::string> visited;  // the addresses redirects led to
  std::atomic<bool> cancel{false};
  httplib::Client* client = nullptr;  // while a request is on the wire
};

// Where a redirect leads, or nothing with `error` set. Only the same host is
// followed, and never from https down to http.
std::optional<Target> redirect_target(const Target& from, const std::string& location,
                                      std::string& error) {
  std::string address = location;
  if (address.rfind("//", 0) == 0) {
    address = from.origin.substr(0, from.origin.find("://")) + ":" + address;
  } else if (address.find("://") == std::string::npos) {
    // A path on the same server.
    std::string base = from.path.substr(0, from.path.find_first_of("?"));
    if (address.empty() || address[0] != '/')
      address = base.substr(0, base.rfind('/') + 1) + address;
    address = from.origin + address;
  }
  auto to = parse_target(address, error);
  if (!to) {
    error = "Redirect refused: " + error;
    return std::nullopt;
  }
  auto split = [](const std::string& origin) {
    auto sep = origin.find("://");
    std::string host = origin.substr(sep + 3);
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return std::pair{origin.substr(0, sep), host};
  };
  auto [from_scheme, from_host] = split(from.origin);
  auto [to_scheme, to_host] = split(to->origin);
  if (from_scheme == "https" && to_scheme != "https") {
    error = "Redirect refused: from https to " + to_scheme;
    return std::nullopt;
  }
  // http to https on the same host keeps the host:port text only when a
  // port is written; the default ports differ, so compare the names alone then.
  auto name = [](const std::string& host) { return host.substr(0, host.rfind(':')); };
  bool same = from_scheme == to_scheme
                  ? from_host == to_host
                  : (from_host.find(':') == std::string::npos &&
                     to_host.find(':') == std::string::npos && name(from_host) == name(to_host));
  if (!same) {
    error = "Redirect refused: to another host";
    return std::nullopt;
  }
  return to;
}

constexpr int kMaxRedirects = 5;

// Cuts the connection once the whole request has had its time, however the
// server drips: the library's own time-outs restart with every byte received.
class Watchdog {
 public:
  Watchdog(FlightState& s, double seconds) : s_(s) {
    thread_ = std::thread([this, limit = micros(seconds)] {
      std::unique_lock lock(m_);
      if (cv_.wait_for(lock, limit, [this] { return done_; })) return;
      fired_ = true;
      // Again and again until the request gives up: a stop that lands while
      // the client is still connecting would otherwise be lost.
      do {
        lock.unlock();
        {
          std::lock_guard client_lock(s_.m);
          if (s_.client) s_.client->stop();
        }
        lock.lock();
      } while (!cv_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; }));
    });
  }
  ~Watchdog() {
    {
      std::lock_guard lock(m_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  bool fired() const { return fired_; }

 private:
  FlightState& s_;
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  std::atomic<bool> fired_{false};
  std::thread thread_;
};

// One GET to one address, no redirect followed.
Outcome fetch_once(FlightState& s, const Target& t, const WebOptions& o, Watchdog& watchdog,
                   std::string& location) {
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
  cli.set_follow_location(false);
  {
    std::lock_guard lock(s.m);
    if (s.cancel || watchdog.fired()) {
      out.error = s.cancel ? "Request cancelled" : "Request timed out";
      return out;
    }
    s.client = &cli;
  }

  bool too_big = false;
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
    else if (watchdog.fired())
      out.error = "Request timed out";
    else if (s.cancel)
      out.error = "Request cancelled";
    else
      out.error = describe(res.error());
    return out;
  }
  out.status = res->status;
  if (res->status >= 300 && res->status < 400 && res->has_header("Location"))
    location = res->get_header_value("Location");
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

// The request and the redirects it is allowed to follow, all within the total time-out.
Outcome fetch(FlightState& s, Target t, const WebOptions& o, std::vector<std::string>& visited) {
  Watchdog watchdog(s, o.total_timeout);
  for (int hop = 0;; ++hop) {
    std::string location;
    Outcome out = fetch_once(s, t, o, watchdog, location);
    if (location.empty()) return out;
    if (hop == kMaxRedirects) {
      out = Outcome{};
      out.error = "Too many redirects";
      return out;
    }
    std::string error;
    auto next = redirect_target(t, location, error);
    if (!next) {
      out = Outcome{};
      out.error = error;
      return out;
    }
    t = *next;
    visited.push_back(t.origin + t.path);
  }
}

}  // namespace

struct WebClient::Flight {
  std::uint64_t number = 0;  // the order of the request among all of this client's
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
  return world_.settings().get("webWaitForAnswers") == "true";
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
  const std::uint64_t number = next_number_++;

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
  flight->number = number;
  try {
    flight->thread = std::thread([shared = flight->shared, t = *target, options] {
      Outcome out;
      std::vector<std::string> visited;
      try {
        out = fetch(*shared, t, options, visited);
      } catch (const std::exception& e) {
        out = Outcome{};
        out.error = std::string("Request failed: ") + e.what();
      }
      std::lock_guard lock(shared->m);
      shared->outcome = std::move(out);
      shared->visited = std::move(visited);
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

void WebClient::set_answer_frames(std::vector<AnswerTaken> frames) {
  replay_ = true;
  due_.clear();
  for (const AnswerTaken& a : frames) due_[a.request] = a.frame;
}

void WebClient::begin_frame(World& world) {
  const std::uint64_t frame = world.time().frame_count();
  const bool wait = waits_for_answers();
  for (auto it = flights_.begin(); it != flights_.end();) {
    Flight& f = **it;
    {
      std::unique_lock lock(f.shared->m);
      bool take = false;
      if (replay_) {
        // A replay takes each answer in the frame the recorded run took it,
        // waiting for it then if need be (the total time-out bounds that).
        auto due = due_.find(f.number);
        take = due != due_.end() && due->second <= frame;
        if (take) f.shared->cv.wait(lock, [&] { return f.shared->finished; });
      } else {
        if (wait) f.shared->cv.wait(lock, [&] { return f.shared->finished; });
        take = f.shared->finished;
      }
      if (!take) {
        ++it;
        continue;
      }
      Outcome& out = f.shared->outcome;
      f.request->state_ = out.state;
      f.request->status_ = out.status;
      f.request->error_ = std::move(out.error);
      f.request->body_ = std::move(out.body);
      for (auto& address : f.shared->visited) requested_.push_back(std::move(address));
    }
    taken_.push_back({f.number, frame});
    if (f.thread.joinable()) f.thread.join();
    it = flights_.erase(it);
  }
}

}  // namespace engine
