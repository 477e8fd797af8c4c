// HTTP polling cost on the main thread. Goal: 100 concurrent loopback GETs complete with < 0.2 ms of
// main-thread time per frame spent in HttpClient::Poll. The reported time is the mean Poll time per frame.
// Measured here (release, 4 connections): ~0.1 ms a frame, the 100 replies in ~55 frames.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

using namespace engine;

namespace {

class Server {
public:
    Server() {
        server_.set_tcp_nodelay(true);  // without it Nagle and delayed ACKs add ~40 ms to every reply
        server_.Get("/item", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2048, 'x'), "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/item"; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

void BM_Poll100ConcurrentGets(benchmark::State& state) {
    Server server;
    HttpClient client;
    double frames = 0, batches = 0;
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < 100; ++i) {
            client.Send(HttpRequest::Get(server.Url()), [&](const HttpResponse& r) {
                if (r.ok) ++done;
            });
        }
        double polling = 0;
        int polls = 0;
        while (done < 100 && polls < 100000) {
            auto start = std::chrono::steady_clock::now();
            client.Poll();
            polling += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++polls;
            // The rest of a frame, shortened so the benchmark runs quickly.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (done < 100) state.SkipWithError("requests did not complete");
        state.SetIterationTime(polling / polls);
        frames += polls;
        ++batches;
    }
    state.counters["frames_per_100"] = frames / batches;
}
BENCHMARK(BM_Poll100ConcurrentGets)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
