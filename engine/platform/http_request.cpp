#include "engine/platform/http_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/content_error.h"
#include "engine/content/content_library.h"
#include "engine/platform/decode_worker.h"

namespace engine {

// What the network thread, the decode worker and the request share. The thread that
// finishes a transfer writes the outcome and then sets `done` (release); the main
// thread reads it only after seeing `done`.
struct HttpTransfer {
  std::string url;
  // Runs on the network thread, so it must not touch state that belongs to the main thread.
  HttpRequest::Decoder decode;
  // The settings when the request was made.
  struct Limits {
    float connectTimeout, totalTimeout;
    int maxBodyBytes, maxRedirects;
  } settings;
  // Used by the network thread alone, and by Stop once that thread has ended.
  CURL* easy = nullptr;
  char curlError[CURL_ERROR_SIZE] = {};
  // Set by WriteBody to tell its own refusal from other write errors.
  bool oversized = false;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> done{false};
  HttpResult result = HttpResult::InProgress;
  long responseCode = 0;
  std::string error;
  std::vector<uint8_t> body;
  std::shared_ptr<const void> decoded;
};

namespace {
HttpSettings& currentSettings() {
  static HttpSettings settings;
  return settings;
}

bool HasWebScheme(const std::string& url) {
  auto starts = [&](const char* prefix) {
    return curl_strnequal(url.c_str(), prefix, std::char_traits<char>::length(prefix));
  };
  return starts("http://") || starts("https://");
}

// curl reads the address as a C string, so a NUL would cut it short, while the text
// after it may already have chosen how the body is decoded; other control characters
// have no place in an address either.
bool HasControlCharacter(const std::string& url) {
  return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<HttpTransfer*>(user);
  const size_t n = size * count;
  // Tested before the bytes are added, so the body never grows past the limit: with a limit of
  // 1000 and 900 held, a piece of 200 is refused. This also covers responses that don't declare
  // their length.
  if (t->body.size() + n > static_cast<size_t>(t->settings.maxBodyBytes)) {
    t->oversized = true;
    return 0;  // curl fails the transfer with a write error
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

// Leaves `done` to the caller, which must set it afterwards. The body is dropped, so an error
// page's content can't be read as data.
void Fail(HttpTransfer& t, HttpResult result, std::string error) {
  t.result = result;
  t.error = std::move(error) + " (" + t.url + ")";
  t.body.clear();
}

// Fails a request before it reaches the network.
void Refuse(HttpTransfer& t, std::string error) {
  Fail(t, HttpResult::ConnectionError, std::move(error));
  t.done = true;
}

// Sorts a finished transfer into its outcome; true when it is a success whose body
// still wants decoding, false when it is done.
bool Finish(HttpTransfer& t, CURLcode code) {
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.responseCode);
  if (t.oversized || code == CURLE_FILESIZE_EXCEEDED) {
    Fail(t, HttpResult::ConnectionError,
         "the response is larger than " + std::to_string(t.settings.maxBodyBytes) + " bytes");
  } else if (code != CURLE_OK) {
    const std::string detail = t.curlError[0] ? t.curlError : curl_easy_strerror(code);
    Fail(t, HttpResult::ConnectionError, detail);
  } else if (t.responseCode >= 400) {
    Fail(t, HttpResult::ProtocolError, "HTTP error " + std::to_string(t.responseCode));
  } else {
    t.result = HttpResult::Success;
  }
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
  return t.result == HttpResult::Success && t.decode;
}

// On the decode worker; a request dropped meanwhile is not worth the work.
void Decode(HttpTransfer& t) {
  if (!t.cancelled) {
    std::string error;
    t.decoded = t.decode(t.body, error);
    if (!t.decoded)
      Fail(t, HttpResult::DataProcessingError, "cannot decode the response: " + error);
  }
  t.done.store(true, std::memory_order_release);
}

void Configure(HttpTransfer& t) {
  const HttpTransfer::Limits& s = t.settings;
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  // CollectFinished gets the transfer back from the handle through this pointer. curl holds the
  // bare address, so the transfer must stay alive until its handle is removed.
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.curlError);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  // Keeps curl from using signals for timeouts, which doesn't work well with several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Without this limit on redirects a server could send the transfer on to another protocol.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, s.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(s.maxRedirects));
  // Settings are in seconds and curl takes milliseconds: 2.5 becomes 2500.
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout * 1000));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeout * 1000));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
}

// The network thread: one curl multi handle driving at most Http::kMaxTransfers
// transfers at once; the others wait their turn in order, holding no socket. New
// transfers and cancellations reach it through the queue and a wake-up. It is made on
// the first request and never destroyed, so a request released late in the exit (by
// a world torn down after the platform) still finds it; Stop ends the thread itself
// and the decode worker.
class NetworkThread {
 public:
  NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Idle connections kept for reuse hold sockets too.
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, static_cast<long>(Http::kMaxTransfers));
    thread_ = std::thread([this] { Run(); });
  }

  // Creation takes no lock, so the requests have to be made from one thread.
  static NetworkThread& Get() {
    if (!instance) instance = new NetworkThread;
    return *instance;
  }
  static NetworkThread* instance;

  // Ends every transfer still running (as a connection error) and the thread.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    std::lock_guard lock(mutex_);
    for (auto& t : pending_) Closed(*t);
    for (auto& t : active_) {
      curl_multi_remove_handle(multi_, t->easy);
      curl_easy_cleanup(t->easy);
      t->easy = nullptr;
      Closed(*t);
    }
    pending_.clear();
    active_.clear();
    decoder_.Stop();
  }

  void Add(std::shared_ptr<HttpTransfer> t) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return Closed(*t);
      pending_.push_back(std::move(t));
    }
    curl_multi_wakeup(multi_);
  }
  void Wake() {
    std::lock_guard lock(mutex_);
    if (!stopping_) curl_multi_wakeup(multi_);
  }
  int inFlight() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(pending_.size() + active_.size()) + decoder_.unfinished();
  }

 private:
  void Run() {
    for (;;) {
      DropCancelled();
      if (!TakeNew()) return;
      int running = 0;
      curl_multi_perform(multi_, &running);
      // A finished transfer frees a place for one that waits: start it without a pause.
      if (CollectFinished() == 0 || !HasWaiting())
        curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
    }
  }

  // Starts waiting transfers while places are free.
  bool TakeNew() {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    for (; !pending_.empty() && active_.size() < Http::kMaxTransfers; pending_.pop_front()) {
      auto& t = pending_.front();
      t->easy = curl_easy_init();
      Configure(*t);
      curl_multi_add_handle(multi_, t->easy);
      active_.push_back(std::move(t));
    }
    return true;
  }
  bool HasWaiting() {
    std::lock_guard lock(mutex_);
    return !pending_.empty();
  }

  void DropCancelled() {
    std::lock_guard lock(mutex_);
    std::erase_if(active_, [&](const std::shared_ptr<HttpTransfer>& t) {
      if (!t->cancelled) return false;
      curl_multi_remove_handle(multi_, t->easy);
      curl_easy_cleanup(t->easy);
      t->easy = nullptr;
      return true;
    });
    std::erase_if(pending_,
                  [](const std::shared_ptr<HttpTransfer>& t) { return t->cancelled.load(); });
  }

  int CollectFinished() {
    int finished = 0, left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      HttpTransfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      const CURLcode code = message->data.result;
      curl_multi_remove_handle(multi_, t->easy);
      const bool decode = Finish(*t, code);
      std::lock_guard lock(mutex_);
      // Handed on under the lock, so it counts as in flight all along.
      auto it = std::find_if(active_.begin(), active_.end(),
                             [&](const std::shared_ptr<HttpTransfer>& a) { return a.get() == t; });
      if (decode)
        decoder_.Add(
            {[transfer = *it] { Decode(*transfer); }, [transfer = *it] { Closed(*transfer); }});
      else
        t->done.store(true, std::memory_order_release);
      active_.erase(it);
      ++finished;
    }
    return finished;
  }

  static void Closed(HttpTransfer& t) {
    if (t.cancelled || t.done) return;
    Fail(t, HttpResult::ConnectionError, "downloads stopped: the game is closing");
    t.done.store(true, std::memory_order_release);
  }

  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::deque<std::shared_ptr<HttpTransfer>> pending_;  // waiting for a place, in order
  std::vector<std::shared_ptr<HttpTransfer>> active_;
  DecodeWorker decoder_;  // bodies are decoded there, off this thread and off the frame
};
NetworkThread* NetworkThread::instance = nullptr;
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, Decoder decode) {
  auto t = std::make_shared<HttpTransfer>();
  t->url = url;
  t->decode = std::move(decode);
  const HttpSettings& s = currentSettings();
  t->settings = {s.connectTimeout, s.totalTimeout, s.maxBodyBytes, s.maxRedirects};
  std::shared_ptr<HttpRequest> request(new HttpRequest(t));
  if (HasControlCharacter(url))
    Refuse(*t, "the address holds a control character");
  else if (!HasWebScheme(url))
    Refuse(*t, "only http and https addresses are downloaded");
  else
    NetworkThread::Get().Add(std::move(t));
  return request;
}

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

HttpRequest::~HttpRequest() {
  if (transfer_->done) return;
  // The thread holds its own reference, so the transfer outlives this object until it is dropped
  // there.
  transfer_->cancelled = true;
  if (NetworkThread::instance) NetworkThread::instance->Wake();
}

const std::string& HttpRequest::url() const {
  return transfer_->url;
}
bool HttpRequest::isDone() const {
  // Pairs with the release store: once this is true, all the thread wrote to the transfer can be
  // read. The getters below test it first for that reason.
  return transfer_->done.load(std::memory_order_acquire);
}
HttpResult HttpRequest::result() const {
  return isDone() ? transfer_->result : HttpResult::InProgress;
}
long HttpRequest::responseCode() const {
  return isDone() ? transfer_->responseCode : 0;
}
const std::string& HttpRequest::error() const {
  // The getters return references, so the empty value needs a lasting object.
  static const std::string none;
  return isDone() ? transfer_->error : none;
}
const std::vector<uint8_t>& HttpRequest::data() const {
  static const std::vector<uint8_t> none;
  return isDone() ? transfer_->body : none;
}
std::string HttpRequest::text() const {
  const auto& body = data();
  return std::string(body.begin(), body.end());
}
const std::shared_ptr<const void>& HttpRequest::decoded() const {
  static const std::shared_ptr<const void> none;
  return isDone() ? transfer_->decoded : none;
}

namespace Http {
const HttpSettings& settings() {
  return currentSettings();
}

void Configure(const HttpSettings& settings) {
  HttpSettings& s = currentSettings();
  s.connectTimeout = settings.connectTimeout;
  s.totalTimeout = settings.totalTimeout;
  s.maxBodyBytes = settings.maxBodyBytes;
  s.maxRedirects = settings.maxRedirects;
}

void Load() {
  if (!ContentLibrary::exists()) return;
  ContentLibrary& library = ContentLibrary::Get();
  // This file is optional; without it the current settings stay. One that holds another type is an
  // error.
  if (!std::filesystem::exists(library.root() / HttpSettings::kContentPath)) return;
  auto* loaded = dynamic_cast<HttpSettings*>(library.LoadAsset(HttpSettings::kContentPath));
  if (!loaded)
    throw ContentError(HttpSettings::kContentPath, "", "type", "expected an HttpSettings asset");
  Configure(*loaded);
}

int inFlight() {
  return NetworkThread::instance ? NetworkThread::instance->inFlight() : 0;
}

void Shutdown() {
  // Does nothing if no download was ever started, rather than creating the thread just to end it.
  if (NetworkThread::instance) NetworkThread::instance->Stop();
}
}  // namespace Http

}  // namespace engine
