/*
 * Downloads text and pictures from a local server and checks what each request reports once it is
 * done: result, status, error text and body. The fixture sets tight limits through the static Http
 * settings, and the tests then step World frames until their requests finish, so a download that
 * blocked the frame would show. Tables of cases run their requests side by side and are compared
 * afterwards by index. The later tests hold a decoder, a crowd of transfers or a single stalled
 * one in a known state and read Http::inFlight() meanwhile.
 */
#include "engine/platform/http_request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "crafted_pictures.h"
#include "engine/render/texture_download.h"
#include "engine/scene/world.h"
#include "local_http_server.h"

namespace {
using engine::HttpRequest;
using engine::HttpResult;
using Clock = std::chrono::steady_clock;

// Short limits, so the faults that wait for one stay quick; not shorter than the second
// after which a connection attempt the server's short listen queue dropped is retried.
class HttpRequestTest : public ::testing::Test {
 protected:
  HttpRequestTest() {
    engine::HttpSettings limits;
    limits.connectTimeout = 1.5f;
    limits.totalTimeout = 1.5f;
    // Lies between the two test bodies: the 20000 bytes of /big go over it, while the 5000 of /cut
    // stay under, so /cut fails for being cut and not for its size.
    limits.maxBodyBytes = 10000;
    // Just enough for /hop1, which goes to /hop2 and then to /text; /loop runs past it.
    limits.maxRedirects = 2;
    engine::Http::Configure(limits);
  }
  // The limits are static and would otherwise carry over into whichever test runs next in this
  // process.
  ~HttpRequestTest() override { engine::Http::Configure(engine::HttpSettings()); }

  // Steps frames, a millisecond apart, until every request is done; returns the
  // frames stepped while any was still downloading.
  int FramesUntilDone(const std::vector<std::shared_ptr<HttpRequest>>& requests) {
    // The sleep bounds the count from above: a wait of 1.5 s gives at most about 1500 frames, and
    // fewer on a slow machine. Callers should therefore compare it with a low number.
    int frames = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    auto pending = [&] {
      for (const auto& r : requests)
        if (!r->isDone()) return true;
      return false;
    };
    // The deadline turns a request that never finishes into a failed expectation instead of a hung
    // run.
    while (pending() && Clock::now() < deadline) {
      world.Step(1.0f / 60);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(pending()) << "downloads still running after 10 s";
    return frames;
  }

  // Members are destroyed in reverse order, so the world goes first and the server outlives it.
  test::LocalHttpServer server;
  engine::World world;
};

TEST_F(HttpRequestTest, EveryFaultFailsWithItsReasonWhileFramesGoOn) {
  using Reply = test::LocalHttpServer::Reply;
  const std::string picture = test::ContentBytes("promotion/icon_star_quest.png");
  const std::string big(20000, 'x');
  server.Serve("/text", "first line\r\nsecond line\n");
  server.Serve("/picture.png", picture);
  server.Serve("/broken", Reply::Status(500, "oops"));
  // Three seconds is twice the total timeout of 1.5 s, so the request gives up before the reply is
  // through.
  server.Serve("/stall", Reply::Stalled(3, "late"));
  server.Serve("/cut", Reply::Cut(std::string(5000, 'y'), 1000));
  server.Serve("/big", big);
  server.Serve("/corrupt.png", "this is not a picture");
  server.Serve("/cut.png", Reply::Cut(picture, picture.size() / 2));
  server.Serve("/hop1", Reply::Redirect("/hop2"));
  server.Serve("/hop2", Reply::Redirect("/text"));
  server.Serve("/loop", Reply::Redirect("/loop"));
  // The redirect leaves http for a local file. It has to fail with the status of the redirect
  // itself, 302, and with no data.
  server.Serve("/to-file", Reply::Redirect("file:///etc/passwd"));
  server.Serve("/unsent.png", picture);

  // Status is listed apart from the result because a transfer can fail after its status arrived:
  // /cut and /big keep 200 and /loop keeps 302, while a refused connection or address has 0. The
  // NUL case gives its length, 5, since a string built from the bare literal would end at the NUL.
  struct Case {
    std::string url;
    bool texture;
    HttpResult result;
    long status;
  } cases[] = {
      {server.Url("/text"), false, HttpResult::Success, 200},
      {server.Url("/picture.png?v=2"), true, HttpResult::Success, 200},
      {server.Url("/hop1"), false, HttpResult::Success, 200},
      {server.Url("/missing"), false, HttpResult::ProtocolError, 404},
      {server.Url("/broken"), false, HttpResult::ProtocolError, 500},
      {"http://127.0.0.1:1/refused", false, HttpResult::ConnectionError, 0},
      {server.Url("/stall"), false, HttpResult::ConnectionError, 0},
      {server.Url("/cut"), false, HttpResult::ConnectionError, 200},
      {server.Url("/big"), false, HttpResult::ConnectionError, 200},
      {server.Url("/corrupt.png"), true, HttpResult::DataProcessingError, 200},
      {server.Url("/cut.png"), true, HttpResult::ConnectionError, 200},
      {server.Url("/loop"), false, HttpResult::ConnectionError, 302},
      {server.Url("/to-file"), false, HttpResult::ConnectionError, 302},
      {"file:///etc/passwd", false, HttpResult::ConnectionError, 0},
      // curl would stop at the NUL and fetch /unsent.png, decoded as the tail chose.
      {server.Url("/unsent.png") + std::string("\0.gif", 5), false, HttpResult::ConnectionError, 0},
      {server.Url("/unsent.png\t"), true, HttpResult::ConnectionError, 0},
      {server.Url("/unsent.png\r\n"), true, HttpResult::ConnectionError, 0},
      {server.Url("/unsent\x7f.png"), true, HttpResult::ConnectionError, 0},
  };
  // All requests are started before any is waited for, and requests[i] belongs to cases[i]. The
  // checks after the loop pick rows by number (8 is /big, 14 the address with the NUL), so a new
  // row belongs at the end of the table or those numbers must move.
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const Case& c : cases)
    requests.push_back(c.texture ? engine::GetTexture(c.url) : HttpRequest::Get(c.url));
  // The stalled request alone holds on for the whole total timeout.
  EXPECT_GT(FramesUntilDone(requests), 20);

  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const HttpRequest& r = *requests[i];
    SCOPED_TRACE(c.url);
    EXPECT_EQ(r.result(), c.result) << r.error();
    EXPECT_EQ(r.responseCode(), c.status) << r.error();
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(r.error(), "");
    } else {
      // A failure names the address exactly as it was asked for, control characters included, and
      // leaves neither data nor a texture behind, even when part of the body had arrived.
      EXPECT_NE(r.error().find(c.url), std::string::npos) << r.error();
      EXPECT_TRUE(r.data().empty());
      EXPECT_EQ(engine::DownloadedTexture(r), nullptr);
    }
  }
  EXPECT_EQ(requests[0]->text(), "first line\r\nsecond line\n");
  const auto texture = engine::DownloadedTexture(*requests[1]);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 192);
  EXPECT_EQ(requests[2]->text(), "first line\r\nsecond line\n");
  EXPECT_NE(requests[3]->error().find("404"), std::string::npos);
  EXPECT_NE(requests[8]->error().find("larger than 10000 bytes"), std::string::npos);
  EXPECT_NE(requests[14]->error().find("control character"), std::string::npos);
  // The path is served above, so an address cut at its NUL or trimmed of its tab or line end would
  // have fetched the picture and been counted here.
  EXPECT_EQ(server.Hits("/unsent.png"), 0);
}

// A picture is told by its signature, whatever its address says, and refused by the
// size in its header before decoding: a header alone claiming a huge size is refused
// for that size, not found damaged.
TEST_F(HttpRequestTest, PicturesAreDecodedOnlyInTheCommonFormatsAndAtAPhonesSizes) {
  // The side limit is inclusive: 4096 is decoded and 4097 refused. Each body must also stay within
  // the fixture's 10000 bytes, or the request would end as a ConnectionError before its picture
  // was looked at.
  struct Case {
    const char* path;
    std::string body;
    std::string error;  // empty: decoded
  } cases[] = {
      {"/a.jpg", test::EncodedPicture("jpg", 16, 8), ""},
      {"/long.png", test::EncodedPicture("png", 4096, 2), ""},
      {"/radiance.png", test::RadiancePicture(), "not a PNG, JPEG or GIF picture"},
      {"/wide.png", test::EncodedPicture("png", 4097, 2),
       "the picture is 4097x2, more than 4096 pixels on a side"},
      {"/huge.png", test::PngHeader(16000, 16000),
       "the picture is 16000x16000, more than 4096 pixels on a side"},
      {"/wide.gif", test::GifBlocks(5000, 1, 1),
       "the picture is 5000x1, more than 4096 pixels on a side"},
  };
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const Case& c : cases) {
    server.Serve(c.path, c.body);
    requests.push_back(engine::GetTexture(server.Url(c.path)));
  }
  FramesUntilDone(requests);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.path);
    if (c.error.empty()) {
      EXPECT_NE(engine::DownloadedTexture(*requests[i]), nullptr) << requests[i]->error();
    } else {
      EXPECT_EQ(requests[i]->result(), HttpResult::DataProcessingError);
      // Compares the whole message, so the decoder's reason has to come through unchanged between
      // the prefix and the address.
      EXPECT_EQ(requests[i]->error(),
                "cannot decode the response: " + c.error + " (" + server.Url(c.path) + ")");
    }
  }
}

// A decoder held up (as by a huge picture) holds up neither the frames nor other downloads.
TEST_F(HttpRequestTest, BodiesAreDecodedOffTheFrameAndOffTheNetwork) {
  server.Serve("/slow-to-decode", "body");
  server.Serve("/text", "text");
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Starts as true so that a decoder that was never called fails the last check. It is atomic
  // because the decoder writes it from another thread.
  std::atomic<bool> onMainThread{true};
  const std::thread::id main = std::this_thread::get_id();
  // The decoder captures locals by reference and blocks until the promise is set. The test must
  // therefore release it and wait for the request before it returns.
  auto held = HttpRequest::Get(server.Url("/slow-to-decode"), [&](const auto&, std::string&) {
    onMainThread = std::this_thread::get_id() == main;
    released.wait();
    return std::make_shared<const int>(1);
  });
  // Finishes while the other body is still stuck in its decoder, which shows that the network side
  // is free.
  FramesUntilDone({HttpRequest::Get(server.Url("/text"))});
  EXPECT_FALSE(held->isDone());
  EXPECT_EQ(engine::Http::inFlight(), 1);  // a body being decoded is still in flight
  release.set_value();
  FramesUntilDone({held});
  EXPECT_EQ(held->result(), HttpResult::Success);
  EXPECT_FALSE(onMainThread);
}

// Queued and running requests both count in inFlight(), so the cap on transfers can't be read from
// it; the server's own highest count is compared instead.
TEST_F(HttpRequestTest, AFewTransfersRunAtOnceAndTheOthersWaitTheirTurn) {
  server.Serve("/slow", test::LocalHttpServer::Reply::Stalled(0.1f, "late"));
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (int i = 0; i < 24; ++i) requests.push_back(HttpRequest::Get(server.Url("/slow")));
  EXPECT_EQ(engine::Http::inFlight(), 24);  // the waiting ones count as downloading
  FramesUntilDone(requests);
  // Each queued request still gets its full reply: waiting for a turn must not cost it the
  // download.
  for (const auto& r : requests) EXPECT_EQ(r->text(), "late") << r->error();
  EXPECT_LE(server.MostAtOnce(), static_cast<int>(engine::Http::kMaxTransfers));
  EXPECT_EQ(engine::Http::inFlight(), 0);
}

TEST_F(HttpRequestTest, DroppingARequestInFlightCancelsItsTransfer) {
  server.Serve("/stall", test::LocalHttpServer::Reply::Stalled(5, "late"));
  auto request = HttpRequest::Get(server.Url("/stall"));
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  // Waits until the server has been reached, so that the drop meets a transfer under way and not
  // one still waiting to start.
  while (server.Hits("/stall") == 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(engine::Http::inFlight(), 1);
  // This is the test's only reference to the request. No frame is stepped afterwards, so the count
  // has to fall without World::Step.
  request.reset();
  while (engine::Http::inFlight() > 0 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(engine::Http::inFlight(), 0);
}

}  // namespace
